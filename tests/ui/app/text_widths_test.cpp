// TextWidths: every width is the font's own measurement of the text, whatever was cached.
#include "ui/app/text_widths.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <string>
#include <vector>

#include "support/test_app.h"

namespace mirax::ui {
namespace {

int Measured(const QFont& font, const std::string& text) {
    return QFontMetrics(font).horizontalAdvance(QString::fromStdString(text));
}

// Texts of one shape one after another (the second is answered from the first), digits
// beside letters and signs that kerning pairs with, and texts beyond ASCII.
const std::vector<std::string> kTexts = {
    "",      "0",   "1",          "1234.56",   "7089.01", "-0.0011",  "1.5e-07",    "7.1E+300",
    "11111", "41",  "14",         "u12345",    "V17",     "17V",      "T7",         "7T",
    "1/4",   "(1)", "[V]",        "####.####", "@",       "k 2",      "12  (u: Δ)", "20 °C",
    "µs",    "Ω1",  "Zażółć 123", "1 1 1",     "AV",      "Wa 10.07",
};

TEST(TextWidthsTest, EveryTextIsAsWideAsTheFontMeasuresIt) {
    testing::OffscreenTestApp();
    const QFont base = QApplication::font();
    // Serif, script and condensed faces differ in their digits and kerning; a family that is
    // not installed falls back to another, which is measured all the same.
    std::vector<QFont> fonts = {base};
    for (const char* family : {"DejaVu Serif", "Liberation Sans", "C059", "Z003", "URW Gothic",
                               "Nimbus Sans Narrow", "DejaVu Sans Mono"}) {
        QFont font(family);
        font.setPointSizeF(base.pointSizeF());
        fonts.push_back(font);
    }
    QFont large = base;
    large.setPointSizeF(base.pointSizeF() * 2.5);
    fonts.push_back(large);

    // Long texts are measured each time.
    std::vector<std::string> texts = kTexts;
    texts.insert(texts.end(), {std::string(300, '1') + ".5", std::string(300, '7') + ".5",
                               std::string(5000, 'W')});
    TextWidths widths;
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass goes through the fonts again: a font seen before is measured anew.
        for (const QFont& font : fonts) {
            for (const std::string& text : texts) {
                EXPECT_EQ(widths.Of(font, text), Measured(font, text))
                    << text << " in " << font.family().toStdString() << ", pass " << pass;
            }
        }
    }
}

}  // namespace
}  // namespace mirax::ui
