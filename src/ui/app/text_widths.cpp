// TextWidths: a cache of measured texts, with digits folded together where the font allows.
#include "ui/app/text_widths.h"

#include <QFontMetricsF>
#include <QString>

namespace mirax::ui {

namespace {

// A bound on the memory of a sheet whose texts are all different: so many texts, each no
// longer than this (a longer one takes as long to measure as to copy and look up).
constexpr std::size_t kMaxRemembered = 1 << 16;
constexpr std::size_t kLongestRemembered = 256;

constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';

// Whether swapping one digit for another changes no width: each digit as wide as '0', and
// beside every printable ASCII character too, to a fraction of a pixel. Pairs are what
// kerning and the common ligatures act on.
bool DigitsAlike(const QFont& font) {
    const QFontMetricsF metrics(font);
    auto width = [&metrics](char a, char b) {
        const char pair[2] = {a, b};
        return metrics.horizontalAdvance(QString::fromLatin1(pair, b == 0 ? 1 : 2));
    };
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (width(digit, 0) != width('0', 0))
            return false;
        for (char other = kFirstPrintable; other <= kLastPrintable; ++other) {
            if (width(digit, other) != width('0', other) ||
                width(other, digit) != width(other, '0')) {
                return false;
            }
        }
    }
    return true;
}

bool PrintableAscii(const std::string& text) {
    for (char c : text) {
        if (c < kFirstPrintable || c > kLastPrintable)
            return false;
    }
    return true;
}

}  // namespace

void TextWidths::UseFont(const QFont& font) {
    font_ = font;
    metrics_ = QFontMetrics(font);
    digits_alike_ = DigitsAlike(font);
    widths_.clear();
    measured_font_ = true;
}

int TextWidths::Of(const QFont& font, const std::string& text) {
    if (!measured_font_ || font != font_)
        UseFont(font);
    if (text.size() > kLongestRemembered)
        return metrics_.horizontalAdvance(QString::fromStdString(text));
    std::string key = text;
    if (digits_alike_ && PrintableAscii(key)) {
        for (char& c : key) {
            if (c >= '1' && c <= '9')
                c = '0';
        }
    }
    if (auto found = widths_.find(key); found != widths_.end())
        return found->second;
    const int width = metrics_.horizontalAdvance(QString::fromStdString(key));
    if (widths_.size() >= kMaxRemembered)
        widths_.clear();
    widths_.emplace(std::move(key), width);
    return width;
}

}  // namespace mirax::ui
