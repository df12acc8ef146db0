// mirax-cli histogram and graph: pictures by extension, drawn without a display.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kData = std::string(MIRAX_TEST_DATA) + "/pictures/spadek_ten_rows.mrx";

struct CliRun {
    int status;
    std::string err;
};

// Runs mirax-cli with DISPLAY unset, so that a picture must not need one.
CliRun Cli(const std::string& args, const fs::path& dir) {
    const fs::path err = dir / "stderr.txt";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                std::string(MIRAX_CLI) + "' " + args + " 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(err);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

std::string Head(const fs::path& path, std::size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    return bytes.substr(0, static_cast<std::size_t>(in.gcount()));
}

class CommandPictureTest : public ::testing::Test {
  protected:
    CommandPictureTest()
        : dir_(fs::temp_directory_path() / ("mirax_pictures_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
    }
    ~CommandPictureTest() override { fs::remove_all(dir_); }
    void SetUp() override {
        // A build without the Qt program refuses pictures; there is nothing to test then.
        const CliRun probe = Cli(
            "histogram '" + kData + "' --column 2 --out '" + (dir_ / "probe.png").string() + "'",
            dir_);
        if (probe.err.find("interfejsem graficznym") != std::string::npos) {
            GTEST_SKIP() << "mirax-cli built without pictures";
        }
    }
    fs::path dir_;
};

TEST_F(CommandPictureTest, WritesEveryKindByItsExtension) {
    struct Case {
        const char* name;
        const char* magic;
    };
    for (const Case& c : {Case{"h.bmp", "BM"}, Case{"h.png", "\x89PNG"}, Case{"h.PDF", "%PDF"},
                          Case{"h.svg", "<?xml"}, Case{"h.wmf", "\xD7\xCD\xC6\x9A"}}) {
        const fs::path out = dir_ / c.name;
        const CliRun run =
            Cli("histogram '" + kData + "' --column 2 --bins 5 --size 320x240 --out '" +
                    out.string() + "'",
                dir_);
        EXPECT_EQ(run.status, 0) << c.name << run.err;
        EXPECT_EQ(Head(out, std::string(c.magic).size()), c.magic) << c.name;
    }
    const fs::path graph = dir_ / "g.wmf";
    const CliRun run = Cli(
        "graph '" + kData + "' --x 1 --y 2 --curve parabola --out '" + graph.string() + "'", dir_);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(std::system(("wmf2svg -o '" + (dir_ / "g.svg").string() + "' '" + graph.string() +
                           "' >/dev/null 2>&1")
                              .c_str()),
              0);
}

TEST_F(CommandPictureTest, RefusesWhatCannotBeDrawn) {
    const CliRun unknown =
        Cli("histogram '" + kData + "' --column 2 --out '" + (dir_ / "h.txt").string() + "'", dir_);
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.err.find("Nieznany rodzaj obrazu"), std::string::npos) << unknown.err;
    const CliRun few_bins = Cli(
        "histogram '" + kData + "' --column 2 --bins 1 --out '" + (dir_ / "h.png").string() + "'",
        dir_);
    EXPECT_EQ(few_bins.status, 1);
    EXPECT_NE(few_bins.err.find("Liczba słupków powinna być większa od jednego!"),
              std::string::npos);
    const CliRun bad_size = Cli("graph '" + kData + "' --x 1 --y 2 --size 10 --out x.png", dir_);
    EXPECT_EQ(bad_size.status, 2);
    const CliRun same_x = Cli(
        "graph '" + kData + "' --x 1 --y 1 --curve line --out '" + (dir_ / "g.png").string() + "'",
        dir_);
    EXPECT_EQ(same_x.status, 0) << same_x.err;  // y against itself: a proper line
}

}  // namespace
