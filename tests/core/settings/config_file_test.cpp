// LoadConfig and SaveConfig: defaults, key order, value readers, in-place rewriting, errors.
#include "core/settings/config_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "core/error.h"

namespace mirax {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class ConfigFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(MIRAX_BINARY_DIR) / "config_file_test" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A file an earlier run left read-only: Windows removes none.
        std::error_code error;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir_, error))
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, error);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    std::string Path(const char* name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(ConfigFileTest, WithoutAFileEveryFieldIsDefaultAndSavingWritesAll88Keys) {
    const std::string ini = Path("mirax.ini");
    TConfig loaded = LoadConfig(ini);
    EXPECT_EQ(loaded, TConfig());
    EXPECT_EQ(loaded.separators, " ;\t");

    SaveConfig(loaded, ini);
    EXPECT_EQ(ReadText(ini), ReadText(fs::path(MIRAX_TEST_DATA) / "settings" / "defaults.ini"));
    EXPECT_EQ(LoadConfig(ini), TConfig());
    EXPECT_FALSE(fs::exists(ini + ".tmp"));
}

struct ValueCase {
    const char* file;
    std::function<bool(const TConfig&)> read_ok;
    const char* written;  // a line the rewritten file must hold, or nullptr
};

const ValueCase kValueCases[] = {
    {"[graph]\r\ngraph_x_step_size=0,5\r\n",
     [](const TConfig& c) { return c.graph_x_step_size == 0.5; }, "graph_x_step_size=0.5"},
    {"[grid]\r\ncl_active=0xFF\r\n", [](const TConfig& c) { return c.cl_active == 255; },
     "cl_active=255"},
    {"[graph]\r\ngraph_grid_style=7\r\n",
     [](const TConfig& c) { return c.graph_grid_style == LineStyle::kDashDotDot; },
     "graph_grid_style=4"},
    {"[hist]\r\nhist_ps_dx=-1\r\n",
     [](const TConfig& c) { return c.hist_ps_dx == LineStyle::kDashDotDot; }, "hist_ps_dx=4"},
    {"[hist]\r\nhist_ps_grid=3\r\n",
     [](const TConfig& c) { return c.hist_ps_grid == LineStyle::kDashDot; }, "hist_ps_grid=3"},
    {"[graph]\r\ngraph_point_shape=9\r\n",
     [](const TConfig& c) { return c.graph_point_shape == PointShape::kLines; },
     "graph_point_shape=4"},
    {"[graph]\r\ngraph_point_shape=1\r\n",
     [](const TConfig& c) { return c.graph_point_shape == PointShape::kCircle; },
     "graph_point_shape=1"},
    {"[grid]\r\ncolcount=abc\r\n", [](const TConfig& c) { return c.colcount == 31; },
     "colcount=31"},
    {"[graph]\r\ngraph_x_max=abc\r\n", [](const TConfig& c) { return c.graph_x_max == 0.0; },
     "graph_x_max=0"},
    {"[graph]\r\ngraph_x_max=\r\n", [](const TConfig& c) { return c.graph_x_max == 0.0; }, nullptr},
    {"[graph]\r\ngraph_y_min=-2.5e3\r\n", [](const TConfig& c) { return c.graph_y_min == -2500; },
     "graph_y_min=-2500"},
    {"[grid]\r\ntb_short=2\r\n", [](const TConfig& c) { return c.tb_short; }, "tb_short=1"},
    {"[grid]\r\ncsv_semi=0\r\n", [](const TConfig& c) { return !c.csv_semi; }, "csv_semi=0"},
    {"[graph]\r\ngraph_top_margin=65537\r\n",
     [](const TConfig& c) { return c.graph_top_margin == 1; }, "graph_top_margin=1"},
    {"[graph]\r\ngraph_top_margin=40000\r\n",
     [](const TConfig& c) { return c.graph_top_margin == -25536; }, "graph_top_margin=-25536"},
    {"[grid]\r\nrowcount=-20\r\n", [](const TConfig& c) { return c.rowcount == -20; },
     "rowcount=-20"},
    {"[grid]\r\nrowcount=0x7FFFFFFF\r\n", [](const TConfig& c) { return c.rowcount == 2147483647; },
     "rowcount=2147483647"},
    {"[grid]\r\nformat=\r\n", [](const TConfig& c) { return c.format.empty(); }, "format="},
    {"[GRID]\r\nFormat=#.\xB1#\r\n", [](const TConfig& c) { return c.format == "#.\xB1#"; },
     "format=#.\xB1#"},
    {"[hist]\r\nhist_prn_marg_bottom=0.73\r\n",
     [](const TConfig& c) { return c.hist_prn_marg_bottom == 0.73; }, "hist_prn_marg_bottom=0.73"},
};

TEST_F(ConfigFileTest, ValuesAreReadByTheirKindAndWrittenBackNormalised) {
    const std::string ini = Path("mirax.ini");
    for (const ValueCase& c : kValueCases) {
        WriteText(ini, c.file);
        TConfig config = LoadConfig(ini);
        EXPECT_TRUE(c.read_ok(config)) << c.file;
        EXPECT_EQ(config.separators, " ;\t");
        SaveConfig(config, ini);
        if (c.written) {
            EXPECT_NE(ReadText(ini).find(std::string(c.written) + "\r\n"), std::string::npos)
                << c.file;
        }
        EXPECT_EQ(LoadConfig(ini), config) << c.file;
    }
}

TEST_F(ConfigFileTest, SavingReplacesKeysInPlaceAndKeepsEveryOtherLine) {
    const std::string ini = Path("mirax.ini");
    fs::copy_file(fs::path(MIRAX_TEST_DATA) / "settings" / "edited_by_hand.ini", ini);
    TConfig config = LoadConfig(ini);
    EXPECT_EQ(config.colcount, 41);
    EXPECT_EQ(config.format, "###.###");
    EXPECT_EQ(config.graph_x_max, 2.5);
    EXPECT_EQ(config.graph_grid_style, LineStyle::kDashDotDot);

    config.rowcount = 500;
    SaveConfig(config, ini);
    std::istringstream saved(ReadText(ini));
    std::vector<std::string> lines;
    for (std::string line; std::getline(saved, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u + 1 + 18 + 1 + 1 + 40 + 1 + 2 + 1 + 1 + 32);
    const std::vector<std::string> head = {"; Mirax settings, edited by hand\r",
                                           "[Grid]\r",
                                           "colcount=41\r",
                                           "; the default format of new columns\r",
                                           "format=###.###\r",
                                           "unknown_key=kept\r",
                                           "rowcount=500\r",
                                           "tb_short=0\r"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), head);
    EXPECT_EQ(lines[18], "min_col_size=60\r");
    EXPECT_EQ(lines[19], "recovery_seconds=120\r");
    EXPECT_EQ(lines[20], "\r");
    EXPECT_EQ(lines[21], "[graph]\r");
    EXPECT_EQ(lines[22], "graph_x_max=2.5\r");
    EXPECT_EQ(lines[23], "graph_grid_style=4\r");
    EXPECT_EQ(lines[24], "graph_top_margin=30\r");
    EXPECT_EQ(lines[62], "\r");
    EXPECT_EQ(lines[63], "[printer]\r");
    EXPECT_EQ(lines[64], "name=Laser\r");
    EXPECT_EQ(lines[65], "\r");
    EXPECT_EQ(lines[66], "[hist]\r");
    EXPECT_EQ(lines[67], "hist_dx_type=0\r");
    EXPECT_EQ(lines.back(), "hist_prn_marg_bottom=0.73\r");
    EXPECT_EQ(LoadConfig(ini), config);
}

TEST_F(ConfigFileTest, AFileThatCannotBeReadOrWrittenRaisesThePolishError) {
    const std::string folder = Path("folder.ini");
    fs::create_directory(folder);
    try {
        LoadConfig(folder);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Próba odczytu konfiguracji programu z pliku " + folder + " nie powiodła się.");
    }

    const std::string nowhere = Path("no/such/dir/mirax.ini");
    try {
        SaveConfig(TConfig(), nowhere);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Próba zapisu konfiguracji do pliku " + nowhere + " nie powiodła się.");
    }
}

TEST_F(ConfigFileTest, AFailedSaveLeavesTheOldFileWhole) {
    const std::string ini = Path("mirax.ini");
    const std::string old_text = "[grid]\r\ncolcount=11\r\n";
    WriteText(ini, old_text);
    // Marked read-only for everybody: not replaced, whoever saves.
    fs::permissions(ini, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    TConfig config;
    config.colcount = 99;
    EXPECT_THROW(SaveConfig(config, ini), Error);
    EXPECT_EQ(ReadText(ini), old_text);
}

}  // namespace
}  // namespace mirax
