// Laboratory files opened through LoadSheetFile: key choice, decoding, titling, description.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/io/sheet_file.h"
#include "lab_test_host.h"

namespace mirax {
namespace {

std::string CopyFixtureAs(const std::string& fixture, const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(MIRAX_BINARY_DIR) / "lab_formats_load";
    std::filesystem::create_directories(dir);
    std::filesystem::path target = dir / name;
    // Removed first: MinGW's copy_file takes any two files of one drive for the same one and
    // refuses to overwrite.
    std::filesystem::remove(target);
    std::filesystem::copy_file(std::string(MIRAX_TEST_DATA) + "/lab/" + fixture, target);
    return target.string();
}

TEST(LabFormatsLoadTest, WindowsFileWithUpperCaseKeyIsReadByLumino) {
    std::string path = CopyFixtureAs("lumino_windows1250_crlf.lmn", "pomiar.LMN");
    LabTestHost host;
    ASSERT_EQ(LoadSheetFile(host, path), LoadResult::kLoaded);

    TDataSheet& sheet = host.Sheet();
    EXPECT_EQ(host.Caption(), path);
    EXPECT_EQ(host.Comment(),
              "Pomiar rozkładu kątowego fotonów\nLicznik scyntylacyjny, czas zliczania 10 s");
    EXPECT_EQ(host.description_count, 1);
    EXPECT_EQ(sheet.Name(1), "kąt");
    EXPECT_EQ(sheet.Unit(1), "°");
    EXPECT_EQ(sheet.Name(2), "l.fotonów");
    EXPECT_EQ(sheet.DataLength(2), 3);
    EXPECT_DOUBLE_EQ(sheet.GetValue(2, 2), 455);
    EXPECT_NE(sheet.Format(1), "@");
}

TEST(LabFormatsLoadTest, EveryLoadedValueIsShownInTheAutomaticFormat) {
    std::string path = CopyFixtureAs("voltaro_whole_values.vlt", "opornik.vlt");
    LabTestHost host;
    ASSERT_EQ(LoadSheetFile(host, path), LoadResult::kLoaded);
    const TDataSheet& sheet = host.Sheet();
    for (int c = 1; c <= 2; ++c) {
        for (int r = 0; r < 3; ++r)
            EXPECT_NE(sheet.GetContent(c, r), "#") << sheet.Format(c) << " row " << r;
    }
    EXPECT_EQ(sheet.GetContent(1, 2), "100.0");
    EXPECT_EQ(sheet.GetContent(2, 1), "0.00001");
    EXPECT_EQ(sheet.GetContent(2, 2), "-250.00000");
}

TEST(LabFormatsLoadTest, AnotherKeyAfterTheLabKeyIsNotALabFile) {
    std::string path = CopyFixtureAs("lumino_trailing_newline.lmn", "pomiar.lmn.bak");
    LabTestHost host;
    LoadSheetFile(host, path);
    EXPECT_NE(host.Sheet().Name(1), "kąt");
}

TEST(LabFormatsLoadTest, RefusedFileClosesTheWindow) {
    std::filesystem::path dir = std::filesystem::path(MIRAX_BINARY_DIR) / "lab_formats_load";
    std::filesystem::create_directories(dir);
    std::string path = (dir / "pusty.wvl").string();
    std::ofstream(path) << "tylko\r\nopis\r\n";
    LabTestHost host;
    EXPECT_EQ(LoadSheetFile(host, path), LoadResult::kClosed);
    EXPECT_EQ(host.description_count, 0);
}

}  // namespace
}  // namespace mirax
