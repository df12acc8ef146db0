// Reading the constants table.
#include "core/io/constants_file.h"

#include "core/io/file_bytes.h"
#include "core/io/text_encoding.h"
#include "core/settings/number_text.h"

#include <cstdlib>

namespace mirax {

std::vector<ConstantRow> ReadConstantsTable(std::string_view raw) {
    // UTF-8 with LF line ends, whatever the file had.
    const std::string text = DecodeFileText(std::string(raw));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::size_t stop = end == std::string::npos ? text.size() : end;
        lines.push_back(text.substr(start, stop - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    std::vector<ConstantRow> rows;
    rows.reserve((lines.size() + 1) / 2);
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        std::string value = i + 1 < lines.size() ? std::move(lines[i + 1]) : std::string();
        bool heading = value.empty();
        std::string name = std::move(lines[i]);
        std::string symbol;
        if (const std::size_t tab = name.rfind('\t'); tab != std::string::npos) {
            symbol = name.substr(tab + 1);
            name.erase(tab);
            // Spaces around the symbol are nobody's intention.
            while (!symbol.empty() && symbol.back() == ' ')
                symbol.pop_back();
            while (!symbol.empty() && symbol.front() == ' ')
                symbol.erase(0, 1);
        }
        rows.push_back({std::move(name), std::move(value), heading, std::move(symbol)});
    }
    return rows;
}

namespace {

// A UTF-8 superscript digit or minus at text[pos]: its value (0..9, -1 for minus) and
// length, or length 0.
std::pair<int, std::size_t> Superscript(std::string_view text, std::size_t pos) {
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    for (int d = 0; d < 10; ++d) {
        if (text.substr(pos).starts_with(kDigits[d]))
            return {d, std::string_view(kDigits[d]).size()};
    }
    if (text.substr(pos).starts_with("⁻"))
        return {-1, std::string_view("⁻").size()};
    return {0, 0};
}

}  // namespace

std::optional<double> ConstantNumber(std::string_view value) {
    std::string number;
    std::size_t pos = 0;
    if (value.starts_with("−")) {  // U+2212, the typographic minus
        number = "-";
        pos = std::string_view("−").size();
    } else if (value.starts_with("-")) {
        number = "-";
        pos = 1;
    }
    const std::size_t digits_start = number.size();
    while (pos < value.size() && ((value[pos] >= '0' && value[pos] <= '9') || value[pos] == '.')) {
        number += value[pos++];
    }
    if (number.size() == digits_start ||
        (number.back() == '.' && number.size() == digits_start + 1))
        return std::nullopt;
    // "…": the digits of an exact value go on.
    if (value.substr(pos).starts_with("…"))
        pos += std::string_view("…").size();
    // "(15)": the uncertainty of the last digits.
    if (pos < value.size() && value[pos] == '(') {
        const std::size_t close = value.find(')', pos);
        if (close != std::string_view::npos)
            pos = close + 1;
    }
    int exponent = 0;
    if (value.substr(pos).starts_with("·10")) {
        std::size_t p = pos + std::string_view("·10").size();
        int sign = 1;
        if (const auto [digit, length] = Superscript(value, p); length > 0 && digit < 0) {
            sign = -1;
            p += length;
        }
        while (true) {
            const auto [digit, length] = Superscript(value, p);
            if (length == 0 || digit < 0)
                break;
            exponent = exponent * 10 + digit;
            p += length;
        }
        exponent *= sign;
    } else if (pos < value.size() && (value[pos] == 'e' || value[pos] == 'E')) {
        char* end = nullptr;
        const std::string rest(value.substr(pos + 1, 6));
        const long e = std::strtol(rest.c_str(), &end, 10);
        if (end != rest.c_str())
            exponent = static_cast<int>(e);
    }
    if (exponent != 0)
        number += "e" + std::to_string(exponent);
    // Not strtod: the program runs in the user's locale, where it may read "9.8" as 9.
    return PointTextToFloat(number);
}

ConstantAccuracy AccuracyOf(std::string_view value) {
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    if (value.ends_with("(dokładnie)"))
        return ConstantAccuracy::kExact;
    if (value.ends_with("(w przybliżeniu)"))
        return ConstantAccuracy::kApproximate;
    // The uncertainty's digits follow the value's first run of digits directly.
    std::size_t pos = value.starts_with("−") ? std::string_view("−").size() : 0;
    if (pos == 0 && value.starts_with("-"))
        pos = 1;
    const std::size_t digits = pos;
    while (pos < value.size() && ((value[pos] >= '0' && value[pos] <= '9') || value[pos] == '.'))
        ++pos;
    if (pos > digits && pos + 2 < value.size() && value[pos] == '(' && value[pos + 1] >= '0' &&
        value[pos + 1] <= '9')
        return ConstantAccuracy::kUncertain;
    return ConstantAccuracy::kUnstated;
}

std::string AccuracyText(ConstantAccuracy accuracy) {
    switch (accuracy) {
        case ConstantAccuracy::kExact:
            return "Wartość dokładna: ustalona definicją jednostek albo z takich wartości "
                   "wyliczona, bez niepewności.";
        case ConstantAccuracy::kUncertain:
            return "W nawiasie niepewność standardowa ostatnich cyfr wartości.";
        case ConstantAccuracy::kApproximate:
            return "Wartość przybliżona (zaokrąglona albo umowna), bez podanej niepewności.";
        case ConstantAccuracy::kUnstated:
            break;
    }
    return "";
}

std::map<std::string, double> ConstantSymbolValues(const std::vector<ConstantRow>& rows) {
    std::map<std::string, double> symbols;
    for (const ConstantRow& row : rows) {
        if (row.symbol.empty())
            continue;
        if (const std::optional<double> number = ConstantNumber(row.value))
            symbols.emplace(row.symbol, *number);
    }
    return symbols;
}

std::optional<std::vector<ConstantRow>> ReadConstantsFile(const std::string& path) {
    std::string text;
    if (!ReadFileBytes(path, text))
        return std::nullopt;
    return ReadConstantsTable(text);
}

std::string ConstantsOpenErrorText(const std::string& name) {
    return "Otwarcie pliku ze stałymi: " + name + " nie powiodło się!";
}

}  // namespace mirax
