#include "core/analysis/rounding.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "../comma_locale.h"
#include "core/settings/number_text.h"

namespace mirax {
namespace {

// A value and its uncertainty, and the two texts they are rounded to.
struct RoundCase {
    double value;
    double uncertainty;
    const char* value_text;
    const char* uncertainty_text;
};

constexpr RoundCase kRoundCases[] = {
    {12.34567, 0.0345, "12.346", "0.035"},  // up to two digits, value to the same place
    {3.14159, 1.0, "3.1", "1"},             // exact power of ten stays
    {3.14159, 0.1, "3.14", "0.1"},
    {31415.9, 1000.0, "31400", "1000"},
    {7.26, 0.0, "7.3", "0"},       // zero uncertainty: one decimal place
    {1.0, 0.0999996, "1", "0.1"},  // the carry case gives three digits
    {1.0, 0.03, "1", "0.03"},      // an inexact two-digit uncertainty is kept
    {1.0, 0.031, "1", "0.031"},
    {1.0, 0.0311, "1", "0.032"},  // always rounded up
    {-1.25, 0.5, "-1.25", "0.5"},
    {-1.25, 0.05, "-1.25", "0.05"},
    {-1.25, 5.0, "-1.2", "5"},  // halves go towards +infinity
    {2.5, 10.0, "3", "10"},
    {-2.5, 10.0, "-2", "10"},
    {-0.04, 1.0, "0", "1"},       // no "-0"
    {1.26, -0.3, "1.3", "-0.3"},  // a negative uncertainty takes the zero exponent
};

TEST(RoundWithUncertaintyTest, RoundsUncertaintyUpAndValueToTheSamePlace) {
    for (const RoundCase& c : kRoundCases) {
        double value = 0.0;
        double uncertainty = 0.0;
        RoundWithUncertainty(c.value, c.uncertainty, value, uncertainty);
        EXPECT_EQ(FloatToPointText(value), c.value_text) << c.value << " +/- " << c.uncertainty;
        EXPECT_EQ(FloatToPointText(uncertainty), c.uncertainty_text)
            << c.value << " +/- " << c.uncertainty;
    }
}

constexpr RoundCase kTextCases[] = {
    {46.82, 0.0071, "46.8200", "0.0071"},  // the value keeps the zeros of its place
    {3.14159, 1.0, "3.1", "1.0"},
    {4.0, 0.58, "4.00", "0.58"},
    {12.34567, 0.0345, "12.346", "0.035"},
    {31415.9, 1000.0, "31400", "1000"},
    {31415.9, 1234.0, "31400", "1300"},
    {7.26, 0.0, "7.3", "0.0"},            // zero uncertainty: one decimal place
    {1.2345, 0.0999996, "1.23", "0.10"},  // the carry moves both to the next place
    {1.0, 0.03, "1.000", "0.030"},
    {-1.25, 5.0, "-1.2", "5.0"},
    {-0.04, 1.0, "0.0", "1.0"},  // no "-0.0"
    {0.0, 0.25, "0.00", "0.25"},
    {6.674e-11, 1.4e-14, "6.6740e-11", "0.0014e-11"},  // one shared power of ten
    {1.5e-6, 2.5e-5, "0.2e-05", "2.5e-05"},
    {0.0012, 0.00034, "0.00120", "0.00034"},  // 1e-4 and above: no exponent
    {6.02214076e23, 1.2e20, "6.0221e+23", "0.0012e+23"},
    {9.87654321e14, 12.0, "987654321000000", "12"},
};

TEST(RoundWithUncertaintyTest, TextsShowBothNumbersToTheSameLastPlace) {
    for (const RoundCase& c : kTextCases) {
        const RoundedTexts texts = RoundedWithUncertaintyTexts(c.value, c.uncertainty);
        EXPECT_EQ(texts.value, c.value_text) << c.value << " +/- " << c.uncertainty;
        EXPECT_EQ(texts.uncertainty, c.uncertainty_text) << c.value << " +/- " << c.uncertainty;
    }
    const RoundedTexts nan =
        RoundedWithUncertaintyTexts(7.26, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(nan.value, "7.3");
}

TEST(RoundWithUncertaintyTest, NotANumberUncertaintyStillRoundsTheValue) {
    double value = 0.0;
    double uncertainty = 0.0;
    RoundWithUncertainty(7.26, std::numeric_limits<double>::quiet_NaN(), value, uncertainty);
    EXPECT_EQ(FloatToPointText(value), "7.3");
    EXPECT_TRUE(std::isnan(uncertainty));
    RoundWithUncertainty(7.26, std::numeric_limits<double>::infinity(), value, uncertainty);
    EXPECT_EQ(FloatToPointText(value), "7.3");
    EXPECT_TRUE(std::isinf(uncertainty));
}

struct FormatCase {
    double value;
    const char* format;
    const char* text;
};

constexpr FormatCase kFormatCases[] = {
    {51.6397779494322, "%.2f", "51.64"},
    {-12.5, "%.2f", "-12.50"},
    {0.948683298050514, "%.4f", "0.9487"},
    {1.0, "%.4f", "1.0000"},
    {-0.99999, "%.4f", "-1.0000"},
    {0.0, "%.2f", "0.00"},
    {0.125, "%.2f", "0.12"},  // exact binary tie: to even, as printf
    {3.14159, "%8.3f", "   3.142"},
    {3.14159, "%-8.1f|", "3.1     |"},
    {3.14159, "%08.2f", "00003.14"},
    {3.14159, "%+.1f", "+3.1"},
    {1234.5, "%.2e", "1.23e+03"},
    {1234.5, "%E", "1.234500E+03"},
    {0.0001, "%g", "0.0001"},
    {51.64, "R = %.1f%%", "R = 51.6%"},
    {2.0, "%f", "2.000000"},
    {std::numeric_limits<double>::infinity(), "%.2f", "inf"},
    {5.0, "no conversion", "no conversion"},
};

TEST(FormatFloatTextTest, PrintsLikePrintf) {
    for (const FormatCase& c : kFormatCases) {
        EXPECT_EQ(FormatFloatText(c.value, c.format), c.text) << c.format;
    }
}

TEST(FormatFloatTextTest, KeepsWhatAHundredCharacterBufferHolds) {
    const std::string text = FormatFloatText(1e300, "%.2f");
    ASSERT_EQ(text.size(), 99u);
    EXPECT_EQ(text.substr(0, 4), "1000");
}

TEST(FormatFloatTextTest, DecimalPointDoesNotFollowTheLocale) {
    testing::CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::string percent = FormatFloatText(51.6397779494322, "%.2f");
    const std::string scientific = FormatFloatText(1234.5, "%.2e");
    comma.Restore();
    EXPECT_EQ(percent, "51.64");
    EXPECT_EQ(scientific, "1.23e+03");
}

}  // namespace
}  // namespace mirax
