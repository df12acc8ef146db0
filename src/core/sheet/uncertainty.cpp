// Column uncertainties: type B of readings, the uncertainty of a cell, checks and texts.
#include "core/sheet/uncertainty.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/settings/number_text.h"
#include "core/sheet/cell_format.h"
#include "core/sheet/transform_names.h"
#include "core/sheet/transformations.h"

namespace mirax {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool IsDataColumn(const TDataSheet& sheet, int c) {
    return c >= 1 && c < sheet.ColCount();
}

// The whole text is one number (commas taken as points), blanks around it allowed.
std::optional<double> WholeNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    bool digit = false;
    bool point = false;
    bool exponent = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            digit = true;
        } else if ((ch == '.' || ch == ',') && !point && !exponent) {
            point = true;
        } else if ((ch == '+' || ch == '-') &&
                   (i == 0 || text[i - 1] == 'e' || text[i - 1] == 'E')) {
        } else if ((ch == 'e' || ch == 'E') && digit && !exponent && i + 1 < text.size()) {
            exponent = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit)
        return std::nullopt;
    const double value = PointTextToFloat(text);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// The columns a walk from k through the sources of derived columns reaches; each column is
// visited once, so a damaged file's cycles and lattices of chained columns cost one look per
// column. True as soon as `stop` holds for a reached column.
template <typename Stop>
bool ReachesSource(const TDataSheet& sheet, int k, Stop stop) {
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(sheet.ColCount()), 0);
    std::vector<int> stack{k};
    while (!stack.empty()) {
        const int column = stack.back();
        stack.pop_back();
        if (!IsDataColumn(sheet, column) || seen[static_cast<std::size_t>(column)])
            continue;
        seen[static_cast<std::size_t>(column)] = 1;
        if (stop(column))
            return true;
        const TransformRecord& record = sheet.Record(column);
        if (!IsDerivedCode(record.code))
            continue;
        stack.push_back(record.parent1);
        stack.push_back(record.parent2);
        if (FamilyOfCode(record.code) == CodeFamily::kRowSet) {
            for (int p : sheet.MeanSources(column))
                stack.push_back(p);
        }
    }
    return false;
}

// Whether derived column k is computed from c, directly or through others.
bool DerivedFrom(const TDataSheet& sheet, int k, int c) {
    if (!IsDataColumn(sheet, k) || !IsDerivedCode(sheet.Record(k).code))
        return false;
    return ReachesSource(sheet, k, [&](int column) { return column != k && column == c; });
}

std::string Digits(int k) {
    const char* word = k == 1                                                           ? " cyfra"
                       : (k % 10 >= 2 && k % 10 <= 4 && (k % 100 < 12 || k % 100 > 14)) ? " cyfry"
                                                                                        : " cyfr";
    return std::to_string(k) + word;
}

}  // namespace

std::optional<double> InstrumentUncertainty(const UncertaintyRule& rule, double reading,
                                            double resolution) {
    double delta = 0.0;
    switch (rule.kind) {
        case UncertaintyKind::kAbsolute:
            delta = rule.delta;
            break;
        case UncertaintyKind::kPercent:
            delta = rule.delta / 100.0 * std::fabs(reading);
            break;
        case UncertaintyKind::kMeterClass:
            delta = rule.delta / 100.0 * std::fabs(reading) + rule.digits * resolution;
            break;
        default:
            return std::nullopt;
    }
    // A rectangular distribution of half-width Δ has the standard deviation Δ/√3.
    return rule.standard ? delta : delta / std::sqrt(3.0);
}

double ReadingResolution(const TDataSheet& sheet, int c, int r) {
    const CellFormat format = CellFormat::Parse(sheet.Format(c));
    int decimals = format.decimals;
    if (format.unrounded || format.pattern) {
        const std::string text = sheet.GetText(c, r);
        const std::size_t point = text.find('.');
        decimals = 0;
        if (point != std::string::npos) {
            std::size_t end = point + 1;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9')
                ++end;
            decimals = static_cast<int>(end - point - 1);
        }
    }
    return std::pow(10.0, -decimals);
}

bool ColumnHasUncertainty(const TDataSheet& sheet, int c) {
    if (!IsDataColumn(sheet, c))
        return false;
    // The common cases without a walk: an independent column, a row mean.
    const CodeFamily family = FamilyOfCode(sheet.Record(c).code);
    if (family == CodeFamily::kIndependent)
        return sheet.Uncertainty(c).Any();
    if (family == CodeFamily::kRowSet)
        return true;
    if (family == CodeFamily::kUnknown)
        return false;
    // A derived column has them when a source it reaches has them; a code without a formula
    // passes nothing on.
    return ReachesSource(sheet, c, [&](int column) {
        const CodeFamily reached = FamilyOfCode(sheet.Record(column).code);
        return (reached == CodeFamily::kIndependent && sheet.Uncertainty(column).Any()) ||
               reached == CodeFamily::kRowSet;
    });
}

double CellUncertainty(const TDataSheet& sheet, int c, int r) {
    if (!IsDataColumn(sheet, c) || r < 0 || r >= sheet.RowCount() || sheet.IsEmpty(c, r))
        return kNaN;
    const TransformRecord& record = sheet.Record(c);
    if (IsDerivedCode(record.code))
        return sheet.StoredUncertainty(c, r);
    const UncertaintyRule& rule = sheet.Uncertainty(c);
    switch (rule.kind) {
        case UncertaintyKind::kNone:
            return kNaN;
        case UncertaintyKind::kColumn: {
            if (!IsDataColumn(sheet, rule.column) || rule.column == c ||
                sheet.IsEmpty(rule.column, r)) {
                return kNaN;
            }
            const double u = sheet.GetValue(rule.column, r);
            return u >= 0.0 && std::isfinite(u) ? u : kNaN;
        }
        case UncertaintyKind::kMeterClass:
            return *InstrumentUncertainty(rule, sheet.GetValue(c, r),
                                          ReadingResolution(sheet, c, r));
        default:
            return *InstrumentUncertainty(rule, sheet.GetValue(c, r), 0.0);
    }
}

UncertaintyGap CellUncertaintyGap(const TDataSheet& sheet, int c, int r) {
    if (!IsDataColumn(sheet, c) || r < 0 || r >= sheet.RowCount() || sheet.IsEmpty(c, r) ||
        !IsDerivedCode(sheet.Record(c).code)) {
        return UncertaintyGap::kNone;
    }
    return sheet.StoredUncertaintyGap(c, r);
}

std::string UncertaintyGapText(UncertaintyGap gap) {
    switch (gap) {
        case UncertaintyGap::kNone:
            return "";
        case UncertaintyGap::kNoDerivative:
            return "Brak niepewności: funkcja nie ma w tym punkcie pochodnej, więc niepewności "
                   "nie da się przenieść.";
        case UncertaintyGap::kNotFinite:
            return "Brak niepewności: przeniesiona niepewność wychodzi poza zakres liczb.";
        case UncertaintyGap::kSingleReading:
            return "Brak niepewności: w tym wierszu jest tylko jeden odczyt, więc niepewności "
                   "typu A nie da się obliczyć.";
        case UncertaintyGap::kSourceMissing:
            return "Brak niepewności: komórka, z której wyliczono tę wartość, nie ma niepewności.";
    }
    return "";
}

namespace {

// A row mean's u is of type A alone unless its readings bring a type B of their own.
bool MeanHasTypeB(const TDataSheet& sheet, int c) {
    const std::vector<int>& sources = sheet.MeanSources(c);
    return std::any_of(sources.begin(), sources.end(),
                       [&](int s) { return ColumnHasUncertainty(sheet, s); });
}

}  // namespace

std::string UncertaintyOriginText(const TDataSheet& sheet, int c) {
    if (!ColumnHasUncertainty(sheet, c))
        return "";
    const TransformRecord& record = sheet.Record(c);
    if (FamilyOfCode(record.code) == CodeFamily::kRowSet)
        return MeanHasTypeB(sheet, c) ? "typ A i B (średnia wierszowa)"
                                      : "typ A (średnia wierszowa)";
    if (IsDerivedCode(record.code))
        return "propagowana";
    const UncertaintyRule& rule = sheet.Uncertainty(c);
    const std::string standard = rule.standard ? " (u = Δ)" : " (u = Δ/√3)";
    switch (rule.kind) {
        case UncertaintyKind::kAbsolute:
            return "Δ = " + FloatToPointText(rule.delta) + standard;
        case UncertaintyKind::kPercent:
            return "Δ = " + FloatToPointText(rule.delta) + " % odczytu" + standard;
        case UncertaintyKind::kMeterClass:
            return "klasa " + FloatToPointText(rule.delta) + " % + " + Digits(rule.digits) +
                   standard;
        case UncertaintyKind::kColumn:
            return "kolumna " + Bracketed(rule.column);
        case UncertaintyKind::kNone:
            break;
    }
    return "";
}

std::string UncertaintyKindWord(const TDataSheet& sheet, int c) {
    if (!ColumnHasUncertainty(sheet, c))
        return "brak";
    const TransformRecord& record = sheet.Record(c);
    if (FamilyOfCode(record.code) == CodeFamily::kRowSet)
        return MeanHasTypeB(sheet, c) ? "typ A i B" : "typ A";
    if (IsDerivedCode(record.code))
        return "propagowana";
    switch (sheet.Uncertainty(c).kind) {
        case UncertaintyKind::kAbsolute:
            return "delta";
        case UncertaintyKind::kPercent:
            return "procent";
        case UncertaintyKind::kMeterClass:
            return "klasa";
        case UncertaintyKind::kColumn:
            return "kolumna";
        case UncertaintyKind::kNone:
            break;
    }
    return "brak";
}

void SetColumnUncertainty(TDataSheet& sheet, int c, const UncertaintyRule& rule) {
    SheetCommand command(sheet, "niepewność zmiennej");
    sheet.SetUncertainty(c, rule);
    RecomputeDependants(sheet, c);
}

std::optional<std::string> CheckAccuracyText(std::string_view text) {
    const std::optional<double> value = WholeNumber(text);
    if (!value)
        return "Dokładność przyrządu musi być liczbą, np. 0.01 (z kropką dziesiętną)!";
    if (*value < 0.0)
        return "Dokładność przyrządu nie może być ujemna!";
    return std::nullopt;
}

std::optional<std::string> CheckClassDigitsText(std::string_view text) {
    const std::optional<double> value = WholeNumber(text);
    if (!value || *value != std::floor(*value) || *value > 1e6)
        return "Liczba cyfr w klasie przyrządu musi być liczbą całkowitą, np. 2!";
    if (*value < 0.0)
        return "Liczba cyfr w klasie przyrządu nie może być ujemna!";
    return std::nullopt;
}

std::optional<std::string> CheckUncertaintyColumn(const TDataSheet& sheet, int c, int u_column) {
    if (!IsDataColumn(sheet, u_column))
        return "Nie wybrałeś kolumny z niepewnościami!";
    if (u_column == c)
        return "Kolumna nie może być kolumną własnych niepewności! Wybierz inną kolumnę.";
    if (DerivedFrom(sheet, u_column, c)) {
        return "Kolumna niepewności nie może być wyliczona z tej kolumny, której niepewności "
               "podaje! Wybierz inną kolumnę.";
    }
    if (!sheet.HasData(u_column))
        return "Wybrana kolumna niepewności nie zawiera danych!";
    return std::nullopt;
}

std::optional<std::string> CheckColumnTakesUncertainty(const TDataSheet& sheet, int c) {
    if (!IsDataColumn(sheet, c))
        return "Nie wybrałeś kolumny!";
    if (IsDerivedCode(sheet.Record(c).code)) {
        return "Niepewność kolumny wyliczonej przenosi się z kolumn, z których ją wyliczono: "
               "podaj niepewności tamtych kolumn.";
    }
    return std::nullopt;
}

std::optional<UncertaintyRule> ParseAccuracy(std::string_view text, std::string& error) {
    UncertaintyRule rule;
    rule.kind = UncertaintyKind::kAbsolute;
    std::string_view number = text;
    if (!number.empty() && number.back() == '%') {
        rule.kind = UncertaintyKind::kPercent;
        number.remove_suffix(1);
    }
    if (std::optional<std::string> problem = CheckAccuracyText(number)) {
        error = *problem;
        return std::nullopt;
    }
    rule.delta = *WholeNumber(number);
    return rule;
}

}  // namespace mirax
