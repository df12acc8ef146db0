// SortColumns: the offered columns, the key with its row flags, carried and derived columns.
#include "core/sheet/sorting.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "test_sheets.h"

namespace mirax {
namespace {

std::unique_ptr<TDataSheet> NewSheet(int cols = 6, int rows = 10) {
    return testing::FormattedSheet(cols, rows);
}

void Fill(TDataSheet& sheet, int c, const std::vector<const char*>& texts) {
    for (std::size_t r = 0; r < texts.size(); ++r)
        sheet.SetText(c, static_cast<int>(r), texts[r]);
}

std::vector<std::string> Column(const TDataSheet& sheet, int c, int rows) {
    std::vector<std::string> texts;
    for (int r = 0; r < rows; ++r)
        texts.push_back(sheet.GetContent(c, r));
    return texts;
}

std::vector<bool> Flags(const TDataSheet& sheet, int rows) {
    std::vector<bool> flags;
    for (int r = 0; r < rows; ++r)
        flags.push_back(sheet.IsRowActive(r));
    return flags;
}

using Texts = std::vector<std::string>;

TEST(SortingTest, OffersIndependentColumnsWithDataAndRefusesWithoutAKey) {
    auto sheet = NewSheet();
    Fill(*sheet, 1, {"1"});
    sheet->SetHeader(2, kHeaderName, "named only");
    Fill(*sheet, 3, {"2"});
    sheet->SetRecord(3, {1, 1});
    Fill(*sheet, 5, {"3"});
    EXPECT_EQ(SortableColumns(*sheet), (std::vector<int>{1, 5}));
    EXPECT_FALSE(SortKeyChosen(-1));
    EXPECT_TRUE(SortKeyChosen(0));
}

TEST(SortingTest, KeyAloneMovesWithItsRowFlagsAndLeavesOtherColumns) {
    auto sheet = NewSheet();
    Fill(*sheet, 1, {"3", "1", "2"});
    Fill(*sheet, 2, {"30", "10", "20"});
    sheet->SetRowActive(1, false);
    SortColumns(*sheet, 1, {});
    EXPECT_EQ(Column(*sheet, 1, 4), (Texts{"1.00", "2.00", "3.00", ""}));
    EXPECT_EQ(Flags(*sheet, 4), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(Column(*sheet, 2, 3), (Texts{"30.00", "10.00", "20.00"}));
}

TEST(SortingTest, CarriedColumnsFollowAndEmptyCellsInTheDataComeBackAsZeros) {
    auto sheet = NewSheet();
    // Row 2 is off and its key cell empty: it is inside the key's data and sorts as 0.
    Fill(*sheet, 1, {"5", "-1", "", "4"});
    sheet->SetRowActive(2, false);
    Fill(*sheet, 2, {"50", "-10"});  // shorter than the key
    Fill(*sheet, 3, {"7", "8", "9", "10", "11"});
    SortColumns(*sheet, 1, {2, 1});
    EXPECT_EQ(Column(*sheet, 1, 5), (Texts{"-1.00", "0.00", "4.00", "5.00", ""}));
    EXPECT_EQ(Flags(*sheet, 4), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(Column(*sheet, 2, 5), (Texts{"-10.00", "0.00", "0.00", "50.00", ""}));
    EXPECT_EQ(Column(*sheet, 3, 5), (Texts{"7.00", "8.00", "9.00", "10.00", "11.00"}));
}

TEST(SortingTest, DerivedColumnsFollowTheSortedSources) {
    auto sheet = NewSheet();
    Fill(*sheet, 1, {"3", "1", "2"});
    Fill(*sheet, 2, {"0.5", "0.1", "0.2"});
    sheet->SetRecord(4, {1, 2, 0, 10.0, 1.0});  // x -> Ax + B of column 2
    for (int r = 0; r < 3; ++r)
        sheet->SetValue(4, r, 10.0 * sheet->GetValue(2, r) + 1.0);
    SortColumns(*sheet, 1, {2});
    EXPECT_EQ(Column(*sheet, 2, 3), (Texts{"0.10", "0.20", "0.50"}));
    EXPECT_EQ(Column(*sheet, 4, 3), (Texts{"2.00", "3.00", "6.00"}));
}

}  // namespace
}  // namespace mirax
