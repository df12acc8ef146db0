#include "core/analysis/result_formula.h"

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "../comma_locale.h"

namespace mirax {
namespace {

// A pendulum's T² = (4π²/g) L: slope a = 4.0548 s²/m with da = 0.0222.
TFitParameters Pendulum() {
    TFitParameters fit;
    fit.count = 2;
    fit.value = {4.0548, 0.012, 0.0};
    fit.covariance = {{{0.0222 * 0.0222, -1e-4, 0.0}, {-1e-4, 0.0011, 0.0}, {0.0, 0.0, 0.0}}};
    return fit;
}

const ConstantSymbols kConstants = {{"g", 9.80665}, {"c", 299792458.0}, {"e", 1.602176634e-19}};

TEST(ResultFormulaTest, GravityFromThePendulumSlope) {
    const TResult result = EvaluateResult("g = 4*pi^2/a m/s^2", Pendulum(), kConstants);
    ASSERT_TRUE(result.ok) << result.error;
    // g = 4π²/a, dg = 4π²/a² da = 0.05331 -> rounded up to two digits.
    EXPECT_NEAR(result.value.value, 4 * std::numbers::pi * std::numbers::pi / 4.0548, 1e-12);
    EXPECT_NEAR(result.value.uncertainty, result.value.value / 4.0548 * 0.0222, 1e-12);
    EXPECT_EQ(result.text, "g = ( 9.736 +/- 0.054 ) m/s^2");
    // The unit may stand in brackets, or be left out.
    EXPECT_EQ(EvaluateResult("g=4*pi^2/a [m/s^2]", Pendulum(), kConstants).text,
              "g = ( 9.736 +/- 0.054 ) m/s^2");
    EXPECT_EQ(EvaluateResult("g = 4*pi^2/a", Pendulum(), kConstants).text,
              "g = ( 9.736 +/- 0.054 )");
}

TEST(ResultFormulaTest, NumbersKeepTheirDecimalPointUnderADecimalCommaLocale) {
    testing::CommaLocale comma;  // the user's Polish locale, which Qt sets
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const TResult result = EvaluateResult("x = 2.5*g", Pendulum(), kConstants);
    comma.Restore();
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_DOUBLE_EQ(result.value.value, 2.5 * 9.80665);
}

TEST(ResultFormulaTest, PropagatesThroughTheFullCovariance) {
    TFitParameters fit;
    fit.count = 3;
    fit.value = {2.0, 3.0, 5.0};
    fit.covariance = {{{0.04, 0.01, -0.02}, {0.01, 0.09, 0.03}, {-0.02, 0.03, 0.16}}};
    struct Case {
        const char* formula;
        double value;
        double gradient[3];
    };
    const Case cases[] = {
        {"a + b", 5.0, {1, 1, 0}},
        {"a - c", -3.0, {1, 0, -1}},
        {"a * b / c", 1.2, {0.6, 0.4, -0.24}},
        {"-b / (2 * a)", -0.75, {0.375, -0.25, 0}},
        {"a^2 + sqrt(c - 1)", 6.0, {4, 0, 0.25}},
        {"exp(a) * ln(b)",
         std::exp(2.0) * std::log(3.0),
         {std::exp(2.0) * std::log(3.0), std::exp(2.0) / 3.0, 0}},
        {"b^a", 9.0, {9.0 * std::log(3.0), 6.0, 0}},
        {"log(c * 20) + abs(-a)", 4.0, {1, 0, 1 / (5.0 * std::numbers::ln10)}},
        {"sin(a) + cos(b) + tan(0) + atan(c)",
         std::sin(2.0) + std::cos(3.0) + std::atan(5.0),
         {std::cos(2.0), -std::sin(3.0), 1.0 / 26.0}},
        {"2^3^2 - 2e2 * 2.5E-1 - -2^2", 512.0 - 50.0 + 4.0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const TFormulaValue v = EvaluateFormula(c.formula, fit, {});
        ASSERT_TRUE(v.ok) << c.formula << ": " << v.error;
        EXPECT_NEAR(v.value, c.value, 1e-12 * std::fmax(1.0, std::fabs(c.value))) << c.formula;
        double variance = 0.0;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                variance += c.gradient[i] * fit.covariance[i][j] * c.gradient[j];
        }
        EXPECT_NEAR(v.uncertainty, std::sqrt(variance), 1e-12) << c.formula;
    }
}

TEST(ResultFormulaTest, SymbolsParametersFirst) {
    // A line has no c: c is the speed of light; a parabola's c is its parameter.
    EXPECT_EQ(EvaluateFormula("c", Pendulum(), kConstants).value, 299792458.0);
    TFitParameters parabola = Pendulum();
    parabola.count = 3;
    parabola.value[2] = 7.0;
    EXPECT_EQ(EvaluateFormula("c", parabola, kConstants).value, 7.0);
    EXPECT_EQ(EvaluateFormula("pi", parabola, {}).value, std::numbers::pi);
    EXPECT_EQ(EvaluateFormula("g * e", parabola, kConstants).uncertainty, 0.0);
}

TEST(ResultFormulaTest, ErrorsNameThePositionAndTheSymbol) {
    struct Case {
        const char* definition;
        const char* error;
    };
    const Case cases[] = {
        {"g = 4*pi^2/q", "Nieznany symbol „q” w pozycji 12."},
        {"g = 4*pi^2/c2", "Nieznany symbol „c2” w pozycji 12."},
        {"x = foo(a)", "Nieznana funkcja „foo” w pozycji 5."},
        {"x = sqrt(a", "Brak nawiasu zamykającego „)” do „(” w pozycji 9."},
        {"x = (a + b", "Brak nawiasu zamykającego „)” do „(” w pozycji 5."},
        {"x = a #", "Nieoczekiwany znak „#” w pozycji 7."},
        {"x = a#", "Nieoczekiwany znak „#” w pozycji 6."},
        {"ł = ąa", "Nieoczekiwany znak „ą” w pozycji 5."},
        {"x = a *", "Formuła urywa się: oczekiwano liczby, symbolu lub „(” w pozycji 8."},
        {"x = ", "Pusta formuła."},
        {"x = 1/(a - a)", "Dzielenie przez zero w pozycji 6."},
        {"x = ln(-a)", "Argument funkcji ln poza jej dziedziną w pozycji 5."},
        {"x = sqrt(-1)", "Argument funkcji sqrt poza jej dziedziną w pozycji 5."},
        {"x = (-a)^b", "Potęga o zmiennym wykładniku wymaga dodatniej podstawy w pozycji 9."},
        {"x = exp(1000)", "Wynik funkcji exp nie jest liczbą skończoną w pozycji 5."},
        {"x = 1e999", "Liczba poza zakresem w pozycji 5."},
        {"= a", "Brak nazwy wyniku przed „=”."},
        {"a", "Brak znaku „=” między nazwą wyniku a formułą."},
    };
    const std::string deep = "x = " + std::string(100000, '(') + "a";
    EXPECT_EQ(EvaluateResult(deep, Pendulum(), kConstants).error,
              "Formuła zbyt głęboko zagnieżdżona w pozycji 205.");
    EXPECT_TRUE(EvaluateResult("x = " + std::string(150, '(') + "a" + std::string(150, ')'),
                               Pendulum(), kConstants)
                    .ok);
    for (const Case& c : cases) {
        const TResult result = EvaluateResult(c.definition, Pendulum(), kConstants);
        EXPECT_FALSE(result.ok) << c.definition;
        EXPECT_EQ(result.error, c.error) << c.definition;
        EXPECT_EQ(result.text, "") << c.definition;
    }
}

}  // namespace
}  // namespace mirax
