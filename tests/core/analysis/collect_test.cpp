#include "core/analysis/collect.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/sheet/uncertainty.h"

namespace mirax {
namespace {

class CollectTest : public ::testing::Test {
  protected:
    CollectTest() : sheet_(Settings()) {
        for (int r = 0; r < 10; ++r)
            sheet_.SetText(1, r, std::to_string(r + 1));
        for (int r = 0; r < 7; ++r)
            sheet_.SetText(2, r, std::to_string(10 * (r + 1)));
        sheet_.SetHeader(1, kHeaderName, "t");
        sheet_.SetHeader(1, kHeaderUnit, "s");
        sheet_.SetHeader(1, kHeaderFormat, "###.#");
        sheet_.SetHeader(2, kHeaderName, "h");
        sheet_.SetHeader(2, kHeaderUnit, "m");
        sheet_.SetHeader(2, kHeaderFormat, "####");
    }

    static TConfig Settings() {
        TConfig settings;
        settings.colcount = 5;
        settings.rowcount = 20;
        return settings;
    }

    TDataSheet sheet_;
};

TEST_F(CollectTest, ColumnTakesActiveRowsInRowOrder) {
    sheet_.SetRowActive(3, false);
    sheet_.SetRowActive(5, false);
    const auto data = CollectColumn(sheet_, 1, HistogramTitle("Dane 1", 1));
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->values, (std::vector<double>{1, 2, 3, 5, 7, 8, 9, 10}));
    EXPECT_EQ(data->title, "Dane 1.Histogram 1");
    EXPECT_EQ(data->name, "t");
    EXPECT_EQ(data->unit, "s");
    EXPECT_EQ(data->format, "###.#");
    EXPECT_FALSE(data->type_b.has_value());
    EXPECT_EQ(data->type_b_origin, "");

    // An instrument accuracy comes along as the readings' type B, with its origin.
    SetColumnUncertainty(sheet_, 1, UncertaintyRule{UncertaintyKind::kAbsolute, 0.3});
    const auto with_b = CollectColumn(sheet_, 1, "h");
    ASSERT_TRUE(with_b.has_value());
    ASSERT_TRUE(with_b->type_b.has_value());
    EXPECT_NEAR(*with_b->type_b, 0.3 / std::sqrt(3.0), 1e-15);
    EXPECT_EQ(with_b->type_b_origin, UncertaintyOriginText(sheet_, 1));
}

TEST_F(CollectTest, ColumnWithoutDataGivesNothing) {
    EXPECT_FALSE(CollectColumn(sheet_, 0, "x").has_value());
    EXPECT_FALSE(CollectColumn(sheet_, 3, "x").has_value());
    EXPECT_FALSE(CollectColumn(sheet_, 99, "x").has_value());
}

TEST_F(CollectTest, DifferentLengthsQuestionNamesTheLongerVariable) {
    EXPECT_EQ(DifferentLengthsQuestion(10, 7, "t", "h"),
              "Wybrane dwie zmienne mają różną ilość zmierzonych wartości! Czy, pomimo tego, "
              "chcesz kontynuować? [Jeżeli odpowiesz \"Tak\", to zostanie pominięte 3 ostatnich "
              "wartości zmiennej \"t\"].");
    EXPECT_NE(DifferentLengthsQuestion(7, 10, "t", "h")
                  .find("pominięte 3 ostatnich wartości "
                        "zmiennej \"h\"]."),
              std::string::npos);
}

TEST(ClearedColumnsTextTest, NamesOneOrTwoColumnsInTheirNumber) {
    EXPECT_EQ(EmptyFirstRowText({"t"}),
              "Kolumna \"t\" ma pusty pierwszy wiersz, więc jej dane się w nim kończą: to okno "
              "nie ma już danych.");
    EXPECT_EQ(EmptyFirstRowText({"t", "h"}).rfind("Kolumny \"t\" i \"h\" mają puste", 0), 0u);
    EXPECT_EQ(ClearedColumnsText({"t"}),
              "Kolumna \"t\" została wyczyszczona w arkuszu: to okno nie ma już danych.");
    EXPECT_EQ(ClearedColumnsText({"t", "h"}),
              "Kolumny \"t\" i \"h\" zostały wyczyszczone w arkuszu: to okno nie ma już danych.");
}

TEST_F(CollectTest, PairsStopAtTheShorterColumnAndSkipRowsThatAreOff) {
    auto data = CollectPairs(sheet_, 1, 2, GraphTitle("Dane 1", 2));
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->Count(), 7);
    EXPECT_EQ(data->title, "Dane 1.Wykres 2");
    EXPECT_EQ(data->x_name, "t");
    EXPECT_EQ(data->x_unit, "s");
    EXPECT_EQ(data->x_format, "###.#");
    EXPECT_EQ(data->y_name, "h");
    EXPECT_EQ(data->y_unit, "m");
    EXPECT_EQ(data->y_format, "####");
    EXPECT_EQ(data->y.back(), 70);

    sheet_.SetRowActive(1, false);
    data = CollectPairs(sheet_, 1, 2, "x");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->x, (std::vector<double>{1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(data->y, (std::vector<double>{10, 30, 40, 50, 60, 70}));
    EXPECT_EQ(data->off_x, (std::vector<double>{2}));
    EXPECT_EQ(data->off_y, (std::vector<double>{20}));

    data = CollectPairs(sheet_, 1, 1, "x");  // the same column twice
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->x, data->y);
    EXPECT_FALSE(CollectPairs(sheet_, 1, 3, "x").has_value());
    EXPECT_FALSE(CollectPairs(sheet_, 0, 1, "x").has_value());
}

TEST_F(CollectTest, PairsCarryTheColumnsUncertaintiesWhenAFitCanWeighThemAll) {
    sheet_.SetRowActive(2, false);
    {
        const auto data = CollectPairs(sheet_, 1, 2, "");
        ASSERT_TRUE(data.has_value());
        EXPECT_FALSE(data->Weighted());  // neither column has uncertainties
    }
    UncertaintyRule percent;
    percent.kind = UncertaintyKind::kPercent;
    percent.delta = 10.0;
    percent.standard = true;
    SetColumnUncertainty(sheet_, 2, percent);
    UncertaintyRule per_row;
    per_row.kind = UncertaintyKind::kColumn;
    per_row.column = 3;
    SetColumnUncertainty(sheet_, 1, per_row);
    for (int r = 0; r < 6; ++r)
        sheet_.SetText(3, r, "0.5");  // row 6 has none
    const auto data = CollectPairs(sheet_, 1, 2, "");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->y_uncertainty, (std::vector<double>{1, 2, 4, 5, 6, 7}));
    EXPECT_TRUE(data->x_uncertainty.empty());  // a fit cannot weigh the pair without one
    const std::vector<double> bars = PairUncertainties(sheet_, 1, 2, 1);
    ASSERT_EQ(bars.size(), 6u);
    EXPECT_EQ(bars[4], 0.5);
    EXPECT_TRUE(std::isnan(bars[5]));
    // The graph still shows the bars of the pairs that have one.
    ASSERT_EQ(data->x_bars.size(), 6u);
    EXPECT_EQ(data->x_bars[4], 0.5);
    EXPECT_TRUE(std::isnan(data->x_bars[5]));
    EXPECT_EQ(data->y_bars, data->y_uncertainty);
    // A y uncertainty of zero cannot weigh a pair either; its bar is only of no length.
    sheet_.SetText(2, 0, "0");
    const auto zero = CollectPairs(sheet_, 1, 2, "");
    EXPECT_TRUE(zero->y_uncertainty.empty());
    EXPECT_EQ(zero->y_bars, (std::vector<double>{0, 2, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace mirax
