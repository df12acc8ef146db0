// Locale-independent number texts built on <charconv>.
#include "settings/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace mirax {

namespace {

bool IsCBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// from_chars refuses a leading '+' and reports overflow without a value; strtod gives
// +-HUGE_VAL on overflow and 0 on underflow, which is what callers expect.
double ParsePrefix(const char* first, const char* last) {
    bool negative = false;
    const char* p = first;
    if (p != last && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p != last && (*p == '+' || *p == '-')) return 0.0;
    double value = 0.0;
    auto [end, ec] = std::from_chars(p, last, value, std::chars_format::general);
    if (ec == std::errc::invalid_argument) return 0.0;
    if (ec == std::errc::result_out_of_range) {
        bool tiny = false;
        for (const char* q = p; q != end; ++q) {
            if ((*q == 'e' || *q == 'E') && q + 1 != end && q[1] == '-') tiny = true;
        }
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

}  // namespace

std::string FloatToPointText(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::general, 15);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

double PointTextToFloat(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsCBlank(text[start])) ++start;
    text.remove_prefix(start);
    if (text.find(',') == std::string_view::npos) {
        return ParsePrefix(text.data(), text.data() + text.size());
    }
    std::string copy(text);
    for (char& c : copy) {
        if (c == ',') c = '.';
    }
    return ParsePrefix(copy.data(), copy.data() + copy.size());
}

int TextToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsCBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > std::int64_t{std::numeric_limits<int>::max()} + 1) break;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace mirax
