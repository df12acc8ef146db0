// The sheet window's edits: holes made by emptying a cell, header and format edits, switching
// rows on, deleting rows.
#include "core/sheet/editing.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/sheet/transformations.h"
#include "test_sheets.h"

namespace mirax {
namespace {

std::unique_ptr<TDataSheet> NewSheet(int cols = 6, int rows = 6) {
    return testing::FormattedSheet(cols, rows);
}

// "" leaves a cell empty.
void Fill(TDataSheet& sheet, int c, const std::vector<std::string>& texts) {
    for (std::size_t r = 0; r < texts.size(); ++r)
        sheet.SetText(c, static_cast<int>(r), texts[r]);
}

std::vector<std::string> Column(const TDataSheet& sheet, int c) {
    std::vector<std::string> texts;
    for (int r = 0; r < sheet.RowCount(); ++r)
        texts.push_back(sheet.GetContent(c, r));
    return texts;
}

std::vector<bool> Flags(const TDataSheet& sheet) {
    std::vector<bool> flags;
    for (int r = 0; r < sheet.RowCount(); ++r)
        flags.push_back(sheet.IsRowActive(r));
    return flags;
}

using Texts = std::vector<std::string>;
using Rows = std::vector<int>;

TEST(EndDataEditTest, EmptyingACellInsideTheDataSwitchesItsRowOff) {
    struct Case {
        const char* what;
        Texts column;  // of the six rows
        Rows off;      // switched off before the edit
        int row;
        const char* text;
        bool row_on_after;
        int length_after;
    };
    const Case cases[] = {
        {"middle cell", {"1", "2", "3", "4", "5"}, {}, 2, "", false, 5},
        {"last cell of the data", {"1", "2", "3", "4", "5"}, {}, 4, "", true, 4},
        {"cell above an empty row that is off", {"1", "2", "3", "", "5"}, {3}, 2, "", false, 5},
        {"cell above an empty row that is on", {"1", "2", "3", "", "5"}, {}, 2, "", true, 2},
        {"only cell, the row below off", {"1"}, {1}, 0, "", true, 0},
        {"last row of the sheet", {"1", "2", "3", "4", "5", "6"}, {}, 5, "", true, 5},
        {"cell that was empty", {"1", "2", "", "4"}, {}, 2, "", true, 2},
        {"new value", {"1", "2", "3"}, {}, 1, "7", true, 3},
    };
    for (const Case& test : cases) {
        auto sheet = NewSheet();
        Fill(*sheet, 1, test.column);
        for (int r : test.off)
            sheet->SetRowActive(r, false);
        EndDataEdit(*sheet, 1, test.row, test.text);
        EXPECT_EQ(sheet->IsRowActive(test.row), test.row_on_after) << test.what;
        EXPECT_EQ(sheet->DataLength(1), test.length_after) << test.what;
        EXPECT_EQ(sheet->GetContent(1, test.row),
                  std::string(test.text).empty() ? "" : std::string(test.text) + ".00")
            << test.what;
    }
}

TEST(EndDataEditTest, DerivedColumnsFollowAndCannotBeTypedInto) {
    auto sheet = NewSheet();
    Fill(*sheet, 1, {"1", "2", "3"});
    sheet->SetRecord(2, {1, 1, 0, 2.0, 1.0});  // 2x + 1
    RecomputeColumn(*sheet, 2);
    EndDataEdit(*sheet, 1, 1, "10");
    EXPECT_EQ(Column(*sheet, 2), (Texts{"3.00", "21.00", "7.00", "", "", ""}));
    EXPECT_FALSE(DataCellEditable(*sheet, 2, 0));
    EndDataEdit(*sheet, 2, 0, "5");
    EXPECT_EQ(sheet->GetContent(2, 0), "3.00");
    // Outside the sheet nothing happens.
    EXPECT_FALSE(DataCellEditable(*sheet, 0, 0));
    EXPECT_FALSE(DataCellEditable(*sheet, 1, 6));
    EndDataEdit(*sheet, 1, 6, "");
    EndDataEdit(*sheet, 6, 0, "");
}

TEST(CleanFormatTest, KeepsOnlyFormatCharactersOrGivesTheDefault) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {{"###,##", "#####"},   {"0.00", "."}, {"abc", "##.#"},
                          {"", "##.#"},          {"@", "@"},    {"#x#.@", "##.@"},
                          {"####.##", "####.##"}};
    for (const Case& test : cases)
        EXPECT_EQ(CleanFormat(test.typed, "##.#"), test.kept) << test.typed;
}

TEST(EndHeaderEditTest, TellsWhatChangedAndCleansTheFormatWhicheverCellWasEdited) {
    struct Case {
        const char* what;
        int row;
        const char* text;
        HeaderEdit outcome;
        const char* format_after;
    };
    const Case cases[] = {
        {"new name", kHeaderName, "t", HeaderEdit::kChanged, "####.##"},
        {"same name", kHeaderName, "x", HeaderEdit::kUnchanged, "####.##"},
        {"new unit", kHeaderUnit, "s", HeaderEdit::kChanged, "####.##"},
        {"new format", kHeaderFormat, "##.#", HeaderEdit::kFormatChanged, "##.#"},
        {"format cleaned back to the old one", kHeaderFormat, "####.##x", HeaderEdit::kUnchanged,
         "####.##"},
        {"format of nothing", kHeaderFormat, "abc", HeaderEdit::kUnchanged, "####.##"},
        {"title row", kHeaderTitle, "9", HeaderEdit::kUnchanged, "####.##"},
    };
    for (const Case& test : cases) {
        auto sheet = NewSheet();
        sheet->SetHeader(1, kHeaderName, "x");
        EXPECT_EQ(EndHeaderEdit(*sheet, 1, test.row, test.text, "####.##"), test.outcome)
            << test.what;
        EXPECT_EQ(sheet->Format(1), test.format_after) << test.what;
    }
    // A format left dirty (by a file) is cleaned when the name is edited.
    auto sheet = NewSheet();
    sheet->SetHeader(1, kHeaderFormat, "##,#");
    EXPECT_EQ(EndHeaderEdit(*sheet, 1, kHeaderName, "t", "####.##"), HeaderEdit::kChanged);
    EXPECT_EQ(sheet->Format(1), "###");
    EXPECT_EQ(EndHeaderEdit(*sheet, 0, kHeaderName, "t", "####.##"), HeaderEdit::kUnchanged);
}

TEST(EndHeaderEditTest, NewFormatRoundsTheDataAgainAndTheDerivedColumnsFollow) {
    auto sheet = NewSheet();
    Fill(*sheet, 1, {"1.25", "2.5", "", "4.75"});  // row 2 off: the data go on to row 3
    sheet->SetRowActive(2, false);
    sheet->SetRecord(2, {1, 1, 0, 2.0, 0.0});  // 2x
    RecomputeColumn(*sheet, 2);
    ASSERT_EQ(Column(*sheet, 2), (Texts{"2.50", "5.00", "", "9.50", "", ""}));
    // Cleaned to "####", which rounds to whole numbers.
    EXPECT_EQ(EndHeaderEdit(*sheet, 1, kHeaderFormat, "###,#", "####.##"),
              HeaderEdit::kFormatChanged);
    EXPECT_EQ(Column(*sheet, 1), (Texts{"1", "3", "", "5", "", ""}));
    EXPECT_EQ(Column(*sheet, 2), (Texts{"2.00", "6.00", "", "10.00", "", ""}));
}

TEST(SwitchRowOnTest, RefusesWhileAnEmptyCellOfTheRowHasDataBelow) {
    struct Case {
        const char* what;
        Texts column1;
        Texts column3;  // column 2 is 2x of column 3
        std::optional<int> refused_at;
    };
    const Case cases[] = {
        {"no hole", {"1", "2", "3", "4"}, {}, std::nullopt},
        {"hole with data below", {"1", "2", "", "4"}, {}, 1},
        {"empty cell where the data end", {"1", "2", "", ""}, {}, std::nullopt},
        {"two empty rows off above data", {"1", "", "", "4"}, {}, 1},
        {"hole in a derived column", {"1", "2", "3", "4"}, {"1", "2", "", "4"}, 3},
        {"column without data", {}, {}, std::nullopt},
    };
    for (const Case& test : cases) {
        auto sheet = NewSheet();
        Fill(*sheet, 1, test.column1);
        Fill(*sheet, 3, test.column3);
        sheet->SetRecord(2, {1, 3, 0, 2.0, 0.0});
        sheet->SetRowActive(1, false);
        sheet->SetRowActive(2, false);
        RecomputeColumn(*sheet, 2);
        EXPECT_EQ(SwitchRowOn(*sheet, 2), test.refused_at) << test.what;
        EXPECT_EQ(sheet->IsRowActive(2), !test.refused_at.has_value()) << test.what;
    }
}

TEST(DeleteRowTest, RowsMoveUpWithTheirFlagsAndTheLastRowIsOn) {
    auto sheet = NewSheet();
    Fill(*sheet, 1, {"1", "2", "3", "4", "5", "6"});
    Fill(*sheet, 2, {"7", "8"});
    sheet->SetRowActive(3, false);
    sheet->SetRowActive(5, false);
    DeleteRow(*sheet, 1);
    EXPECT_EQ(Column(*sheet, 1), (Texts{"1.00", "3.00", "4.00", "5.00", "6.00", ""}));
    EXPECT_EQ(Column(*sheet, 2), (Texts{"7.00", "", "", "", "", ""}));
    EXPECT_EQ(Flags(*sheet), (std::vector<bool>{true, true, false, true, false, true}));
    DeleteRow(*sheet, 6);  // outside the sheet: nothing
    DeleteRow(*sheet, -1);
    EXPECT_EQ(Column(*sheet, 1), (Texts{"1.00", "3.00", "4.00", "5.00", "6.00", ""}));
}

// f = x² makes every slope exact: the parabola through three points of it has the slope 2x
// and the quotient between two points is x1 + x2. The interpolating polynomial's cell is then
// (x[r-1] + 6 x[r] + x[r+1]) / 4 inside the data and (3 x[r] + its neighbour) / 2 at the ends.
TEST(DeleteRowTest, DerivativesAreComputedAgainWhereTheRowsAroundThemChanged) {
    auto sheet = NewSheet(6, 8);
    Fill(*sheet, 1, {"0", "1", "3", "4", "6", "10"});
    Fill(*sheet, 2, {"0", "1", "9", "16", "36", "100"});
    sheet->SetRecord(3, {203, 1, 2});
    RecomputeColumn(*sheet, 3);
    ASSERT_EQ(Column(*sheet, 3), (Texts{"0.50", "2.25", "5.75", "8.25", "12.50", "18.00", "", ""}));
    DeleteRow(*sheet, 2);  // x = 0, 1, 4, 6, 10
    const Texts moved = Column(*sheet, 3);
    // Every row whose neighbours changed, above the deleted one too: (0 + 1) / 2,
    // (0 + 6 + 4) / 4, (1 + 24 + 6) / 4, (4 + 36 + 10) / 4, (30 + 6) / 2.
    EXPECT_EQ(moved, (Texts{"0.50", "2.50", "7.75", "12.50", "18.00", "", "", ""}));
}

// A derivative column left of its sources is computed from the rows they hold after the
// deletion, not from those they held when it was its turn to move. The midpoints of
// x = 1, 4, 8, 16 are 2.5, 6, 12.
TEST(DeleteRowTest, ADerivativeLeftOfItsSourcesFollowsThem) {
    auto sheet = NewSheet(6, 8);
    Fill(*sheet, 4, {"1", "2", "4", "8", "16"});
    sheet->SetRecord(1, {201, 4, 0});
    RecomputeColumn(*sheet, 1);
    sheet->SetRecord(2, {1, 1, 0, 2.0, 0.0});  // 2 x of the midpoints
    RecomputeColumn(*sheet, 2);
    DeleteRow(*sheet, 1);
    EXPECT_EQ(Column(*sheet, 1), (Texts{"2.50", "6.00", "12.00", "", "", "", "", ""}));
    EXPECT_EQ(Column(*sheet, 2), (Texts{"5.00", "12.00", "24.00", "", "", "", "", ""}));
}

TEST(DeleteRowTest, ComputedCellsKeepEveryDigitWhenTheyMove) {
    auto sheet = NewSheet(6, 6);
    Fill(*sheet, 2, {"1", "3", "7"});
    sheet->SetRecord(1, {2, 2, 0, 1.0, 0.0});  // 1/x
    RecomputeColumn(*sheet, 1);
    DeleteRow(*sheet, 0);
    EXPECT_EQ(sheet->GetValue(1, 0), 1.0 / 3.0);
    EXPECT_EQ(sheet->GetValue(1, 1), 1.0 / 7.0);
}

// Columns of the other codes read only their own row, so they move with it even when their
// sources lie to their right and have not moved yet when they do.
TEST(DeleteRowTest, OtherDerivedColumnsMoveWithTheirRows) {
    auto sheet = NewSheet(6, 6);
    Fill(*sheet, 4, {"1", "2", "3", "4"});
    Fill(*sheet, 5, {"10", "20", "60", "40"});
    sheet->SetRecord(1, {1, 4, 0, 2.0, 1.0});         // 2u + 1
    sheet->SetRecord(2, {101, 4, 5, 1.0, 1.0, 0.5});  // u + v + 0.5
    sheet->SetRecord(3, {103, 5, 4, 1.0, 0.0, 0.0});  // v / u
    for (int c = 1; c <= 3; ++c)
        RecomputeColumn(*sheet, c);
    DeleteRow(*sheet, 1);
    EXPECT_EQ(Column(*sheet, 1), (Texts{"3.00", "7.00", "9.00", "", "", ""}));
    EXPECT_EQ(Column(*sheet, 2), (Texts{"11.50", "63.50", "44.50", "", "", ""}));
    EXPECT_EQ(Column(*sheet, 3), (Texts{"10.00", "20.00", "10.00", "", "", ""}));
}

}  // namespace
}  // namespace mirax
