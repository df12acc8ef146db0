// LoadSheetFile and SaveSheetFile: reader choice, normalisation, description, failures.
#include "core/io/sheet_file.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/io/platform_file.h"
#include "test_host.h"

namespace mirax {
namespace {

using testing::TestHost;
namespace fs = std::filesystem;

struct KeyCase {
    const char* path;
    const char* key;
};

constexpr KeyCase kKeyCases[] = {
    {"dane.MRX", "MRX"},   {"/tmp/dane.mrx", "MRX"},
    {"pomiar.LMN", "LMN"}, {"pomiar.lmn.bak", "BAK"},
    {"dane", ""},          {"/a.b/dane", ""},
    {"dane.", ""},         {"dane.csv", "CSV"},
    {".ukryty", "UKRYTY"},
};

TEST(SheetFileTest, KeyIsTheUpperCasedTextAfterTheLastPointOfTheName) {
    for (const KeyCase& test : kKeyCases)
        EXPECT_EQ(FileTypeKey(test.path), test.key) << test.path;
}

TEST(SheetFileTest, NativeFileIsReadAndNormalised) {
    TestHost host;
    ASSERT_EQ(LoadSheetFile(host, testing::Fixture("native/crlf_two_columns.mrx")),
              LoadResult::kLoaded);
    const TDataSheet& sheet = host.Sheet();
    EXPECT_EQ(host.Caption(), "Pomiary");
    EXPECT_EQ(host.Comment(), "Seria pierwsza\nwózek");
    EXPECT_EQ(sheet.Name(2), "droga");
    // "@" becomes the widest integer and decimal parts of the shown texts.
    EXPECT_EQ(sheet.Format(1), "#.########");
    EXPECT_EQ(sheet.GetContent(1, 2), "3.14159265");
    EXPECT_EQ(sheet.GetContent(1, 1), "1.00000000");
    EXPECT_EQ(sheet.Format(2), "##.#");
    EXPECT_EQ(sheet.GetContent(2, 0), "1.3");
    EXPECT_FALSE(sheet.HasData(3));
    EXPECT_EQ(sheet.Format(3), "####.##");
    EXPECT_EQ(host.descriptions_shown, 1);
    EXPECT_FALSE(host.busy_now);
}

TEST(SheetFileTest, DerivedColumnsFollowTheirSourcesAfterALoad) {
    // Column 2 = 2*[1], column 3 = 1/[2], column 5 = [4] + [1]; the saved derived values are
    // stale on purpose, and 1/0 in row 2 must empty that cell and switch the row off.
    const std::string text =
        "Pochodne\n"
        "x\ty\tz\tw\ts\t\n"
        "\t\t\t\t\t\n"
        "####.##\t####.##\t####.##\t####.##\t####.##\t\n"
        "1\t9\t9\t5\t9\t\n"
        "2\t9\t9\t6\t9\t\n"
        "0\t9\t9\t7\t9\t\n"
        "$\n"
        "1\t2\t3\t4\t5\t\n"
        "0\t1\t2\t0\t101\t\n"
        "0\t1\t2\t0\t4\t\n"
        "0\t0\t0\t0\t1\t\n"
        "0\t2\t1\t0\t1\t\n"
        "0\t0\t0\t0\t1\t\n"
        "0\t0\t0\t0\t0\t\n"
        "$\n";
    const fs::path path = testing::TestDir() / "pochodne.mrx";
    testing::WriteBytes(path, text);
    TestHost host;
    ASSERT_EQ(LoadSheetFile(host, path.string()), LoadResult::kLoaded);
    const TDataSheet& sheet = host.Sheet();
    struct Cell {
        int c;
        int r;
        const char* shown;
    };
    constexpr Cell kCells[] = {
        {2, 0, "2.00"}, {2, 1, "4.00"}, {2, 2, "0.00"}, {3, 0, "0.50"}, {3, 1, "0.25"},
        {3, 2, ""},     {5, 0, "6.00"}, {5, 1, "8.00"}, {5, 2, "7.00"},
    };
    for (const Cell& cell : kCells)
        EXPECT_EQ(sheet.GetContent(cell.c, cell.r), cell.shown) << cell.c << "," << cell.r;
    EXPECT_FALSE(sheet.IsRowActive(2));
    EXPECT_EQ(sheet.Header(3, kHeaderTitle), "[3] = 1/(A*[2] + B)");
    EXPECT_EQ(sheet.Header(5, kHeaderTitle), "[5] = A*[4] + B*[1] + C");
}

TEST(SheetFileTest, Windows1250FileIsDecoded) {
    TestHost host;
    ASSERT_EQ(LoadSheetFile(host, testing::Fixture("native/windows1250_names.mrx")),
              LoadResult::kLoaded);
    EXPECT_EQ(host.Caption(), "Próba");
    EXPECT_EQ(host.Sheet().Name(1), "ł");
    EXPECT_EQ(host.Sheet().Unit(1), "°C");
    EXPECT_EQ(host.Sheet().Unit(2), "µm");
    EXPECT_EQ(host.Comment(), "zażółć");
}

TEST(SheetFileTest, DescriptionIsShownOnlyForACommentWhenTheSettingAsks) {
    struct Case {
        const char* comment;
        bool setting;
        int shown;
    };
    const Case kCases[] = {{"opis", true, 1}, {"", true, 0}, {"opis", false, 0}};
    const auto dir = testing::TestDir();
    for (const Case& test : kCases) {
        const std::string path = (dir / "opis.mrx").string();
        testing::WriteBytes(path, std::string("a\n\n\n\n$\n\n\n\n\n\n\n\n$\n") + test.comment);
        TConfig settings = TestHost::MakeSettings(31, 300);
        settings.show_comment_on_open = test.setting;
        TestHost host(settings);
        ASSERT_EQ(LoadSheetFile(host, path), LoadResult::kLoaded);
        EXPECT_EQ(host.descriptions_shown, test.shown) << test.comment << test.setting;
    }
}

TEST(SheetFileTest, OtherKeysGoToTheImportWizard) {
    const auto dir = testing::TestDir();
    for (const char* name : {"dane.csv", "dane.txt", "dane", "pomiar.lmn.bak"}) {
        const std::string path = (dir / name).string();
        testing::WriteBytes(path, "1;2\n3;4\n");
        TestHost host;
        ASSERT_EQ(LoadSheetFile(host, path), LoadResult::kLoaded);
        EXPECT_EQ(host.wizard_runs, 1) << name;
        EXPECT_EQ(host.Caption(), path);  // a cancelled wizard leaves the path as the title
    }
}

TEST(SheetFileTest, FileThatCannotBeOpenedLeavesTheSheetAsItWas) {
    const auto dir = testing::TestDir();
    for (const std::string& path : {(dir / "brak.mrx").string(), dir.string()}) {
        TestHost host;
        host.Sheet().SetText(1, 0, "5");
        host.SetCaption("Moje");
        EXPECT_EQ(LoadSheetFile(host, path), LoadResult::kNotOpened);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].first, "Niestety...");
        EXPECT_EQ(host.messages[0].second,
                  "Próba wczytania danych z pliku " + path + " nie powiodła się.");
        EXPECT_EQ(host.Sheet().GetContent(1, 0), "5.00");
        EXPECT_EQ(host.Caption(), "Moje");
    }
}

#ifdef _WIN32
// A named pipe waiting for its reader, removed with the last handle.
class NamedPipe {
  public:
    NamedPipe()
        : name_("\\\\.\\pipe\\mirax-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(++count_)),
          handle_(CreateNamedPipeA(name_.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 4, 4096,
                                   4096, 0, nullptr)) {}
    ~NamedPipe() {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    const std::string& Name() const { return name_; }

  private:
    static inline int count_ = 0;
    std::string name_;
    HANDLE handle_;
};
#endif

// A pipe, a device or a picture named like a data file: refused at once with a message
// naming the file, and the sheet keeps what it held.
TEST(SheetFileTest, FilesThatAreNoDataTextAreRefusedAtOnce) {
    const std::string picture = testing::Fixture("native/picture_named_mrx.mrx");
    struct Case {
        std::string path;
        std::string reason;
    };
#ifdef _WIN32
    // Opening a pipe's name does not wait for its writer there: no child is needed.
    NamedPipe pipe;
    ASSERT_TRUE(pipe.IsOpen());
    const Case cases[] = {
        {pipe.Name(), ": to nie jest zwykły plik (lecz np. potok lub urządzenie)."},
        {"NUL", ": to nie jest zwykły plik (lecz np. potok lub urządzenie)."},
        {picture, ": plik nie zawiera tekstu, lecz dane binarne (np. obraz lub program)."},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.path);
        TestHost host;
        host.Sheet().SetText(1, 0, "5");
        host.SetCaption("Moje");
        EXPECT_EQ(LoadSheetFile(host, tc.path), LoadResult::kNotOpened);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].first, "Niestety...");
        EXPECT_EQ(host.messages[0].second,
                  "Próba wczytania danych z pliku " + tc.path + " nie powiodła się" + tc.reason);
        EXPECT_EQ(host.Sheet().GetContent(1, 0), "5.00");
        EXPECT_EQ(host.Caption(), "Moje");
    }
#else
    const auto dir = testing::TestDir();
    const std::string fifo = (dir / "potok.mrx").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const Case cases[] = {
        {fifo, ": to nie jest zwykły plik (lecz np. potok lub urządzenie)."},
        {"/dev/zero", ": to nie jest zwykły plik (lecz np. potok lub urządzenie)."},
        {picture, ": plik nie zawiera tekstu, lecz dane binarne (np. obraz lub program)."},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.path);
        // In a child with an alarm: a reader that waits for the pipe's writer never returns.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(5);
            TestHost host;
            host.Sheet().SetText(1, 0, "5");
            host.SetCaption("Moje");
            bool refused = LoadSheetFile(host, tc.path) == LoadResult::kNotOpened &&
                           host.messages.size() == 1 && host.messages[0].first == "Niestety..." &&
                           host.messages[0].second == "Próba wczytania danych z pliku " + tc.path +
                                                          " nie powiodła się" + tc.reason &&
                           host.Sheet().GetContent(1, 0) == "5.00" && host.Caption() == "Moje";
            _exit(refused ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "the load hung or crashed";
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
#endif
}

// Running out of memory while a file is read (here: in the larger sheet it needs) is an
// Error naming the file, not the library's "std::bad_alloc".
TEST(SheetFileTest, RunningOutOfMemoryWhileLoadingNamesTheFile) {
    class NoMemoryHost : public TestHost {
      public:
        using TestHost::TestHost;
        void OpenInLargerSheet(const TConfig&, const std::string&) override {
            throw std::bad_alloc();
        }
    };
    const auto dir = testing::TestDir();
    const std::string path = (dir / "szeroki.mrx").string();
    testing::WriteBytes(path, "-2.0 @NOCOMMENT\n40 1\n1 1 -1\n5\nn\nu\n" + std::string(40, '\n'));
    NoMemoryHost host;
    try {
        LoadSheetFile(host, path);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), "Zabrakło pamięci, by wczytać dane z pliku " + path +
                                                 "; plik nie został wczytany w całości.");
    }
}

TEST(SheetFileTest, SavingOverAPipeIsRefusedAndLeavesThePipe) {
#ifdef _WIN32
    NamedPipe pipe;
    ASSERT_TRUE(pipe.IsOpen());
    const std::string fifo = pipe.Name();
#else
    const auto dir = testing::TestDir();
    const std::string fifo = (dir / "potok.mrx").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
#endif
    TestHost host;
    host.Sheet().SetText(1, 0, "1");
    EXPECT_FALSE(SaveSheetFile(host, fifo));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].second,
              "Próba zapisu danych do pliku " + fifo + " nie powiodła się.");
#ifdef _WIN32
    EXPECT_EQ(platform::KindOf(fifo), platform::FileKind::kOther);  // still the pipe
#else
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
#endif
}

// A save puts a new file in the old one's place, and it keeps the old one's permissions (on
// Windows its hidden attribute; a read-only file is not replaced at all).
TEST(SheetFileTest, AReplacedFileKeepsItsPermissions) {
    const auto dir = testing::TestDir();
    const std::string path = (dir / "prywatny.mrx").string();
    TestHost host;
    host.Sheet().SetText(1, 0, "1");
    ASSERT_TRUE(SaveSheetFile(host, path));
#ifdef _WIN32
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
#else
    const fs::perms kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, kept);
#endif
    host.Sheet().SetText(1, 0, "2");
    ASSERT_TRUE(SaveSheetFile(host, path));
    TestHost back;
    ASSERT_EQ(LoadSheetFile(back, path), LoadResult::kLoaded);
    EXPECT_EQ(back.Sheet().GetContent(1, 0), "2.00");
#ifdef _WIN32
    EXPECT_EQ(GetFileAttributesA(path.c_str()) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
              static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
#else
    EXPECT_EQ(fs::status(path).permissions(), kept);
#endif
}

// A name with Polish letters is the same file for the save, the clean-up beside it and the
// load: on Windows a narrow path would go through the ANSI code page.
TEST(SheetFileTest, ANameWithPolishLettersSavesAndLoadsBack) {
    const auto dir = testing::TestDir();
    const std::string path = (dir / "x").string();
    const std::string named = path.substr(0, path.size() - 1) + "wahadło ćwiczenie 1.mrx";
    const fs::path native = dir / fs::path(u8"wahadło ćwiczenie 1.mrx");
    testing::WriteBytes(native, "stara\r\n\r\n\r\n\r\n$\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n$\r\n\r\n");
    testing::WriteBytes(dir / fs::path(u8"wahadło ćwiczenie 1.mrx.~mirax0.tmp"), "urwany");
    TestHost host;
    host.SetCaption("Wahadło");
    host.Sheet().SetText(1, 0, "2.5");
    ASSERT_TRUE(SaveSheetFile(host, named));
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<fs::path>{fs::path(u8"wahadło ćwiczenie 1.mrx")});

    TestHost back;
    ASSERT_EQ(LoadSheetFile(back, named), LoadResult::kLoaded);
    EXPECT_EQ(back.Caption(), "Wahadło");
    EXPECT_EQ(back.Sheet().GetContent(1, 0), "2.50");
}

TEST(SheetFileTest, SavedSheetReadsBackWithCrLfLines) {
    const auto dir = testing::TestDir();
    const std::string path = (dir / "zapis.mrx").string();
    TestHost host;
    host.SetCaption("Zażółć");
    host.Sheet().SetHeader(1, kHeaderFormat, "@");
    host.Sheet().SetText(1, 0, "3.14159265");
    ASSERT_TRUE(SaveSheetFile(host, path));
    const std::string bytes = testing::ReadBytes(path);
    EXPECT_EQ(bytes.substr(0, 11), "Za\xBF\xF3\xB3\xE6\r\n\t\r\n");  // Windows-1250, CR LF
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    TestHost back;
    ASSERT_EQ(LoadSheetFile(back, path), LoadResult::kLoaded);
    EXPECT_EQ(back.Caption(), "Zażółć");
    // Every digit is saved, so the loaded column's format shows them all.
    EXPECT_EQ(back.Sheet().GetContent(1, 0), "3.14159265");
    EXPECT_EQ(back.Sheet().Format(1), "#.########");
}

TEST(SheetFileTest, CsvKeyWritesCommaSeparatedText) {
    const auto dir = testing::TestDir();
    const std::string path = (dir / "eksport.CSV").string();
    TestHost host;
    host.Sheet().SetText(1, 0, "1.5");
    ASSERT_TRUE(SaveSheetFile(host, path));
    EXPECT_EQ(testing::ReadBytes(path), "\r\n\r\n;\r\n;\r\n1,50;\r\n");
}

TEST(SheetFileTest, CancelledNamingWritesNothing) {
    const auto dir = testing::TestDir();
    const std::string path = (dir / "nic.mrx").string();
    TestHost host;
    host.naming_answer = false;
    EXPECT_FALSE(SaveSheetFile(host, path));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(host.messages.empty());
}

// A native file of an empty sheet named "stara" with a description.
constexpr const char* kOldNativeFile =
    "stara\r\n\r\n\r\n\r\n$\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n$\r\nzawartość\r\n";

// A save that fails keeps the old file byte for byte and says so.
void ExpectFailedSaveKeepsOldFile(TestHost& host, const std::string& path, const std::string& old) {
    EXPECT_FALSE(SaveSheetFile(host, path));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].first, "Niestety...");
    EXPECT_EQ(host.messages[0].second,
              "Próba zapisu danych do pliku " + path + " nie powiodła się.");
    EXPECT_EQ(testing::ReadBytes(path), old);
}

TEST(SheetFileTest, SaveIntoReadOnlyDirectoryKeepsTheOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder's read-only attribute does not bar new files on Windows";
#else
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only directories";
#endif
    const auto dir = testing::TestDir();
    const std::string path = (dir / "stary.mrx").string();
    const std::string old = kOldNativeFile;
    testing::WriteBytes(path, old);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    TestHost host;
    host.Sheet().SetText(1, 0, "1");
    ExpectFailedSaveKeepsOldFile(host, path, old);
    fs::permissions(dir, fs::perms::owner_all);
}

TEST(SheetFileTest, WriteCutShortKeepsTheOldFile) {
    const auto dir = testing::TestDir();
    const std::string path = (dir / "stary.mrx").string();
    const std::string old = kOldNativeFile;
    testing::WriteBytes(path, old);
    TestHost host;
    for (int r = 0; r < 300; ++r)
        host.Sheet().SetText(1, r, std::to_string(r));
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit on the size of a process's files to cut a write short";
#else
    // Files may grow to 1 kB only: the new file is cut short part way.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    ExpectFailedSaveKeepsOldFile(host, path, old);
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
#endif
}

TEST(SheetFileTest, NativeSaveNeverReplacesAFileOfAnotherKind) {
    const auto dir = testing::TestDir();
    struct Target {
        const char* name;
        std::string bytes;
        bool replaced;
    };
    const Target kTargets[] = {
        {"pomiar.dat", "1;2\r\n3;4\r\n", false},
        {"pomiar.txt", "t U\r\n1 2\r\n", false},
        {"stary.mrx", "-2.0 @NOCOMMENT\r\n1 2\r\n1 2 -1\r\n1 2\r\nt\r\ns\r\n", false},
        {"fotony.lmn", "Lumino\r\nopis\r\n0\t10\r\n", false},
        {"obraz.mrx", "\x89PNG\r\n\x1a\n", false},
        {"nowy.mrx", kOldNativeFile, true},
        {"pusty.mrx", "", true},
    };
    for (const Target& target : kTargets) {
        SCOPED_TRACE(target.name);
        const std::string path = (dir / target.name).string();
        testing::WriteBytes(path, target.bytes);
        TestHost host;
        host.Sheet().SetText(1, 0, "1");
        EXPECT_EQ(SaveSheetFile(host, path), target.replaced);
        if (target.replaced) {
            EXPECT_TRUE(host.messages.empty());
            EXPECT_NE(testing::ReadBytes(path), target.bytes);
            continue;
        }
        EXPECT_EQ(testing::ReadBytes(path), target.bytes);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].first, "Uwaga!");
        EXPECT_NE(host.messages[0].second.find("Plik " + path + " nie jest plikiem arkusza"),
                  std::string::npos);
    }
    // Exporting to CSV replaces a CSV, as before.
    const std::string csv = (dir / "pomiar.csv").string();
    TestHost host;
    host.Sheet().SetText(1, 0, "1");
    EXPECT_TRUE(SaveSheetFile(host, csv));
}

}  // namespace
}  // namespace mirax

namespace mirax {
namespace {

// A host that changes the file on disk as soon as a reader hands it on, and that can ask
// a load to stop at its first progress report.
class HandOverHost : public TestHost {
  public:
    using TestHost::TestHost;
    void OpenInLargerSheet(const TConfig& settings, const std::string& path) override {
        testing::WriteBytes(path, "Inny\n");
        TestHost::OpenInLargerSheet(settings, path);
    }
    bool ReportProgress(const char* /*title*/, double /*done*/) override {
        ++reports;
        return !stop;
    }
    bool stop = false;
    int reports = 0;
};

std::string RowsFile(int rows) {
    std::string text = "Pomiary\nt\t\ns\t\n@\t\n";
    for (int r = 0; r < rows; ++r)
        text += std::to_string(r) + ".5\t\n";
    return text + "$\n1\t\n0\t\n0\t\n0\t\n0\t\n0\t\n0\t\n$\nopis";
}

TEST(SheetFileTest, LargerSheetLoadsTheTextReadOnceWithoutReadingTheFileAgain) {
    const auto path = testing::TestDir() / "wiersze.mrx";
    testing::WriteBytes(path, RowsFile(700));
    HandOverHost host(31, 300);
    int sheets = 0;
    ASSERT_EQ(host.LoadFollowingGrowth(path.string(), &sheets), LoadResult::kLoaded);
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(host.Sheet().RowCount(), 1200);
    EXPECT_EQ(host.Caption(), "Pomiary");
    EXPECT_EQ(host.Sheet().DataLength(1), 700);
    EXPECT_EQ(host.Sheet().GetContent(1, 699), "699.5");
}

TEST(SheetFileTest, StoppedLoadLeavesAnEmptySheetWithItsCaptionAndComment) {
    const auto path = testing::TestDir() / "wiersze.mrx";
    testing::WriteBytes(path, RowsFile(50));
    HandOverHost host;
    host.SetCaption("Dane 1");
    host.SetComment("mój opis");
    host.Sheet().SetText(3, 0, "7");
    host.stop = true;
    EXPECT_EQ(LoadSheetFile(host, path.string()), LoadResult::kCancelled);
    EXPECT_GE(host.reports, 1);
    EXPECT_EQ(host.Caption(), "Dane 1");
    EXPECT_EQ(host.Comment(), "mój opis");
    for (int c = 1; c < host.Sheet().ColCount(); ++c)
        EXPECT_FALSE(host.Sheet().HasData(c)) << c;
    host.stop = false;
    EXPECT_EQ(LoadSheetFile(host, path.string()), LoadResult::kLoaded);
    EXPECT_EQ(host.Sheet().DataLength(1), 50);
}

}  // namespace
}  // namespace mirax
