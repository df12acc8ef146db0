// Column uncertainties: type B of readings, propagation through every derived code against
// finite differences, the row mean, the dialog checks and the texts.
#include "core/sheet/uncertainty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "core/sheet/editing.h"
#include "core/sheet/sorting.h"
#include "core/sheet/transform_dialog_checks.h"
#include "core/sheet/transform_kernels.h"
#include "core/sheet/transform_names.h"
#include "core/sheet/transform_operations.h"
#include "core/sheet/transformations.h"

namespace mirax {
namespace {

std::unique_ptr<TDataSheet> NewSheet(int cols = 31, int rows = 300) {
    TConfig settings;
    settings.colcount = cols;
    settings.rowcount = rows;
    auto sheet = std::make_unique<TDataSheet>(settings);
    for (int c = 1; c < cols; ++c)
        sheet->SetHeader(c, kHeaderFormat, "@");
    return sheet;
}

UncertaintyRule Absolute(double delta, bool standard = false) {
    UncertaintyRule rule;
    rule.kind = UncertaintyKind::kAbsolute;
    rule.delta = delta;
    rule.standard = standard;
    return rule;
}

TEST(InstrumentUncertaintyTest, EachKindGivesItsTypeB) {
    const double root3 = std::sqrt(3.0);
    struct Case {
        UncertaintyKind kind;
        double delta;
        int digits;
        bool standard;
        double reading;
        double resolution;
        double u;
    };
    const Case cases[] = {
        {UncertaintyKind::kAbsolute, 0.01, 0, false, 2.0, 0.01, 0.01 / root3},
        {UncertaintyKind::kAbsolute, 0.01, 0, true, 2.0, 0.01, 0.01},
        {UncertaintyKind::kPercent, 2.0, 0, false, -50.0, 0.1, 1.0 / root3},
        // Class 0.5 % + 3 digits of 12.34 V: 0.0617 + 0.03.
        {UncertaintyKind::kMeterClass, 0.5, 3, false, 12.34, 0.01, 0.0917 / root3},
        {UncertaintyKind::kMeterClass, 0.5, 3, true, 12.34, 0.01, 0.0917},
    };
    for (const Case& c : cases) {
        UncertaintyRule rule;
        rule.kind = c.kind;
        rule.delta = c.delta;
        rule.digits = c.digits;
        rule.standard = c.standard;
        std::optional<double> u = InstrumentUncertainty(rule, c.reading, c.resolution);
        ASSERT_TRUE(u.has_value());
        EXPECT_NEAR(*u, c.u, 1e-12) << static_cast<int>(c.kind);
    }
    EXPECT_FALSE(InstrumentUncertainty(UncertaintyRule(), 1.0, 1.0));
}

TEST(InstrumentUncertaintyTest, TheClassCountsDigitsOfTheReadingsLastPlace) {
    auto sheet = NewSheet();
    UncertaintyRule rule;
    rule.kind = UncertaintyKind::kMeterClass;
    rule.delta = 1.0;
    rule.digits = 2;
    rule.standard = true;
    sheet->SetHeader(1, kHeaderFormat, "###.##");
    sheet->SetText(1, 0, "10");  // shown 10.00: the last place is 0.01
    sheet->SetHeader(2, kHeaderFormat, "@");
    sheet->SetText(2, 0, "10.5");  // as typed: the last place is 0.1
    sheet->SetUncertainty(1, rule);
    sheet->SetUncertainty(2, rule);
    EXPECT_NEAR(CellUncertainty(*sheet, 1, 0), 0.1 + 0.02, 1e-12);
    EXPECT_NEAR(CellUncertainty(*sheet, 2, 0), 0.105 + 0.2, 1e-12);
    EXPECT_TRUE(std::isnan(CellUncertainty(*sheet, 1, 1)));  // an empty cell has none
}

TEST(CellUncertaintyTest, AnotherColumnGivesTheUncertaintyOfEachRow) {
    auto sheet = NewSheet();
    sheet->SetText(1, 0, "5");
    sheet->SetText(1, 1, "6");
    sheet->SetText(2, 0, "0.2");
    UncertaintyRule rule;
    rule.kind = UncertaintyKind::kColumn;
    rule.column = 2;
    SetColumnUncertainty(*sheet, 1, rule);
    EXPECT_DOUBLE_EQ(CellUncertainty(*sheet, 1, 0), 0.2);
    EXPECT_TRUE(std::isnan(CellUncertainty(*sheet, 1, 1)));
    EXPECT_EQ(UncertaintyOriginText(*sheet, 1), "kolumna [2]");

    // A square of column 1 follows an edit of the uncertainty column.
    sheet->SetRecord(3, {3, 1, 0, 1.0, 0.0, 0.0});
    RecomputeColumn(*sheet, 3);
    EXPECT_NEAR(CellUncertainty(*sheet, 3, 0), 2 * 5 * 0.2, 1e-12);
    EndDataEdit(*sheet, 2, 0, "0.5");
    EXPECT_NEAR(CellUncertainty(*sheet, 3, 0), 2 * 5 * 0.5, 1e-12);
}

// sqrt(Σ (∂f/∂x_i · u_i)²) with the partial derivatives by central differences: each source
// cell moved by ±h and the derived column computed again.
struct SourceCell {
    int column;
    int row;
};
double FiniteDifferenceUncertainty(TDataSheet& sheet, int c, int r,
                                   const std::vector<SourceCell>& sources) {
    double sum = 0.0;
    for (const SourceCell& s : sources) {
        const double x = sheet.GetValue(s.column, s.row);
        const double u = CellUncertainty(sheet, s.column, s.row);
        const double h = std::max(std::fabs(x), 1e-300) * 1e-7;
        auto at = [&](double value) {
            sheet.SetValue(s.column, s.row, value);
            ComputeCell(sheet, c, r, false);
            return sheet.GetValue(c, r);
        };
        const double slope = (at(x + h) - at(x - h)) / (2 * h);
        at(x);
        sum += slope * u * slope * u;
    }
    return std::sqrt(sum);
}

TEST(PropagationTest, EveryOneVariableCodeMatchesFiniteDifferencesNearItsEdges) {
    const double half_pi = std::numbers::pi / 2;
    struct Case {
        int code;
        double a;
        double b;
        double x;
    };
    const Case cases[] = {
        {1, 2.5, 1.0, 3.0},     {2, 1.0, 0.0, 1e-3},           {2, -2.0, 1.0, 0.4999},
        {3, 1.0, 0.0, -4.0},    {4, 1.0, 0.0, 1e-6},           {4, 3.0, 1.0, 2.0},
        {5, 1.0, 0.0, 30.0},    {5, 1.0, 0.0, -20.0},          {6, 1.0, 0.0, 1e-4},
        {6, 1.0, 0.0, 1e5},     {7, 1.0, 0.0, half_pi - 1e-3}, {7, 1.0, 0.0, -half_pi + 1e-3},
        {8, 1.0, 0.0, 100.0},   {9, 0.01745327, 0.0, 89.0},    {10, 1.0, 0.0, -0.5},
        {11, 1.0, 0.0, 10.0},   {12, 1.0, 0.0, 3.0},           {13, 1.0, 0.0, 0.999},
        {13, 1.0, 0.0, -0.999}, {13, 0.5, 0.0, 0.1},           {14, 1.0, 0.0, -3.0},
        {15, 1.0, 0.0, 1e-5},   {15, 2.0, 0.0, 50.0},
    };
    for (const Case& c : cases) {
        auto sheet = NewSheet();
        sheet->SetValue(1, 0, c.x);
        // u a thousandth of the distance to the function's edge, so first order holds.
        SetColumnUncertainty(*sheet, 1, Absolute(std::fabs(c.x) * 1e-4, true));
        sheet->SetRecord(2, {c.code, 1, 0, c.a, c.b, 0.0});
        RecomputeColumn(*sheet, 2);
        ASSERT_FALSE(sheet->IsEmpty(2, 0)) << c.code;
        const double u = CellUncertainty(*sheet, 2, 0);
        const double expected = FiniteDifferenceUncertainty(*sheet, 2, 0, {{1, 0}});
        EXPECT_NEAR(u, expected, 1e-5 * expected) << "code " << c.code << " x " << c.x;
    }
}

TEST(PropagationTest, CombinationsAndDerivativesMatchFiniteDifferences) {
    struct Case {
        int code;
        double a, b, cc;
        int row;
        std::vector<SourceCell> sources;
    };
    // x = 1, 2.5, 3.2, 4.9, 7; F = x² + 0.3 with per-row uncertainties.
    const std::vector<Case> cases = {
        {101, 2.0, -3.0, 1.0, 1, {{1, 1}, {2, 1}}},
        {102, 1.5, 0.0, 2.0, 2, {{1, 2}, {2, 2}}},
        {103, 2.0, 0.0, 0.0, 3, {{1, 3}, {2, 3}}},
        {kMidpointCode, 0, 0, 0, 1, {{1, 1}, {1, 2}}},
        {kQuotientCode, 0, 0, 0, 2, {{1, 2}, {1, 3}, {2, 2}, {2, 3}}},
        {kPolynomialCode, 0, 0, 0, 0, {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
        {kPolynomialCode, 0, 0, 0, 2, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}},
        {kPolynomialCode, 0, 0, 0, 4, {{1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {2, 4}}},
    };
    for (const Case& c : cases) {
        auto sheet = NewSheet();
        const double xs[] = {1.0, 2.5, 3.2, 4.9, 7.0};
        for (int r = 0; r < 5; ++r) {
            sheet->SetValue(1, r, xs[r]);
            sheet->SetValue(2, r, xs[r] * xs[r] + 0.3);
            sheet->SetValue(3, r, 0.01 * (r + 1));
        }
        UncertaintyRule per_row;
        per_row.kind = UncertaintyKind::kColumn;
        per_row.column = 3;
        SetColumnUncertainty(*sheet, 1, per_row);
        SetColumnUncertainty(*sheet, 2, Absolute(0.05));
        sheet->SetRecord(4, {c.code, 1, 2, c.a, c.b, c.cc});
        RecomputeColumn(*sheet, 4);
        const double u = CellUncertainty(*sheet, 4, c.row);
        const double expected = FiniteDifferenceUncertainty(*sheet, 4, c.row, c.sources);
        EXPECT_NEAR(u, expected, 1e-5 * expected) << "code " << c.code << " row " << c.row;
    }
}

// A whole column is computed a run of rows at a time; cell by cell must give the same cells,
// row flags, lengths and uncertainties, across run boundaries, holes, failures and rows off.
TEST(PropagationTest, AWholeColumnComputesAsItsCellsOneByOne) {
    constexpr int kRows = 9000;
    struct Case {
        TransformRecord record;
        std::vector<int> mean_sources;
    };
    const Case cases[] = {
        {{6, 1, 0, 1.0, -2.0, 0.0}, {}},   // ln(x - 2): fails below 2
        {{4, 1, 0, 1.0, -3.0, 0.0}, {}},   // sqrt(x - 3): no derivative at 3
        {{103, 1, 2, 1.0, 0.0, 0.5}, {}},  // x / y + 0.5: fails at y = 0
        {{102, 2, 2, 2.0, 0.0, 0.0}, {}},  // 2 y*y
        {{kRowMeanCode, 1, 0, 0, 0, 0}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TDataSheet> sheets[2] = {NewSheet(10, kRows), NewSheet(10, kRows)};
        for (auto& sheet : sheets) {
            for (int r = 0; r < kRows - 10; ++r) {
                if (r % 997 != 5)
                    sheet->SetValue(1, r, (r % 13) * 0.5);
                if (r % 1231 != 7)
                    sheet->SetValue(2, r, (r % 7) - 3.0);
                if (r % 3 == 0)
                    sheet->SetValue(3, r, 1.0 + r * 1e-3);
            }
            // The holes are in rows that are off, so the data run on past them.
            for (int r = 0; r < kRows; ++r) {
                if (r % 997 == 5 || r % 1231 == 7 || r % 2311 == 100)
                    sheet->SetRowActive(r, false);
            }
            SetColumnUncertainty(*sheet, 1, Absolute(0.1));
            UncertaintyRule percent;
            percent.kind = UncertaintyKind::kPercent;
            percent.delta = 2.0;
            SetColumnUncertainty(*sheet, 2, percent);
            sheet->SetMeanSources(5, c.mean_sources);
            sheet->SetRecord(5, c.record);
        }
        RecomputeColumn(*sheets[0], 5);
        // The rows the sources have data for: L(parent1), or the longest L of a mean's sources.
        int rows = sheets[1]->DataLength(c.record.parent1);
        for (int p : c.mean_sources)
            rows = std::max(rows, sheets[1]->DataLength(p));
        for (int r = 0; r < rows; ++r)
            ComputeCell(*sheets[1], 5, r, false);
        for (int r = 0; r < kRows; ++r) {
            ASSERT_EQ(sheets[0]->GetContent(5, r), sheets[1]->GetContent(5, r)) << r;
            ASSERT_EQ(sheets[0]->GetValue(5, r), sheets[1]->GetValue(5, r)) << r;
            ASSERT_EQ(sheets[0]->IsRowActive(r), sheets[1]->IsRowActive(r)) << r;
            const double u0 = CellUncertainty(*sheets[0], 5, r);
            const double u1 = CellUncertainty(*sheets[1], 5, r);
            ASSERT_TRUE(u0 == u1 || (std::isnan(u0) && std::isnan(u1))) << r;
            ASSERT_EQ(CellUncertaintyGap(*sheets[0], 5, r), CellUncertaintyGap(*sheets[1], 5, r))
                << r;
        }
        EXPECT_GT(rows, 8000);
        EXPECT_EQ(sheets[0]->DataLength(5), sheets[1]->DataLength(5));
        EXPECT_EQ(sheets[0]->FilledCount(5), sheets[1]->FilledCount(5));
    }
}

TEST(PropagationTest, AFunctionWithoutADerivativeLeavesTheUncertaintyEmptyAndSaysWhy) {
    auto sheet = NewSheet();
    sheet->SetText(1, 0, "0");
    sheet->SetText(1, 1, "4");
    SetColumnUncertainty(*sheet, 1, Absolute(0.1));
    sheet->SetRecord(2, {4, 1, 0, 1.0, 0.0, 0.0});  // sqrt
    sheet->SetRecord(3, {3, 2, 0, 1.0, 0.0, 0.0});  // and its square
    RecomputeColumn(*sheet, 2);
    RecomputeColumn(*sheet, 3);
    EXPECT_EQ(sheet->GetContent(2, 0), "0");
    EXPECT_TRUE(std::isnan(CellUncertainty(*sheet, 2, 0)));
    EXPECT_EQ(CellUncertaintyGap(*sheet, 2, 0), UncertaintyGap::kNoDerivative);
    EXPECT_NE(UncertaintyGapText(CellUncertaintyGap(*sheet, 2, 0)).find("pochodnej"),
              std::string::npos);
    EXPECT_EQ(CellUncertaintyGap(*sheet, 3, 0), UncertaintyGap::kSourceMissing);
    EXPECT_NEAR(CellUncertainty(*sheet, 2, 1), 0.1 / std::sqrt(3.0) / 4, 1e-12);
    EXPECT_EQ(UncertaintyOriginText(*sheet, 2), "propagowana");
}

TEST(PropagationTest, ASourceWithoutUncertaintyCountsAsExactAndRemovingTheRuleClearsThem) {
    auto sheet = NewSheet();
    sheet->SetText(1, 0, "2");
    sheet->SetText(2, 0, "3");
    sheet->SetRecord(3, {102, 1, 2, 1.0, 0.0, 0.0});  // u*v
    RecomputeColumn(*sheet, 3);
    EXPECT_FALSE(ColumnHasUncertainty(*sheet, 3));
    SetColumnUncertainty(*sheet, 1, Absolute(0.3, true));
    EXPECT_NEAR(CellUncertainty(*sheet, 3, 0), 3 * 0.3, 1e-12);
    SetColumnUncertainty(*sheet, 1, UncertaintyRule());
    EXPECT_FALSE(sheet->HasStoredUncertainties(3));
    EXPECT_TRUE(std::isnan(CellUncertainty(*sheet, 3, 0)));
}

TEST(PropagationTest, TheSameColumnAsBothSourcesIsOneSource) {
    auto sheet = NewSheet();
    sheet->SetText(1, 0, "3");
    SetColumnUncertainty(*sheet, 1, Absolute(0.1, true));
    sheet->SetRecord(2, {102, 1, 1, 1.0, 0.0, 0.0});  // x*x
    RecomputeColumn(*sheet, 2);
    EXPECT_NEAR(CellUncertainty(*sheet, 2, 0), 2 * 3 * 0.1, 1e-12);
}

// Five periods of a pendulum per length, read with a stopwatch of Δ = 0.01 s.
void FillPendulum(TDataSheet& sheet) {
    const char* readings[2][5] = {{"2.01", "2.03", "1.99", "2.02", "2.00"},
                                  {"2.84", "2.83", "2.85", "2.84", "2.84"}};
    for (int c = 1; c <= 5; ++c) {
        sheet.SetHeader(c, kHeaderFormat, "#.##");
        sheet.SetHeader(c, kHeaderName, "T" + std::to_string(c));
        for (int r = 0; r < 2; ++r)
            sheet.SetText(c, r, readings[r][c - 1]);
        SetColumnUncertainty(sheet, c, Absolute(0.01));
    }
}

TEST(RowMeanTest, ThePendulumWorkedByHand) {
    auto sheet = NewSheet();
    FillPendulum(*sheet);
    RowMeanRequest request{{5, 1, 2, 3, 4, 3}, "T", "s"};
    EXPECT_TRUE(CheckRowMeanFields(request).empty());
    const TransformTargets targets = FindTransformTarget(*sheet);
    ASSERT_EQ(targets.first, 6);
    CreateRowMean(*sheet, targets, request, "####.##");
    EXPECT_EQ(sheet->MeanSources(6), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(sheet->Header(6, kHeaderTitle), "[6] = średnia([1], [2], [3], [4], [5])");
    // The readings' Δ joins the scatter: the mean's u is of both types.
    EXPECT_EQ(UncertaintyOriginText(*sheet, 6), "typ A i B (średnia wierszowa)");
    EXPECT_EQ(UncertaintyKindWord(*sheet, 6), "typ A i B");
    // Row 0: mean 2.010, deviations 0, .02, -.02, .01, -.01: s² = 0.001/4, u_A = s/√5 =
    // 0.0070711; u_B = 0.01/√3 = 0.0057735; u_c = √(5e-5 + 3.3333e-5) = 0.0091287.
    EXPECT_NEAR(sheet->GetValue(6, 0), 2.01, 1e-12);
    EXPECT_NEAR(CellUncertainty(*sheet, 6, 0), 0.0091287, 1e-7);
    // Row 1: mean 2.840, s² = 0.0002/4: u_A = 0.0031623, u_c = √(1e-5 + 3.3333e-5) = 0.0065828.
    EXPECT_NEAR(CellUncertainty(*sheet, 6, 1), 0.0065828, 1e-7);

    // T² = 4.0401 with u = 2 T u(T) = 0.0366973; then an edit of one reading follows the chain.
    sheet->SetRecord(7, {3, 6, 0, 1.0, 0.0, 0.0});
    sheet->SetHeader(7, kHeaderTitle, HeaderText(*sheet, 7));
    RecomputeColumn(*sheet, 7);
    EXPECT_NEAR(CellUncertainty(*sheet, 7, 0), 2 * 2.01 * 0.0091287, 1e-6);
    EndDataEdit(*sheet, 1, 0, "2.00");  // readings 2.00 2.03 1.99 2.02 2.00: mean 2.008
    EXPECT_NEAR(sheet->GetValue(6, 0), 2.008, 1e-12);
    // Σd² = 0.00008*... computed here: deviations -0.008, 0.022, -0.018, 0.012, -0.008.
    const double squares = 0.008 * 0.008 * 2 + 0.022 * 0.022 + 0.018 * 0.018 + 0.012 * 0.012;
    const double u_c = std::sqrt(squares / 4 / 5 + 0.01 * 0.01 / 3);
    EXPECT_NEAR(CellUncertainty(*sheet, 6, 0), u_c, 1e-12);
    EXPECT_NEAR(CellUncertainty(*sheet, 7, 0), 2 * 2.008 * u_c, 1e-12);
}

TEST(RowMeanTest, EmptyCellsAreLeftOutAndOneReadingHasNoTypeA) {
    auto sheet = NewSheet();
    sheet->SetText(1, 0, "4");
    sheet->SetText(3, 0, "6");
    sheet->SetText(1, 1, "5");
    RowMeanRequest request{{1, 2, 3}, "m", ""};
    CreateRowMean(*sheet, {4, 0, ""}, request, "@");
    EXPECT_DOUBLE_EQ(sheet->GetValue(4, 0), 5.0);
    EXPECT_NEAR(CellUncertainty(*sheet, 4, 0), 1.0, 1e-12);  // s = √2, u_A = s/√2
    EXPECT_DOUBLE_EQ(sheet->GetValue(4, 1), 5.0);
    EXPECT_EQ(CellUncertaintyGap(*sheet, 4, 1), UncertaintyGap::kSingleReading);
    EXPECT_TRUE(sheet->IsEmpty(4, 2));
    EXPECT_EQ(UncertaintyOriginText(*sheet, 4), "typ A (średnia wierszowa)");  // readings bare
    // With a type B the one reading keeps it.
    SetColumnUncertainty(*sheet, 1, Absolute(0.3, true));
    EXPECT_NEAR(CellUncertainty(*sheet, 4, 1), 0.3, 1e-12);
}

TEST(RowMeanTest, ClearingASourceClearsTheMean) {
    auto sheet = NewSheet();
    FillPendulum(*sheet);
    CreateRowMean(*sheet, {6, 0, ""}, {{1, 2}, "T", "s"}, "@");
    ClearColumnCascade(*sheet, 2, "@");
    EXPECT_FALSE(sheet->HasData(6));
    EXPECT_TRUE(sheet->MeanSources(6).empty());
    EXPECT_FALSE(sheet->HasStoredUncertainties(6));
}

TEST(RowMeanTest, DeletingARowMovesTheUncertaintiesWithTheValues) {
    auto sheet = NewSheet();
    FillPendulum(*sheet);
    CreateRowMean(*sheet, {6, 0, ""}, {{1, 2, 3, 4, 5}, "T", "s"}, "@");
    const double u1 = CellUncertainty(*sheet, 6, 1);
    DeleteRow(*sheet, 0);
    EXPECT_DOUBLE_EQ(CellUncertainty(*sheet, 6, 0), u1);
    EXPECT_TRUE(std::isnan(CellUncertainty(*sheet, 6, 1)));
}

TEST(RowMeanTest, SortingCarriesEverySourceOfTheMeanAlong) {
    auto sheet = NewSheet();
    const double keys[] = {3, 1, 2};
    const double a[] = {30, 10, 20};
    const double b[] = {36, 12, 24};
    for (int r = 0; r < 3; ++r) {
        sheet->SetValue(1, r, keys[r]);
        sheet->SetValue(2, r, a[r]);
        sheet->SetValue(3, r, b[r]);
    }
    CreateRowMean(*sheet, {4, 0, ""}, {{2, 3}, "m", ""}, "@");
    SortColumns(*sheet, 1, {2, 3});
    for (int r = 0; r < 3; ++r) {
        EXPECT_DOUBLE_EQ(sheet->GetValue(4, r), (r + 1) * 11.0) << r;
        EXPECT_NEAR(CellUncertainty(*sheet, 4, r), (r + 1) * 1.0, 1e-12) << r;  // s/√2 = |a-b|/2
    }
}

TEST(RowMeanTest, UndoTakesBackAnUncertaintyAndARowMeanWithTheirPropagatedValues) {
    auto sheet = NewSheet();
    FillPendulum(*sheet);
    CreateRowMean(*sheet, {6, 0, ""}, {{1, 2, 3, 4, 5}, "T", "s"}, "@");
    const double with_b = CellUncertainty(*sheet, 6, 0);
    SetColumnUncertainty(*sheet, 1, Absolute(0.5, true));
    const double larger = CellUncertainty(*sheet, 6, 0);
    EXPECT_GT(larger, with_b);

    ASSERT_TRUE(sheet->History().Undo());
    EXPECT_EQ(sheet->Uncertainty(1), Absolute(0.01));
    EXPECT_DOUBLE_EQ(CellUncertainty(*sheet, 6, 0), with_b);
    ASSERT_TRUE(sheet->History().Undo());
    EXPECT_FALSE(sheet->HasData(6));
    EXPECT_TRUE(sheet->MeanSources(6).empty());
    EXPECT_FALSE(sheet->HasStoredUncertainties(6));
    ASSERT_TRUE(sheet->History().Redo());
    EXPECT_EQ(sheet->MeanSources(6).size(), 5u);
    EXPECT_DOUBLE_EQ(CellUncertainty(*sheet, 6, 0), with_b);
    ASSERT_TRUE(sheet->History().Redo());
    EXPECT_DOUBLE_EQ(CellUncertainty(*sheet, 6, 0), larger);
}

TEST(UncertaintyChecksTest, BadInputGetsAPolishMessage) {
    struct Case {
        const char* text;
        bool refused;
    };
    const Case accuracies[] = {{"0.01", false}, {"0,5", false}, {" 2e-3 ", false}, {"0", false},
                               {"-0.01", true}, {"abc", true},  {"", true},        {"0.01s", true},
                               {"1.2.3", true}, {"-", true}};
    for (const Case& c : accuracies)
        EXPECT_EQ(CheckAccuracyText(c.text).has_value(), c.refused) << c.text;
    EXPECT_NE(CheckAccuracyText("-1")->find("ujemna"), std::string::npos);
    EXPECT_TRUE(CheckClassDigitsText("2") == std::nullopt);
    EXPECT_TRUE(CheckClassDigitsText("1.5").has_value());
    EXPECT_TRUE(CheckClassDigitsText("-1").has_value());

    auto sheet = NewSheet();
    sheet->SetText(1, 0, "1");
    sheet->SetText(2, 0, "1");
    sheet->SetRecord(3, {1, 1, 0, 1.0, 0.0, 0.0});
    RecomputeColumn(*sheet, 3);
    sheet->SetRecord(4, {2, 3, 0, 1.0, 0.0, 0.0});
    RecomputeColumn(*sheet, 4);
    EXPECT_TRUE(CheckUncertaintyColumn(*sheet, 1, 1).has_value());
    EXPECT_TRUE(CheckUncertaintyColumn(*sheet, 1, 4).has_value());  // derived from 1 via 3
    EXPECT_TRUE(CheckUncertaintyColumn(*sheet, 1, 5).has_value());  // no data
    EXPECT_FALSE(CheckUncertaintyColumn(*sheet, 1, 2).has_value());
    EXPECT_TRUE(CheckColumnTakesUncertainty(*sheet, 3).has_value());
    EXPECT_FALSE(CheckColumnTakesUncertainty(*sheet, 1).has_value());

    const std::vector<FieldIssue> one = CheckRowMeanFields({{2, 2}, "T", "s"});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NE(one[0].text.find("co najmniej dwóch"), std::string::npos);
}

TEST(UncertaintyChecksTest, ALatticeOfChainedColumnsIsWalkedOnceNotAlongEveryPath) {
    // Column k = [k-1] + [k-2]: the paths back to column 1 grow as Fibonacci numbers.
    auto sheet = NewSheet(301, 10);
    sheet->SetText(1, 0, "1");
    sheet->SetText(2, 0, "1");
    for (int k = 3; k < 301; ++k)
        sheet->SetRecord(k, {101, k - 1, k - 2, 1.0, 1.0, 0.0});
    EXPECT_FALSE(ColumnHasUncertainty(*sheet, 300));
    EXPECT_TRUE(CheckUncertaintyColumn(*sheet, 1, 300).has_value());
    SetColumnUncertainty(*sheet, 1, Absolute(0.1));
    EXPECT_TRUE(ColumnHasUncertainty(*sheet, 300));
}

TEST(UncertaintyChecksTest, TheCommandLineAccuracyIsAnAbsoluteValueOrAPercentage) {
    std::string error;
    std::optional<UncertaintyRule> rule = ParseAccuracy("0.02", error);
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->kind, UncertaintyKind::kAbsolute);
    EXPECT_DOUBLE_EQ(rule->delta, 0.02);
    rule = ParseAccuracy("1.5%", error);
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->kind, UncertaintyKind::kPercent);
    EXPECT_DOUBLE_EQ(rule->delta, 1.5);
    EXPECT_FALSE(ParseAccuracy("-3%", error));
    EXPECT_FALSE(error.empty());
}

TEST(UncertaintyTextsTest, TheOriginSaysHowTheUncertaintyWasObtained) {
    auto sheet = NewSheet();
    UncertaintyRule rule;
    rule.kind = UncertaintyKind::kMeterClass;
    rule.delta = 0.5;
    rule.digits = 2;
    sheet->SetUncertainty(1, rule);
    EXPECT_EQ(UncertaintyOriginText(*sheet, 1), "klasa 0.5 % + 2 cyfry (u = Δ/√3)");
    EXPECT_EQ(UncertaintyKindWord(*sheet, 1), "klasa");
    sheet->SetUncertainty(1, Absolute(0.01, true));
    EXPECT_EQ(UncertaintyOriginText(*sheet, 1), "Δ = 0.01 (u = Δ)");
    EXPECT_EQ(UncertaintyOriginText(*sheet, 2), "");
    EXPECT_EQ(UncertaintyKindWord(*sheet, 2), "brak");
}

}  // namespace
}  // namespace mirax
