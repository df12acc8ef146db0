// Saving under faults: a killed save, a full device, a folder the user may not write, and a
// tiny file that declares an enormous sheet.
#include <unistd.h>
#ifdef _WIN32
#include "child_program.h"
// After windows.h, whose types it uses.
#include <psapi.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/io/file_bytes.h"
#include "core/io/memory_sheet_host.h"
#include "core/io/platform_file.h"
#include "core/io/sheet_file.h"
#include "core/io/tab_format.h"
#include "core/io/text_encoding.h"

namespace mirax {
namespace {

namespace fs = std::filesystem;

class RecordingHost : public MemorySheetHost {
  public:
    using MemorySheetHost::MemorySheetHost;
    void ShowMessage(const std::string& title, const std::string& text) override {
        last_title = title;
        last_text = text;
    }
    std::string last_title;
    std::string last_text;
};

TConfig LargeSheetSettings(int rows) {
    TConfig settings;
    settings.colcount = 5;
    settings.rowcount = rows;
    return settings;
}

// Four columns of `rows` values; `variant` makes the two versions of the file differ.
void FillSheet(SheetHost& host, int rows, int variant) {
    host.SetCaption("pomiar " + std::to_string(variant));
    for (int c = 1; c <= 4; ++c) {
        host.Sheet().SetHeader(c, kHeaderName, "x" + std::to_string(c));
        for (int r = 0; r < rows; ++r)
            host.Sheet().SetValue(c, r, r * 0.25 + c + variant);
    }
}

std::string ExpectedFile(int rows, int variant) {
    MemorySheetHost host(LargeSheetSettings(rows));
    FillSheet(host, rows, variant);
    std::string text;
    WriteTabFormat(host, text);
    return EncodeFileText(text);
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> FilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The killed saves' sheet: large enough that a kill often comes in the middle of a save.
constexpr int kKilledSaveRows = 200000;

// One of the two files two processes save over each other, large enough that the two are
// mostly inside their writes at the same time.
std::string SharedSave(int which) {
    return std::string(1 << 20, which == 0 ? 'a' : 'b');
}

// Saves the file over `path` 600 times; the number of saves that failed (98 for more).
int SaveSharedFile(const std::string& path, int which) {
    const std::string file = SharedSave(which);
    int failed = 0;
    for (int save = 0; save < 600; ++save)
        failed += !ReplaceFileAtomically(path, file);
    return std::min(failed, 98);
}

#ifdef _WIN32
// Windows has no fork: a child is this test program started again (ChildProgram), and it does
// its task before any test. "save <file>" saves the large sheet over the file until it is
// killed; "aaaa <file>" and "bbbb <file>" save SharedSave(0) or (1) over it and end with the
// number of saves that failed; "load <file>" loads the file and ends with its peak memory in
// MB as its exit code (another process's figures are not to be had once it ended, under Wine
// at least).
constexpr const wchar_t* kTaskVariable = L"MIRAX_SAVE_FAULTS_TASK";

class RunChildTask : public ::testing::Environment {
  public:
    void SetUp() override {
        const std::wstring task = testing::ChildTask(kTaskVariable);
        if (task.size() <= 5)
            return;
        const std::string path = platform::Utf8Path(fs::path(task.substr(5)));
        if (task.rfind(L"aaaa ", 0) == 0 || task.rfind(L"bbbb ", 0) == 0)
            _exit(SaveSharedFile(path, task[0] == L'a' ? 0 : 1));
        if (task.rfind(L"save ", 0) == 0) {
            RecordingHost host(LargeSheetSettings(kKilledSaveRows));
            FillSheet(host, kKilledSaveRows, 1);
            for (;;)
                SaveSheetFile(host, path);
        }
        TConfig settings;
        MemorySheetHost host(settings);
        try {
            host.LoadFollowingGrowth(path);
        } catch (...) {
        }
        PROCESS_MEMORY_COUNTERS counters{};
        if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
            _exit(1000);
        _exit(static_cast<int>(std::min<std::size_t>(counters.PeakWorkingSetSize >> 20, 999)));
    }
};
::testing::Environment* const kRunChildTask = ::testing::AddGlobalTestEnvironment(new RunChildTask);
#endif

class SaveFaultsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("mirax-save-faults-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        RemoveDir();
        fs::create_directories(dir_);
    }
    void TearDown() override { RemoveDir(); }
    // Read-only files too: Windows removes none.
    void RemoveDir() {
        std::error_code error;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, error);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir_, error))
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, error);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(SaveFaultsTest, AKilledSaveLeavesTheOldOrTheNewFileWhole) {
    const fs::path path = dir_ / "duzy.mrx";
    const std::string old_file = ExpectedFile(kKilledSaveRows, 0);
    const std::string new_file = ExpectedFile(kKilledSaveRows, 1);
#ifdef _WIN32
    // Later ones too: a program takes a while to start there, under Wine longer still.
    constexpr int kDelays[] = {0, 5, 20, 60, 150, 400, 550, 700, 850, 1000, 1300};
#else
    constexpr int kDelays[] = {0, 5, 20, 60, 150, 400};
#endif
    for (int delay_ms : kDelays) {
        { std::ofstream(path, std::ios::binary) << old_file; }
#ifdef _WIN32
        testing::ChildProgram child(kTaskVariable, L"save " + path.wstring());
        ASSERT_TRUE(child.Started());
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        child.Kill();
#else
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RecordingHost host(LargeSheetSettings(kKilledSaveRows));
            FillSheet(host, kKilledSaveRows, 1);
            for (;;)
                SaveSheetFile(host, path.string());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
#endif
        std::string on_disk = ReadAll(path);
        EXPECT_TRUE(on_disk == old_file || on_disk == new_file)
            << "after " << delay_ms << " ms the file holds " << on_disk.size() << " bytes";
    }
    // The next save of the file clears what the killed saves left beside it.
    RecordingHost host(LargeSheetSettings(10));
    FillSheet(host, 10, 2);
    ASSERT_TRUE(SaveSheetFile(host, path.string()));
    EXPECT_EQ(FilesIn(dir_), std::vector<std::string>{"duzy.mrx"});
}

// Two processes replace the same file over and over at once while this one reads it: the
// file always holds one save's complete bytes, and no save fails (the folder is writable).
TEST_F(SaveFaultsTest, TwoProcessesSavingOneFileNeverMixIt) {
    const fs::path path = dir_ / "wspolny.mrx";
    const std::string files[] = {SharedSave(0), SharedSave(1)};
    { std::ofstream(path, std::ios::binary) << files[0]; }
#ifdef _WIN32
    // The reads go through the core's reader, which shares the file's removal as another Mirax
    // does, with a pause between them: Windows replaces no file while a handle to it is open,
    // and a reader that never lets go would fail every save.
    testing::ChildProgram first(kTaskVariable, L"aaaa " + path.wstring());
    testing::ChildProgram second(kTaskVariable, L"bbbb " + path.wstring());
    ASSERT_TRUE(first.Started() && second.Started());
    int mixed = 0;
    while (first.Wait(0) == -1 || second.Wait(0) == -1) {
        std::string on_disk;
        mixed +=
            !ReadFileBytes(path.string(), on_disk) || (on_disk != files[0] && on_disk != files[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const long status[2] = {first.Wait(0), second.Wait(0)};
#else
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        children[i] = fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) {
            char go = 0;
            close(start[1]);
            if (read(start[0], &go, 1) != 1)
                _exit(97);
            _exit(SaveSharedFile(path.string(), i));
        }
    }
    close(start[0]);
    ASSERT_EQ(write(start[1], "gg", 2), 2);  // both start at once
    close(start[1]);
    int mixed = 0;
    int status[2] = {-1, -1};
    while (status[0] < 0 || status[1] < 0) {
        std::string on_disk = ReadAll(path);
        mixed += on_disk != files[0] && on_disk != files[1];
        for (int i = 0; i < 2; ++i) {
            int code = 0;
            if (status[i] < 0 && waitpid(children[i], &code, WNOHANG) == children[i])
                status[i] = WIFEXITED(code) ? WEXITSTATUS(code) : 100;
        }
    }
#endif
    EXPECT_EQ(status[0], 0) << "saves of the first process that failed";
    EXPECT_EQ(status[1], 0) << "saves of the second process that failed";
    EXPECT_EQ(mixed, 0) << "reads that found neither save's bytes";
    std::string last = ReadAll(path);
    EXPECT_TRUE(last == files[0] || last == files[1]);
    EXPECT_EQ(FilesIn(dir_), std::vector<std::string>{"wspolny.mrx"});
}

// Runs `save` in a child process and returns its exit code (0: the message was shown).
template <class Save>
int InChild(Save save) {
#ifdef _WIN32
    return save();  // what a child would change there stays the same in this process
#else
    pid_t child = fork();
    if (child == 0)
        _exit(save());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
#endif
}

int SaveExpectingTheMessage(const fs::path& path) {
    RecordingHost host(LargeSheetSettings(50000));
    FillSheet(host, 50000, 1);
    if (SaveSheetFile(host, path.string()))
        return 1;
    if (host.last_title != "Niestety...")
        return 2;
    if (host.last_text != "Próba zapisu danych do pliku " + path.string() + " nie powiodła się.")
        return 3;
    return 0;
}

TEST_F(SaveFaultsTest, AFullDeviceShowsTheMessageAndKeepsTheOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit on the size of a process's files to fill a device";
#else
    const fs::path path = dir_ / "pelny.mrx";
    const std::string old_file = ExpectedFile(300, 0);
    { std::ofstream(path, std::ios::binary) << old_file; }
    int code = InChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        return SaveExpectingTheMessage(path);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadAll(path), old_file);
    for (const auto& entry : fs::directory_iterator(dir_)) {
        EXPECT_EQ(entry.path().filename(), "pelny.mrx") << "left behind: " << entry.path();
    }
#endif
}

TEST_F(SaveFaultsTest, AReadOnlyFolderShowsTheMessageAndKeepsTheOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder's read-only attribute does not bar new files on Windows";
#else
    const fs::path path = dir_ / "tylko_odczyt.mrx";
    const std::string old_file = ExpectedFile(300, 0);
    { std::ofstream(path, std::ios::binary) << old_file; }
    chmod(path.c_str(), 0444);
    chmod(dir_.c_str(), 0555);
    int code = InChild([&] {
        // Root ignores permissions; save as an ordinary user, as a student would.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 10;
        return SaveExpectingTheMessage(path);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadAll(path), old_file);
#endif
}

// A file the user may not write is not replaced, though its folder is writable: marked
// read-only for everybody (refused to the administrator too), or another user's file.
TEST_F(SaveFaultsTest, AFileTheUserMayNotWriteIsNotReplaced) {
    const std::string old_file = ExpectedFile(300, 0);
    fs::permissions(dir_, fs::perms::all);
    const fs::path marked = dir_ / "tylko_do_odczytu.mrx";
    { std::ofstream(marked, std::ios::binary) << old_file; }
    // On Windows: the read-only attribute.
    fs::permissions(marked, static_cast<fs::perms>(0444));
    EXPECT_EQ(InChild([&] { return SaveExpectingTheMessage(marked); }), 0);
    EXPECT_TRUE(ReadAll(marked) == old_file);
    EXPECT_EQ(fs::status(marked).permissions(), static_cast<fs::perms>(0444));

    const fs::path foreign = dir_ / "cudzy.mrx";
    { std::ofstream(foreign, std::ios::binary) << old_file; }
#ifdef _WIN32
    GTEST_SKIP() << "another user's file is one its access list bars, made by the administrator";
#else
    chmod(foreign.c_str(), 0644);
    if (geteuid() != 0)
        GTEST_SKIP() << "another user's file needs the administrator to make";
    EXPECT_EQ(InChild([&] {
                  if (setgid(65534) != 0 || setuid(65534) != 0)
                      return 10;
                  return SaveExpectingTheMessage(foreign);
              }),
              0);
    EXPECT_TRUE(ReadAll(foreign) == old_file);
#endif
}

// Temporaries a killed save of this file left are removed by its next save; those of other
// files, other files and one a save in progress holds are kept.
TEST_F(SaveFaultsTest, TheNextSaveRemovesStaleTemporariesOfItsFile) {
    const fs::path path = dir_ / "T.mrx";
    const std::vector<std::string> stale = {"T.mrx.~mirax0.tmp",
                                            "T.mrx.~mirax00c0ffee00c0ffee.tmp"};
    const std::vector<std::string> kept = {"T.mrx.bak", "T.mrx.~mirax", "U.mrx.~mirax0.tmp",
                                           "T.mrx.~mirax7.tmp"};
    for (const auto& name : stale)
        std::ofstream(dir_ / name) << "urwany zapis";
    for (const auto& name : kept)
        std::ofstream(dir_ / name) << "cudze";
        // A save in progress in another process holds its temporary locked.
#ifdef _WIN32
    platform::FileKind kind = platform::FileKind::kMissing;
    platform::OpenFile held =
        platform::OpenRegularForReading((dir_ / "T.mrx.~mirax7.tmp").string(), kind);
    ASSERT_TRUE(platform::LockExclusive(held, false));
#else
    int held = open((dir_ / "T.mrx.~mirax7.tmp").c_str(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
#endif
    RecordingHost host(LargeSheetSettings(10));
    FillSheet(host, 10, 1);
    ASSERT_TRUE(SaveSheetFile(host, path.string()));
#ifdef _WIN32
    held.Close();
#else
    close(held);
#endif
    std::vector<std::string> expected = kept;
    expected.push_back("T.mrx");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(dir_), expected);
}

// Peak resident memory of a child that loads `text` saved as `name`, in MB.
#ifdef _WIN32
double PeakMegabytesLoading(const fs::path& path) {
    testing::ChildProgram child(kTaskVariable, L"load " + path.wstring());
    const long megabytes = child.Wait(60000);
    return megabytes >= 0 && megabytes < 1000 ? static_cast<double>(megabytes) : -1.0;
}
#else
double PeakMegabytesLoading(const fs::path& path) {
    pid_t child = fork();
    if (child == 0) {
        TConfig settings;
        MemorySheetHost host(settings);
        try {
            host.LoadFollowingGrowth(path.string());
        } catch (...) {
        }
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1.0;
    return usage.ru_maxrss / 1024.0;
}
#endif

TEST_F(SaveFaultsTest, ATinyFileDeclaringABillionRowsLoadsInBoundedMemory) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"legacy_rows.mrx",
         "-2.0 @NOCOMMENT\r\n1 1000000000\r\n1 1000000000 -1\r\n1 2 3\r\nx\r\ns\r\n"},
        {"legacy_columns.mrx",
         "-2.0 @NOCOMMENT\r\n1000000000 5\r\n999999999 3 -1\r\n1 2 3\r\nx\r\ns\r\n"},
        {"tab_rows.mrx",
         "dane\r\nx\t\r\ns\t\r\n##.#\t\r\n" + std::string(400, '1') + "\t\r\n$\r\n"},
    };
    for (const Case& tc : cases) {
        const fs::path path = dir_ / tc.name;
        { std::ofstream(path, std::ios::binary) << tc.text; }
        ASSERT_LT(tc.text.size(), 1024u);
        double peak = PeakMegabytesLoading(path);
        EXPECT_GE(peak, 0.0) << tc.name << " crashed";
        EXPECT_LT(peak, 256.0) << tc.name;
    }
}

}  // namespace
}  // namespace mirax
