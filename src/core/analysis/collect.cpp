// The hand-over of active rows of one or two sheet columns to the analyses.
#include "core/analysis/collect.h"

#include "core/analysis/lab_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/sheet/uncertainty.h"

namespace mirax {

namespace {

bool IsDataColumn(const TDataSheet& sheet, int c) {
    return c >= 1 && c < sheet.ColCount();
}

}  // namespace

std::string HistogramTitle(const std::string& caption, int counter) {
    return caption + ".Histogram " + std::to_string(counter);
}

std::string GraphTitle(const std::string& caption, int counter) {
    return caption + ".Wykres " + std::to_string(counter);
}

std::optional<TVarData> CollectColumn(const TDataSheet& sheet, int c, const std::string& title) {
    if (!IsDataColumn(sheet, c))
        return std::nullopt;
    const int length = sheet.DataLength(c);
    if (length == 0)
        return std::nullopt;
    TVarData data;
    data.values.reserve(static_cast<std::size_t>(length));
    for (int r = 0; r < length; ++r) {
        if (sheet.IsRowActive(r))
            data.values.push_back(sheet.GetValue(c, r));
    }
    data.title = title;
    data.name = sheet.Name(c);
    data.unit = sheet.Unit(c);
    data.format = sheet.Format(c);
    data.type_b = ColumnTypeB(sheet, c);
    if (data.type_b)
        data.type_b_origin = UncertaintyOriginText(sheet, c);
    return data;
}

std::string DifferentLengthsQuestion(int nx, int ny, const std::string& x_name,
                                     const std::string& y_name) {
    const long long left_out = std::llabs(static_cast<long long>(nx) - ny);
    return "Wybrane dwie zmienne mają różną ilość zmierzonych wartości! Czy, pomimo tego, chcesz "
           "kontynuować? [Jeżeli odpowiesz \"Tak\", to zostanie pominięte " +
           std::to_string(left_out) + " ostatnich wartości zmiennej \"" +
           (nx > ny ? x_name : y_name) + "\"].";
}

std::string NoActivePairsText(const std::string& x_name, const std::string& y_name) {
    return "Nie ma ani jednej pary do zbadania: wszystkie wiersze z wartościami zmiennych \"" +
           x_name + "\" i \"" + y_name +
           "\" są wyłączone. Włącz wiersze, które mają wejść do analizy.";
}

namespace {

// "\"t\"", "\"t\" i \"s\"".
std::string QuotedNames(const std::vector<std::string>& names) {
    std::string quoted;
    for (std::size_t i = 0; i < names.size(); ++i)
        quoted += (i == 0 ? "\"" : i + 1 == names.size() ? " i \"" : ", \"") + names[i] + "\"";
    return quoted;
}

}  // namespace

std::string ClearedColumnsText(const std::vector<std::string>& names) {
    if (names.size() == 1) {
        return "Kolumna " + QuotedNames(names) +
               " została wyczyszczona w arkuszu: to okno nie ma już danych.";
    }
    return "Kolumny " + QuotedNames(names) +
           " zostały wyczyszczone w arkuszu: to okno nie ma już danych.";
}

std::string EmptyFirstRowText(const std::vector<std::string>& names) {
    if (names.size() == 1) {
        return "Kolumna " + QuotedNames(names) +
               " ma pusty pierwszy wiersz, więc jej dane się w nim kończą: to okno nie ma już "
               "danych.";
    }
    return "Kolumny " + QuotedNames(names) +
           " mają puste pierwsze wiersze, więc ich dane się w nich kończą: to okno nie ma już "
           "danych.";
}

std::optional<TXYData> CollectPairs(const TDataSheet& sheet, int cx, int cy,
                                    const std::string& title) {
    if (!IsDataColumn(sheet, cx) || !IsDataColumn(sheet, cy))
        return std::nullopt;
    const int n = std::min(sheet.DataLength(cx), sheet.DataLength(cy));
    if (n == 0)
        return std::nullopt;
    TXYData data;
    data.title = title;
    data.x_name = sheet.Name(cx);
    data.x_unit = sheet.Unit(cx);
    data.x_format = sheet.Format(cx);
    data.y_name = sheet.Name(cy);
    data.y_unit = sheet.Unit(cy);
    data.y_format = sheet.Format(cy);
    data.x.reserve(static_cast<std::size_t>(n));
    data.y.reserve(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
        const bool on = sheet.IsRowActive(r);
        (on ? data.x : data.off_x).push_back(sheet.GetValue(cx, r));
        (on ? data.y : data.off_y).push_back(sheet.GetValue(cy, r));
    }
    data.x_bars = PairUncertainties(sheet, cx, cy, cx);
    data.y_bars = PairUncertainties(sheet, cx, cy, cy);
    auto all = [](const std::vector<double>& u, double above) {
        return std::all_of(u.begin(), u.end(),
                           [above](double v) { return std::isfinite(v) && v >= above; });
    };
    // A y uncertainty of 0 would be an infinite weight; an x one of 0 only means no x term.
    if (all(data.x_bars, 0.0))
        data.x_uncertainty = data.x_bars;
    if (all(data.y_bars, std::numeric_limits<double>::min()))
        data.y_uncertainty = data.y_bars;
    for (std::vector<double>* bars : {&data.x_bars, &data.y_bars}) {
        bool any = false;
        for (double& u : *bars) {
            if (!std::isfinite(u) || u < 0.0)
                u = std::numeric_limits<double>::quiet_NaN();
            any = any || u >= 0.0;
        }
        if (!any)
            bars->clear();
    }
    return data;
}

std::vector<double> PairUncertainties(const TDataSheet& sheet, int cx, int cy, int c) {
    if (!IsDataColumn(sheet, cx) || !IsDataColumn(sheet, cy) || !IsDataColumn(sheet, c) ||
        !ColumnHasUncertainty(sheet, c)) {
        return {};
    }
    const int n = std::min(sheet.DataLength(cx), sheet.DataLength(cy));
    std::vector<double> u;
    for (int r = 0; r < n; ++r) {
        if (sheet.IsRowActive(r))
            u.push_back(CellUncertainty(sheet, c, r));
    }
    return u;
}

std::optional<std::vector<double>> CollectPairColumn(const TDataSheet& sheet, int cx, int cy,
                                                     int c) {
    if (!IsDataColumn(sheet, cx) || !IsDataColumn(sheet, cy) || !IsDataColumn(sheet, c))
        return std::nullopt;
    const int n = std::min(sheet.DataLength(cx), sheet.DataLength(cy));
    if (sheet.DataLength(c) < n)
        return std::nullopt;
    std::vector<double> values;
    for (int r = 0; r < n; ++r) {
        if (sheet.IsRowActive(r))
            values.push_back(sheet.GetValue(c, r));
    }
    return values;
}

}  // namespace mirax
