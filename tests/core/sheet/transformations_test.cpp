// Derived columns: header formulas, cell computation, propagation of edits, cascade clearing.
#include "core/sheet/transformations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/error.h"
#include "test_sheets.h"

namespace mirax {
namespace {

std::unique_ptr<TDataSheet> NewSheet(int cols = 31, int rows = 300) {
    return testing::NumberedSheet(cols, rows, "####.##");
}

void Fill(TDataSheet& sheet, int c, const std::vector<const char*>& texts) {
    for (std::size_t r = 0; r < texts.size(); ++r)
        sheet.SetText(c, static_cast<int>(r), texts[r]);
}

void Derive(TDataSheet& sheet, int c, int code, int p1, int p2 = 0, double a = 1.0, double b = 0.0,
            double cc = 0.0) {
    sheet.SetRecord(c, {code, p1, p2, a, b, cc});
}

void ComputeRows(TDataSheet& sheet, int c, int rows) {
    for (int r = 0; r < rows; ++r)
        ComputeCell(sheet, c, r, false);
}

std::vector<std::string> Column(const TDataSheet& sheet, int c, int rows) {
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r)
        out.push_back(sheet.GetContent(c, r));
    return out;
}

// Records which cells were written and which widths were asked to be fitted.
class Recorder : public SheetObserver {
  public:
    void CellChanged(int column, int row) override { cells.insert({column, row}); }
    void FitColumnWidthRequested(int column) override { fits.push_back(column); }
    std::set<int> RowsOf(int column) const {
        std::set<int> rows;
        for (auto [c, r] : cells) {
            if (c == column)
                rows.insert(r);
        }
        return rows;
    }
    std::set<std::pair<int, int>> cells;
    std::vector<int> fits;
};

struct HeaderCase {
    int column, code, p1, p2;
    const char* text;
};

constexpr HeaderCase kHeaderCases[] = {
    {5, 0, 0, 0, "5"},
    {5, 1, 3, 0, "[5] = A*[3] + B"},
    {5, 5, 3, 0, "[5] = eXp(A*[3] + B)"},
    {5, 2, 3, 0, "[5] = 1/(A*[3] + B)"},
    {12, 15, 10, 0, "[12] = log10(A*[10] + B)"},
    {7, 101, 3, 4, "[7] = A*[3] + B*[4] + C"},
    {7, 102, 3, 4, "[7] = A*[3]*[4] + C"},
    {7, 103, 13, 4, "[7] = A*[13]/[4] + C"},
    {6, 201, 2, 0, "[6] = <[2]>"},
    {6, 202, 2, 3, "[6] = d[3]/d[2]"},
    {6, 203, 2, 3, "[6] = d[3]/d[2]"},
    {6, 16, 2, 0, "[6] = ?"},
    {6, 104, 2, 3, "[6] = ?"},
    {6, -4, 2, 3, "[6] = ?"},
};

TEST(TransformationsTest, HeaderTextNamesTheColumnAndItsSources) {
    auto sheet = NewSheet();
    for (const HeaderCase& tc : kHeaderCases) {
        Derive(*sheet, tc.column, tc.code, tc.p1, tc.p2);
        EXPECT_EQ(HeaderText(*sheet, tc.column), tc.text) << tc.code;
    }
    EXPECT_THROW(HeaderText(*sheet, 31), Error);
}

TEST(TransformationsTest, LogarithmOutsideItsDomainEmptiesAndSwitchesRowsOff) {
    auto sheet = NewSheet();
    Fill(*sheet, 1, {"2", "1", "0", "-1", "5"});
    sheet->SetRowActive(4, false);
    Derive(*sheet, 2, 6, 1);
    ComputeRows(*sheet, 2, 4);
    EXPECT_EQ(Column(*sheet, 2, 4), (std::vector<std::string>{"0.69", "0.00", "", ""}));
    EXPECT_TRUE(sheet->IsRowActive(0));
    EXPECT_TRUE(sheet->IsRowActive(1));
    EXPECT_FALSE(sheet->IsRowActive(2));
    EXPECT_FALSE(sheet->IsRowActive(3));
    EXPECT_EQ(sheet->GetValue(2, 0), std::log(2.0));  // shown rounded, stored in full
}

TEST(TransformationsTest, ComputedCellsKeepEveryDigitUnderAnyFormat) {
    auto sheet = NewSheet();
    sheet->SetHeader(1, kHeaderFormat, "#.###");
    Fill(*sheet, 1, {"1.2694", "2.0061"});  // typed: rounded to the column's decimals
    EXPECT_EQ(sheet->GetValue(1, 0), 1.269);
    Derive(*sheet, 2, 3, 1);               // T^2
    Derive(*sheet, 3, 1, 2, 0, 2.0, 0.0);  // 2 T^2, from the computed column
    ComputeRows(*sheet, 2, 2);
    ComputeRows(*sheet, 3, 2);
    EXPECT_EQ(Column(*sheet, 2, 2), (std::vector<std::string>{"1.61", "4.02"}));
    EXPECT_EQ(sheet->GetValue(2, 0), 1.269 * 1.269);
    EXPECT_EQ(sheet->GetValue(3, 1), 2.0 * (2.006 * 2.006));
    // A new format changes what is shown, not what is stored.
    sheet->SetHeader(2, kHeaderFormat, "#.#");
    sheet->ReapplyFormat(2, 0);
    EXPECT_EQ(sheet->GetContent(2, 0), "1.6");
    EXPECT_EQ(sheet->GetValue(2, 0), 1.269 * 1.269);
}

TEST(TransformationsTest, ReciprocalOfZeroFailsOnlyThatRow) {
    auto sheet = NewSheet();
    Fill(*sheet, 1, {"4", "0", "-2"});
    Derive(*sheet, 2, 2, 1);
    ComputeRows(*sheet, 2, 3);
    EXPECT_EQ(Column(*sheet, 2, 3), (std::vector<std::string>{"0.25", "", "-0.50"}));
    EXPECT_FALSE(sheet->IsRowActive(1));
    EXPECT_TRUE(sheet->IsRowActive(2));
}

TEST(TransformationsTest, CombinationWithShorterVLeavesEmptyActiveRows) {
    auto sheet = NewSheet();
    Fill(*sheet, 1, {"1", "2", "3", "4"});
    Fill(*sheet, 2, {"10", "20"});
    Derive(*sheet, 3, 101, 1, 2, 1.0, 1.0, 0.5);
    ComputeRows(*sheet, 3, sheet->DataLength(1));
    EXPECT_EQ(Column(*sheet, 3, 4), (std::vector<std::string>{"11.50", "22.50", "", ""}));
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(sheet->IsRowActive(r)) << r;
}

TEST(TransformationsTest, CodeZeroReappliesTheFormat) {
    auto sheet = NewSheet();
    Fill(*sheet, 1, {"3.14159", ""});
    sheet->SetHeader(1, kHeaderFormat, "###.#");
    ComputeCell(*sheet, 1, 0, false);
    ComputeCell(*sheet, 1, 1, false);
    EXPECT_EQ(sheet->GetContent(1, 0), "3.1");
    EXPECT_DOUBLE_EQ(sheet->GetValue(1, 0), 3.1);
    EXPECT_EQ(sheet->GetContent(1, 1), "");
}

class DerivativeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Fill(*sheet, 1, {"1", "2", "3", "4"});
        Fill(*sheet, 2, {"1", "4", "9", "16"});
        Derive(*sheet, 3, 201, 1);
        Derive(*sheet, 4, 202, 1, 2);
        Derive(*sheet, 5, 203, 1, 2);
        for (int c = 3; c <= 5; ++c)
            ComputeRows(*sheet, c, sheet->DataLength(1));
    }
    std::unique_ptr<TDataSheet> sheet = NewSheet();
};

TEST_F(DerivativeTest, DifferenceQuotientHasOneRowFewer) {
    EXPECT_EQ(Column(*sheet, 3, 4), (std::vector<std::string>{"1.50", "2.50", "3.50", ""}));
    EXPECT_EQ(Column(*sheet, 4, 4), (std::vector<std::string>{"3.00", "5.00", "7.00", ""}));
    EXPECT_EQ(sheet->DataLength(3), 3);
    EXPECT_TRUE(sheet->IsRowActive(3));
}

TEST_F(DerivativeTest, InterpolatingPolynomialBlendsSlopesAndQuotients) {
    EXPECT_EQ(Column(*sheet, 5, 5), (std::vector<std::string>{"2.50", "4.00", "6.00", "7.50", ""}));
}

TEST_F(DerivativeTest, EditingFRecomputesOnlyTheRowsThatReadIt) {
    Recorder recorder;
    sheet->SetObserver(&recorder);
    sheet->SetText(2, 2, "10");
    PropagateChange(*sheet, 2, 2, true);
    EXPECT_EQ(recorder.RowsOf(3), (std::set<int>{}));
    EXPECT_EQ(recorder.RowsOf(4), (std::set<int>{1, 2}));
    EXPECT_EQ(recorder.RowsOf(5), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(recorder.fits, (std::vector<int>{4, 5}));
    // F = 1, 4, 10, 16: quotients 3, 6, 6.
    EXPECT_EQ(Column(*sheet, 4, 3), (std::vector<std::string>{"3.00", "6.00", "6.00"}));
    EXPECT_EQ(sheet->GetContent(5, 4), "");
    sheet->SetObserver(nullptr);
}

TEST_F(DerivativeTest, AppendingDataExtendsTheDerivatives) {
    sheet->SetText(1, 4, "5");
    PropagateChange(*sheet, 1, 4, false);
    sheet->SetText(2, 4, "25");
    PropagateChange(*sheet, 2, 4, false);
    EXPECT_EQ(Column(*sheet, 3, 5), (std::vector<std::string>{"1.50", "2.50", "3.50", "4.50", ""}));
    EXPECT_EQ(Column(*sheet, 5, 5),
              (std::vector<std::string>{"2.50", "4.00", "6.00", "8.00", "9.50"}));
}

TEST_F(DerivativeTest, EqualArgumentsFailTheRowsThatUseThem) {
    sheet->SetText(1, 1, "1");  // x = 1, 1, 3, 4
    PropagateChange(*sheet, 1, 1, false);
    EXPECT_EQ(sheet->GetContent(4, 0), "");
    EXPECT_FALSE(sheet->IsRowActive(0));
    EXPECT_EQ(sheet->GetContent(4, 1), "2.50");  // (9 - 4) / (3 - 1)
}

TEST(TransformationsTest, ChainFollowsAnEditAndEmptySourcesEmptyWithoutSwitchingOff) {
    auto sheet = NewSheet();
    Fill(*sheet, 1, {"1", "2", "3"});
    Derive(*sheet, 2, 1, 1, 0, 2.0, 1.0);  // 2x + 1
    Derive(*sheet, 3, 3, 2);               // ^2
    Derive(*sheet, 4, 101, 3, 1, 1.0, 1.0, 0.0);
    for (int c = 2; c <= 4; ++c)
        ComputeRows(*sheet, c, 3);
    sheet->SetText(1, 1, "4");
    PropagateChange(*sheet, 1, 1, false);
    EXPECT_EQ(sheet->GetContent(2, 1), "9.00");
    EXPECT_EQ(sheet->GetContent(3, 1), "81.00");
    EXPECT_EQ(sheet->GetContent(4, 1), "85.00");
    sheet->SetText(1, 2, "");
    PropagateChange(*sheet, 1, 2, false);
    for (int c = 2; c <= 4; ++c)
        EXPECT_EQ(sheet->GetContent(c, 2), "") << c;
    EXPECT_TRUE(sheet->IsRowActive(2));
}

TEST(TransformationsTest, DerivedColumnLeftOfItsSourceStillFollows) {
    auto sheet = NewSheet();
    Fill(*sheet, 3, {"1", "2"});
    Derive(*sheet, 5, 1, 3, 0, 10.0, 0.0);
    Derive(*sheet, 1, 101, 3, 5, 1.0, 1.0, 0.0);  // reads both 3 and 5
    ComputeRows(*sheet, 5, 2);
    ComputeRows(*sheet, 1, 2);
    sheet->SetText(3, 0, "7");
    PropagateChange(*sheet, 3, 0, false);
    EXPECT_EQ(sheet->GetContent(1, 0), "77.00");
}

TEST(TransformationsTest, DamagedLinksDoNotHangOrCrash) {
    auto sheet = NewSheet();
    Fill(*sheet, 1, {"1", "2", "3"});
    Derive(*sheet, 2, 1, 3);  // 2 and 3 read each other
    Derive(*sheet, 3, 1, 2);
    Derive(*sheet, 4, 1, 4);  // reads itself
    Derive(*sheet, 5, 1, 99);
    Fill(*sheet, 2, {"5"});
    PropagateChange(*sheet, 2, 0, false);
    PropagateChange(*sheet, 4, 0, false);
    EXPECT_EQ(sheet->GetContent(3, 0), "5.00");
    ClearColumnCascade(*sheet, 2, "####.##");
    EXPECT_EQ(sheet->Record(2).code, 0);
    EXPECT_EQ(sheet->Record(3).code, 0);
    EXPECT_EQ(sheet->Record(4).code, 1);
}

TEST(TransformationsTest, LongChainOfDerivativesStaysLinear) {
    auto sheet = NewSheet(61, 50);
    for (int r = 0; r < 50; ++r) {
        sheet->SetValue(1, r, r);
        sheet->SetValue(2, r, r * r);
    }
    for (int c = 3; c < 61; ++c) {
        Derive(*sheet, c, 203, 1, c - 1);
        ComputeRows(*sheet, c, 50);
    }
    sheet->SetText(2, 25, "1");
    PropagateChange(*sheet, 2, 25, false);  // finishes at once rather than after 5^58 visits
    EXPECT_EQ(sheet->GetContent(3, 30), "60.00");
    EXPECT_NE(sheet->GetContent(60, 25), "");
}

TEST(TransformationsTest, CascadeClearsEveryDescendantAndResetsHeaders) {
    auto sheet = NewSheet();
    Fill(*sheet, 1, {"1", "2"});
    Fill(*sheet, 6, {"8", "9"});
    Derive(*sheet, 2, 1, 1);
    Derive(*sheet, 3, 9, 2);
    Derive(*sheet, 4, 101, 6, 3);
    for (int c = 2; c <= 4; ++c) {
        ComputeRows(*sheet, c, 2);
        sheet->SetHeader(c, kHeaderTitle, HeaderText(*sheet, c));
        sheet->SetHeader(c, kHeaderName, "n");
        sheet->SetHeader(c, kHeaderUnit, "u");
        sheet->SetHeader(c, kHeaderFormat, "#.###");
    }
    Recorder recorder;
    sheet->SetObserver(&recorder);
    ClearColumnCascade(*sheet, 2, "###.#");
    for (int c = 2; c <= 4; ++c) {
        EXPECT_FALSE(sheet->HasData(c)) << c;
        EXPECT_EQ(sheet->Record(c).code, 0);
        EXPECT_EQ(sheet->Header(c, kHeaderTitle), std::to_string(c));
        EXPECT_EQ(sheet->Name(c), "");
        EXPECT_EQ(sheet->Unit(c), "");
        EXPECT_EQ(sheet->Format(c), "###.#");
    }
    EXPECT_TRUE(sheet->HasData(1));
    EXPECT_TRUE(sheet->HasData(6));
    EXPECT_EQ(recorder.fits, (std::vector<int>{4, 3, 2}));
    ClearColumnCascade(*sheet, 0, "###.#");
    ClearColumnCascade(*sheet, 31, "###.#");
    sheet->SetObserver(nullptr);
}

TEST(TransformationsTest, RefitOnlyAfterAWrittenValue) {
    auto sheet = NewSheet();
    Fill(*sheet, 1, {"1", "0"});
    Derive(*sheet, 2, 6, 1);
    Recorder recorder;
    sheet->SetObserver(&recorder);
    ComputeCell(*sheet, 2, 0, true);
    ComputeCell(*sheet, 2, 1, true);  // fails
    ComputeCell(*sheet, 2, 2, true);  // empty source
    EXPECT_EQ(recorder.fits, (std::vector<int>{2}));
    sheet->SetObserver(nullptr);
}

TEST(TransformationsTest, UnknownCodesFailAndOtherCodesDoNothing) {
    auto sheet = NewSheet();
    Fill(*sheet, 1, {"1", "1"});
    Derive(*sheet, 2, 50, 1);
    ComputeCell(*sheet, 2, 0, false);
    EXPECT_FALSE(sheet->IsRowActive(0));
    Derive(*sheet, 3, 150, 1, 1);
    ComputeCell(*sheet, 3, 1, false);
    EXPECT_FALSE(sheet->IsRowActive(1));
    Derive(*sheet, 4, 300, 1);
    Fill(*sheet, 4, {"7"});
    ComputeCell(*sheet, 4, 0, false);
    EXPECT_EQ(sheet->GetContent(4, 0), "7.00");
    Derive(*sheet, 5, 1, 0);  // a source outside the data columns is the sheet's error
    EXPECT_THROW(ComputeCell(*sheet, 5, 0, false), Error);
}

}  // namespace
}  // namespace mirax
