// "%g"-compatible output and atof-compatible input on <charconv>.
#include "io/number_fields.h"

#include <charconv>
#include <limits>

namespace mirax {

void AppendShortDouble(std::string& out, double value) {
    char buffer[32];
    // to_chars with a precision is specified as printf's "%.6g" in the C locale.
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    if (ec != std::errc()) {
        out += '0';
        return;
    }
    out.append(buffer, end);
}

double TextToDouble(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    if (first != last && (*first == '+' || *first == '-'))
        return 0.0;
    double value = 0.0;
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::invalid_argument)
        return 0.0;
    if (ec == std::errc::result_out_of_range) {
        bool tiny = false;
        for (const char* p = first; p != end; ++p) {
            if ((*p == 'e' || *p == 'E') && p + 1 != end && p[1] == '-')
                tiny = true;
        }
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

}  // namespace mirax
