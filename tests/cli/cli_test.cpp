// mirax-cli end to end: its commands on small files, exit codes, messages.
#include <gtest/gtest.h>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path Scratch() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fs::path dir = fs::path(MIRAX_BINARY_DIR) / "cli_test_files" / info->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

#ifdef _WIN32
// The words of a shell command line: blanks part them, single quotes keep text as it is.
std::vector<std::string> ShellWords(const std::string& args) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false;
    bool quoted = false;
    for (char ch : args) {
        if (ch == '\'') {
            quoted = !quoted;
            in_word = true;
        } else if (ch == ' ' && !quoted) {
            if (in_word)
                words.push_back(word);
            word.clear();
            in_word = false;
        } else {
            word += ch;
            in_word = true;
        }
    }
    if (in_word)
        words.push_back(word);
    return words;
}

// One argument as the program's command line parser reads it back (CommandLineToArgvW).
std::wstring QuotedArgument(const std::wstring& word) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t ch : word) {
        if (ch == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(ch == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += ch;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

HANDLE OutputFile(const fs::path& path) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Starts the program with the words as its arguments and its output in the two files; no
// shell, whose quoting Windows' cmd.exe does not share.
int RunProgram(const std::string& args, const fs::path& out, const fs::path& err) {
    std::wstring line = QuotedArgument(fs::path(MIRAX_CLI).wstring());
    for (const std::string& word : ShellWords(args))
        line += L" " + QuotedArgument(fs::path(std::u8string(word.begin(), word.end())).wstring());
    HANDLE out_file = OutputFile(out);
    HANDLE err_file = OutputFile(err);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = INVALID_HANDLE_VALUE;
    start.hStdOutput = out_file;
    start.hStdError = err_file;
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &start, &process);
    CloseHandle(out_file);
    CloseHandle(err_file);
    if (!started)
        return -1;
    DWORD code = 124;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    else
        TerminateProcess(process.hProcess, 124);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}
#endif

// Runs mirax-cli with `args` (already quoted for the shell). The output files are named
// after the running test, since ctest runs the tests of this file side by side.
CliRun Cli(const std::string& args) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir = fs::path(MIRAX_BINARY_DIR) / "cli_test_output";
    fs::create_directories(dir);
    const fs::path out = dir / (std::string(info->name()) + ".out");
    const fs::path err = dir / (std::string(info->name()) + ".err");
    CliRun run;
#ifdef _WIN32
    run.status = RunProgram(args, out, err);
#else
    // A command that hangs ends after a minute with status 124 instead of stopping the test.
    std::string command = std::string("timeout 60 '") + MIRAX_CLI + "' " + args + " >'" +
                          out.string() + "' 2>'" + err.string() + "'";
    int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
    run.out = Slurp(out);
    run.err = Slurp(err);
    return run;
}

std::string Data(const std::string& relative) {
    return "'" + std::string(MIRAX_TEST_DATA) + "/" + relative + "'";
}

TEST(CliTest, ShowPrintsTheLoadedSheet) {
    CliRun run = Cli("show " + Data("native/crlf_two_columns.mrx"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "caption: Pomiary\n"
              "size: 31 300\n"
              "comment: Seria pierwsza\\nwózek\n"
              "column 1: kind=0 parent1=0 parent2=0 A=0 B=0 C=0\n"
              "  header: 1\n"
              "  name: czas\n"
              "  unit: s\n"
              "  format: #.########\n"
              "  length: 3\n"
              "column 2: kind=0 parent1=0 parent2=0 A=0 B=0 C=0\n"
              "  header: 2\n"
              "  name: droga\n"
              "  unit: m\n"
              "  format: ##.#\n"
              "  length: 2\n"
              "rows:\n"
              "0\t1\t0.50000000\t1.3\n"
              "1\t1\t1.00000000\t2.5\n"
              "2\t1\t3.14159265\t\n");
}

TEST(CliTest, ShowOfATextFileImportsTheGivenRangesOnly) {
    CliRun run = Cli("show " + Data("delimited/semicolon_with_header.txt") +
                     " --data 1,5,2,7 --names 1,3,2 --comment 1,1,1,1");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("comment: Pomiar \\n\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  name: prąd\n  unit: \n"), std::string::npos);
    EXPECT_NE(run.out.find("2\t1\t3.0\t30.00\n"), std::string::npos);
}

TEST(CliTest, LongFileEndsInTheSheetThatHoldsIt) {
    const fs::path dir = Scratch();
    std::string text = "Długi\nx\t\n\t\n@\t\n";
    for (int r = 0; r < 700; ++r)
        text += std::to_string(r) + "\t\n";
    std::ofstream(dir / "dlugi.mrx", std::ios::binary)
        << text << "$\n1\t\n0\t\n0\t\n0\t\n0\t\n0\t\n0\t\n$\n";
    CliRun run = Cli("show '" + (dir / "dlugi.mrx").string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("size: 31 1200\n"), std::string::npos);
    EXPECT_NE(run.out.find("\n699\t1\t699.00\n"), std::string::npos);
}

TEST(CliTest, ConvertWritesByTheOutputKeyAndReadsBack) {
    const fs::path dir = Scratch();
    const std::string mrx = "'" + (dir / "wynik.mrx").string() + "'";
    const std::string csv = "'" + (dir / "wynik.csv").string() + "'";
    const std::string ranges = " --data 1,2,2,5 --names 1,1,2";
    ASSERT_EQ(Cli("convert " + Data("cli/series.txt") + " " + mrx + ranges).status, 0);
    ASSERT_EQ(Cli("convert " + mrx + " " + csv).status, 0);
    EXPECT_EQ(Slurp(dir / "wynik.csv"), std::string("") + MIRAX_TEST_DATA +
                                            "/cli/series.txt\r\n\r\nSeria;x;\r\n;;\r\n" +
                                            "1,00;2,0;\r\n2,00;4,1;\r\n3,00;5,9;\r\n4,00;8,2;\r\n");
    CliRun back = Cli("show " + mrx);
    EXPECT_NE(back.out.find("  name: x\n  unit: \n  format: #.#\n"), std::string::npos) << back.out;
}

TEST(CliTest, ConvertOfANativeFileKeepsEveryDigit) {
    const fs::path dir = Scratch();
    const fs::path copy = dir / "kopia.mrx";
    ASSERT_EQ(
        Cli("convert " + Data("native/full_precision.mrx") + " '" + copy.string() + "'").status, 0);
    EXPECT_EQ(Slurp(copy), Slurp(fs::path(MIRAX_TEST_DATA) / "native/full_precision.mrx"));
}

TEST(CliTest, SettingsFileSizesTheSheet) {
    CliRun run = Cli("show " + Data("cli/series.txt") + " --config " + Data("cli/small_sheet.ini") +
                     " --data 1,2,2,5");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("size: 12 50\n"), std::string::npos);
    EXPECT_NE(run.out.find("  format: #.#\n"), std::string::npos);
}

TEST(CliTest, StatsAndFitPrintTheReports) {
    const std::string file = Data("cli/series.txt") + " --data 1,2,2,5 --names 1,1,2";
    CliRun stats = Cli("stats " + file + " --column 2");
    ASSERT_EQ(stats.status, 0) << stats.err;
    EXPECT_EQ(stats.out.rfind("Ilość pomiarów zmiennej x: 4\n", 0), 0u) << stats.out;
    CliRun line = Cli("fit " + file + " --x 1 --y 2");
    ASSERT_EQ(line.status, 0) << line.err;
    EXPECT_NE(line.out.find("Dla zależności x = a * Seria + b otrzymano:"), std::string::npos)
        << line.out;
    CliRun parabola = Cli("fit " + file + " --x 1 --y 2 --parabola");
    ASSERT_EQ(parabola.status, 0) << parabola.err;
    EXPECT_NE(parabola.out, line.out);
}

TEST(CliTest, RoundedResultKeepsTheZerosOfItsUncertainty) {
    CliRun stats = Cli("stats " + Data("cli/resistance.mrx") + " --column 1");
    ASSERT_EQ(stats.status, 0) << stats.err;
    EXPECT_NE(stats.out.find("Po zaokrągleniu:\nR = ( 46.8200 +/- 0.0082 ) Ohm\n"),
              std::string::npos)
        << stats.out;
}

// T^2 computed from T of three decimals: rounded to T^2's "####.##" the slope would be
// 4.0343 +/- 0.0063 (fitted by hand from the rounded squares), 2.1 uncertainties off.
TEST(CliTest, DerivedColumnKeepsFullPrecisionInFitsAndFiles) {
    const std::string file = Data("cli/pendulum_squared.mrx");
    CliRun fit = Cli("fit " + file + " --x 1 --y 3");
    ASSERT_EQ(fit.status, 0) << fit.err;
    EXPECT_NE(fit.out.find("\n a = 4.0290 +/- 0.0026 (s^2)/(m)\t"), std::string::npos) << fit.out;
    const fs::path dir = Scratch();
    ASSERT_EQ(Cli("convert " + file + " '" + (dir / "kopia.mrx").string() + "'").status, 0);
    const std::string saved = Slurp(dir / "kopia.mrx");
    EXPECT_NE(saved.find("\r\n0.2\t0.897\t0.804609\t\r\n"), std::string::npos) << saved;
    CliRun show = Cli("show " + file);
    EXPECT_NE(show.out.find("\n0\t1\t0.20\t0.897\t0.80\n"), std::string::npos) << show.out;
}

// Six pendulum lengths with T² and its uncertainty in a column: the weighted slope
// a = 4.05359 +/- 0.03494 s²/m and χ² = 0.1163 were computed apart from the program (closed
// weighted sums in python3), so g = 4π²/a = 9.7391 +/- 0.0839 m/s².
TEST(CliTest, WeightedFitWithAResultFromItsParameters) {
    const std::string file = Data("cli/pendulum_uncertainties.mrx");
    CliRun fit = Cli("fit " + file + " --x 1 --y 2 --sy 3 --result 'g = 4*pi^2/a m/s^2'");
    ASSERT_EQ(fit.status, 0) << fit.err;
    for (const char* line :
         {"\nDopasowanie ważone niepewnościami T2\n",
          "\n a = 4.05359235066848 (s^2)/(m)\nda = 0.0349396614571635 (s^2)/(m)\n",
          "\nχ² = 0.1163\n", "\nLiczba stopni swobody: 4\n", "\nχ²/ndf = 0.029075\n",
          "\np = 0.998\n", "\nNiepewności przeskalowane przez √(χ²/ndf): da = ",
          "\n-------------\nWyniki:\ng = ( 9.739 +/- 0.084 ) m/s^2\n"}) {
        EXPECT_NE(fit.out.find(line), std::string::npos) << line << "\n" << fit.out;
    }
    // Through the origin, x uncertainties too: effective variance, one parameter.
    CliRun origin = Cli("fit " + file + " --x 1 --y 2 --sy 3 --sx 4 --origin");
    ASSERT_EQ(origin.status, 0) << origin.err;
    EXPECT_NE(origin.out.find("Dopasowanie ważone niepewnościami T2 i l (metoda wariancji "
                              "efektywnej, przybliżeń: "),
              std::string::npos)
        << origin.out;
    EXPECT_NE(origin.out.find("Dla zależności T2 = a * l otrzymano:"), std::string::npos);
    EXPECT_NE(origin.out.find("\nLiczba stopni swobody: 5\n"), std::string::npos);
}

TEST(CliTest, ResultAndUncertaintyColumnRefusals) {
    const std::string file = Data("cli/pendulum_uncertainties.mrx") + " --x 1 --y 2";
    struct Case {
        const char* args;
        const char* message;
    };
    const Case kCases[] = {
        {"--result 'g = 4*pi^2/q'", "Wynik „g = 4*pi^2/q”: Nieznany symbol „q” w pozycji 12.\n"},
        {"--result 'g = 4*pi^2/(a'",
         "Wynik „g = 4*pi^2/(a”: Brak nawiasu zamykającego „)” do „(” w pozycji 12.\n"},
        {"--sy 7", "Kolumna niepewności 7 nie istnieje albo ma mniej wartości niż wybrane pary.\n"},
        {"--constants /nie/ma/const.txt --result 'x = g'",
         "Otwarcie pliku ze stałymi: /nie/ma/const.txt nie powiodło się!\n"
         "Wynik „x = g”: Nieznany symbol „g” w pozycji 5.\n"},
    };
    for (const Case& c : kCases) {
        CliRun run = Cli("fit " + file + " " + c.args);
        EXPECT_EQ(run.status, 1) << c.args;
        EXPECT_EQ(run.err, c.message) << c.args;
        EXPECT_EQ(run.out, "") << c.args;
    }
    EXPECT_EQ(Cli("fit " + file + " --parabola --origin").status, 2);
}

TEST(CliTest, ShowListsUncertaintiesAndStatsPrintsTheLabBlock) {
    CliRun shown = Cli("show " + Data("native/pendulum_uncertainties.mrx"));
    EXPECT_EQ(shown.status, 0) << shown.err;
    for (const char* line :
         {"  uncertainty: brak\n", "  uncertainty: delta (Δ = 0.01 (u = Δ/√3))\n",
          "  uncertainty: typ A i B (średnia wierszowa)\n", "  uncertainty: propagowana\n",
          "  sources: 2 3 4 5 6\n"}) {
        EXPECT_NE(shown.out.find(line), std::string::npos) << line << shown.out;
    }
    // Row 0: five readings of mean 1.268 s, u_c = √(70e-6/5 + 0.01²/3) = 0.0068799 s; T² =
    // 1.6078 s² with u = 2 T u_c = 0.017448 s², both rounded up to two digits.
    EXPECT_NE(shown.out.find("0\t1\t0.400\t1.27 ± 0.0058\t1.26 ± 0.0058\t1.28 ± 0.0058\t"
                             "1.27 ± 0.0058\t1.26 ± 0.0058\t1.2680 ± 0.0069\t1.6078 ± 0.018\n"),
              std::string::npos)
        << shown.out;

    CliRun stats = Cli("stats " + Data("native/pendulum_uncertainties.mrx") + " --column 7");
    EXPECT_EQ(stats.status, 0) << stats.err;
    EXPECT_EQ(stats.out.find("Niepewności"), std::string::npos);  // only when asked
    CliRun lab =
        Cli("stats " + Data("native/pendulum_uncertainties.mrx") + " --column 2 --accuracy 1%");
    EXPECT_EQ(lab.status, 0) << lab.err;
    EXPECT_EQ(lab.out.rfind("Ilość pomiarów zmiennej T1: 5\n", 0), 0u) << lab.out;  // today's first
    EXPECT_NE(lab.out.find("\n\nNiepewności pomiaru zmiennej \"T1\":\nLiczba pomiarów n = 5\n"),
              std::string::npos)
        << lab.out;
    EXPECT_NE(lab.out.find("Współczynnik Studenta t(4; 95 %) = 2.776\n"), std::string::npos);
    EXPECT_NE(lab.out.find("(Δ = 1 % odczytu (u = Δ/√3))"), std::string::npos) << lab.out;

    CliRun bad =
        Cli("stats " + Data("native/pendulum_uncertainties.mrx") + " --column 2 --accuracy -0.1");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("ujemna"), std::string::npos) << bad.err;
    CliRun derived =
        Cli("stats " + Data("native/pendulum_uncertainties.mrx") + " --column 8 --accuracy 0.1");
    EXPECT_EQ(derived.status, 1);
    EXPECT_NE(derived.err.find("przenosi się"), std::string::npos) << derived.err;
}

TEST(CliTest, ARowSwitchedOffStaysOffThroughAFile) {
    const std::string file = Data("native/outlier_off.mrx");
    CliRun show = Cli("show " + file);
    ASSERT_EQ(show.status, 0) << show.err;
    EXPECT_NE(show.out.find("comment: odczyt 3 bledny\n"), std::string::npos) << show.out;
    EXPECT_NE(show.out.find("\n2\t0\t52.00\n"), std::string::npos) << show.out;
    EXPECT_NE(Cli("stats " + file + " --column 1").out.find("R = ( 46.8200 +/- 0.0082 ) Ohm"),
              std::string::npos);
    const fs::path dir = Scratch();
    ASSERT_EQ(Cli("convert " + file + " '" + (dir / "kopia.mrx").string() + "'").status, 0);
    EXPECT_EQ(Slurp(dir / "kopia.mrx"),
              Slurp(fs::path(MIRAX_TEST_DATA) / "native/outlier_off.mrx"));
}

struct RefusalCase {
    std::string args;
    std::string message;
};

TEST(CliTest, RefusalsPrintThePolishMessageAndExitWithOne) {
    const std::string missing = std::string(MIRAX_BINARY_DIR) + "/nie_ma.mrx";
    const RefusalCase kCases[] = {
        {"show '" + missing + "'",
         "Próba wczytania danych z pliku " + missing + " nie powiodła się.\n"},
        {"show " + Data("cli/series.txt") + " --data 1,1,3,1",
         "Numer końcowej kolumny wykracza poza możliwy zakres!\n"},
        {"convert " + Data("cli/series.txt") + " '" + MIRAX_BINARY_DIR + "/brak/x.mrx'",
         "Próba zapisu danych do pliku " + std::string(MIRAX_BINARY_DIR) +
             "/brak/x.mrx nie powiodła się.\n"},
        {"fit " + Data("cli/series.txt") + " --x 1 --y 2",
         "Dopasowanie regresji liniowej do tego zestawu danych jest niemożliwe.\n"},
    };
    for (const RefusalCase& test : kCases) {
        CliRun run = Cli(test.args);
        EXPECT_EQ(run.status, 1) << test.args;
        EXPECT_EQ(run.err, test.message) << test.args;
    }
}

// A pipe or a picture named like a data file is refused at once; a legacy file wider than
// the largest sheet loads at once; statistics beyond the range of numbers are an error.
TEST(CliTest, HostileFilesEndAtOnce) {
    const fs::path dir = Scratch();
    const std::string picture = std::string(MIRAX_TEST_DATA) + "/native/picture_named_mrx.mrx";
    std::vector<RefusalCase> cases = {
        {"show '" + picture + "'", "Próba wczytania danych z pliku " + picture +
                                       " nie powiodła się: plik nie zawiera tekstu, lecz dane "
                                       "binarne (np. obraz lub program).\n"},
    };
#ifndef _WIN32
    // Windows has no pipes in its folders (sheet_file_test has its named pipe).
    const std::string fifo = (dir / "potok.mrx").string();
    ASSERT_EQ(std::system(("mkfifo '" + fifo + "'").c_str()), 0);
    cases.push_back({"show '" + fifo + "'", "Próba wczytania danych z pliku " + fifo +
                                                " nie powiodła się: to nie jest zwykły plik (lecz "
                                                "np. potok lub urządzenie).\n"});
#endif
    for (const RefusalCase& test : cases) {
        CliRun run = Cli(test.args);
        EXPECT_EQ(run.status, 1) << test.args;
        EXPECT_EQ(run.err, test.message) << test.args;
    }
    const fs::path wide = dir / "kolumny.mrx";
    std::ofstream(wide, std::ios::binary)
        << "-2.0 @NOCOMMENT\r\n100000 3\r\n1 2 -1\r\n5 6\r\nn\r\nu\r\n"
        << std::string(200000, '\n');
    CliRun shown = Cli("stats '" + wide.string() + "' --column 1");
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out.rfind("Ilość pomiarów zmiennej n: 2\n", 0), 0u) << shown.out;
    const fs::path huge = dir / "ogromne.mrx";
    std::ofstream(huge, std::ios::binary)
        << "ogromne\r\nx\t\r\n\t\r\n@\t\r\n1.7e308\t\r\n1.6e308\t\r\n$\r\n";
    CliRun overflow = Cli("stats '" + huge.string() + "' --column 1");
    EXPECT_EQ(overflow.status, 1);
    EXPECT_EQ(overflow.err,
              "Analiza statystyczna tego zestawu danych jest niemożliwa: wartości są zbyt duże i "
              "obliczenia przekraczają zakres liczb.\n");
}

// Names with Polish letters reach the files they name: on Windows the arguments come from the
// wide command line, not from the ANSI code page.
TEST(CliTest, FileNamesWithPolishLettersReachTheirFiles) {
    const fs::path dir = Scratch();
    const std::string copy = dir.string() + "/pomiar ćwiczenie żółw.mrx";
    ASSERT_EQ(Cli("convert " + Data("native/crlf_two_columns.mrx") + " '" + copy + "'").status, 0);
    EXPECT_TRUE(fs::is_regular_file(dir / fs::path(u8"pomiar ćwiczenie żółw.mrx")));
    CliRun run = Cli("show '" + copy + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("caption: Pomiary\n", 0), 0u) << run.out;
}

TEST(CliTest, UsageErrorsExitWithTwoAndTheUsage) {
    for (const char* args : {"", "kopiuj a b", "show", "convert a", "stats a", "fit a --x 1",
                             "show a --data 1,2", "show a --bogus", "stats a --column x"}) {
        CliRun run = Cli(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.err.find("Użycie:"), std::string::npos) << args;
    }
}

TEST(CliTest, VersionAndHelp) {
    CliRun version = Cli("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("mirax-cli ") + MIRAX_VERSION + "\n");
    CliRun help = Cli("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Użycie:", 0), 0u);
}

}  // namespace
