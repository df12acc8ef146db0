// ClearColumns: the offered columns and the clearing of the chosen ones with their dependants.
#include "core/sheet/clearing.h"

#include <gtest/gtest.h>

#include <memory>

#include "test_sheets.h"

namespace mirax {
namespace {

std::unique_ptr<TDataSheet> NewSheet() {
    return testing::NumberedSheet(7, 10, "##.#");
}

TEST(ClearingTest, OffersColumnsWithDataANameOrAUnit) {
    auto sheet = NewSheet();
    sheet->SetValue(1, 3, 1.0);
    sheet->SetHeader(3, kHeaderName, "t");
    sheet->SetHeader(4, kHeaderUnit, "s");
    sheet->SetHeader(5, kHeaderFormat, "#");  // a format alone is nothing to clear
    EXPECT_EQ(ClearableColumns(*sheet), (std::vector<int>{1, 3, 4}));
}

TEST(ClearingTest, AUnitOnlyColumnIsListedAndItsHeaderEmptied) {
    auto sheet = NewSheet();
    sheet->SetHeader(2, kHeaderUnit, "cm");
    ASSERT_EQ(ClearableColumns(*sheet), std::vector<int>{2});
    ClearColumns(*sheet, {2}, "####.##");
    EXPECT_EQ(sheet->Unit(2), "");
    EXPECT_EQ(sheet->Name(2), "");
    EXPECT_EQ(sheet->Format(2), "####.##");
    EXPECT_TRUE(ClearableColumns(*sheet).empty());
}

TEST(ClearingTest, ChosenColumnsAreClearedWithTheColumnsDerivedFromThem) {
    auto sheet = NewSheet();
    for (int r = 0; r < 3; ++r) {
        sheet->SetValue(1, r, r);
        sheet->SetValue(2, r, 2.0 * r);
        sheet->SetValue(5, r, 5.0);
    }
    sheet->SetHeader(1, kHeaderName, "x");
    sheet->SetRecord(2, {1, 1, 0, 2.0});
    sheet->SetHeader(2, kHeaderName, "2x");
    ClearColumns(*sheet, {1}, "####.##");
    for (int c : {1, 2}) {
        EXPECT_FALSE(sheet->HasData(c)) << c;
        EXPECT_EQ(sheet->Record(c).code, 0) << c;
        EXPECT_EQ(sheet->Name(c), "") << c;
        EXPECT_EQ(sheet->Format(c), "####.##") << c;
        EXPECT_EQ(sheet->Header(c, kHeaderTitle), std::to_string(c)) << c;
    }
    EXPECT_EQ(sheet->GetContent(5, 2), "5.0");
}

}  // namespace
}  // namespace mirax
