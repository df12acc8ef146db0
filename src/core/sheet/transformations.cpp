// Derived columns: header formulas, the computation of one cell, propagation and clearing.
#include "core/sheet/transformations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/settings/number_text.h"
#include "core/sheet/column_links.h"
#include "core/sheet/transform_kernels.h"
#include "core/sheet/transform_names.h"
#include "core/sheet/uncertainty.h"
#include "core/sheet/uncertainty_kernels.h"

namespace mirax {

namespace {

// Replaces every `from` in `text` by `to`.
std::string ReplaceAll(std::string_view text, char from, const std::string& to) {
    std::string out;
    for (char ch : text) {
        if (ch == from) {
            out += to;
        } else {
            out += ch;
        }
    }
    return out;
}

enum class Outcome { kWritten, kEmptied, kFailed };

// Rows outside the sheet count as empty sources.
bool SourceEmpty(const TDataSheet& sheet, int c, int r) {
    return r < 0 || r >= sheet.RowCount() || sheet.IsEmpty(c, r);
}

Outcome Write(TDataSheet& sheet, int c, int r, std::optional<double> value) {
    if (!value) {
        sheet.SetText(c, r, "");
        sheet.SetRowActive(r, false);
        return Outcome::kFailed;
    }
    sheet.SetValue(c, r, *value);
    return Outcome::kWritten;
}

Outcome WriteEmpty(TDataSheet& sheet, int c, int r) {
    sheet.SetText(c, r, "");
    return Outcome::kEmptied;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Which of a column's sources carry uncertainties, looked up once per column rather than per
// cell. A source without them counts as exact (u = 0).
struct UncertaintyPlan {
    bool on = false;  // the column carries uncertainties: compute and store them
    bool p1 = false;
    bool p2 = false;
    std::vector<std::uint8_t> mean_sources;  // per entry of MeanSources
};

UncertaintyPlan PlanUncertainties(const TDataSheet& sheet, int c) {
    UncertaintyPlan plan;
    const TransformRecord& record = sheet.Record(c);
    if (!IsDerivedCode(record.code) || !ColumnHasUncertainty(sheet, c))
        return plan;
    plan.on = true;
    plan.p1 = ColumnHasUncertainty(sheet, record.parent1);
    plan.p2 = ColumnHasUncertainty(sheet, record.parent2);
    if (FamilyOfCode(record.code) == CodeFamily::kRowSet) {
        for (int p : sheet.MeanSources(c))
            plan.mean_sources.push_back(ColumnHasUncertainty(sheet, p) ? 1 : 0);
    }
    return plan;
}

// The uncertainty a source cell brings: 0 from a column without uncertainties, NaN where its
// column has them but this cell has none.
double SourceUncertainty(const TDataSheet& sheet, int column, int r, bool has) {
    return has ? CellUncertainty(sheet, column, r) : 0.0;
}

void StoreGap(TDataSheet& sheet, int c, int r, UncertaintyGap gap) {
    sheet.StoreUncertainty(c, r, kNaN, gap);
}

// What one row of a column that reads only its own row comes to: the same for one cell and
// for a run of rows.
struct RowResult {
    enum class Kind { kEmpty, kFailed, kValue };
    Kind kind = Kind::kEmpty;
    double value = 0.0;
    double u = kNaN;
    UncertaintyGap gap = UncertaintyGap::kNone;
};

// The uncertainty of a computed value, or why there is none: a NaN source uncertainty
// reaches the result as NaN (the source's own gap), an overflow as infinity.
void SetResultUncertainty(RowResult& result, double u) {
    if (std::isnan(u)) {
        result.gap = UncertaintyGap::kSourceMissing;
    } else if (!std::isfinite(u)) {
        result.gap = UncertaintyGap::kNotFinite;
    } else {
        result.u = u;
    }
}

// Stores u for cell (c, r), or the reason there is none, as SetResultUncertainty decides.
void StoreResultUncertainty(TDataSheet& sheet, int c, int r, double u) {
    RowResult result;
    SetResultUncertainty(result, u);
    sheet.StoreUncertainty(c, r, result.u, result.gap);
}

RowResult ValueResult(std::optional<double> value) {
    RowResult result;
    result.kind = value ? RowResult::Kind::kValue : RowResult::Kind::kFailed;
    result.value = value.value_or(0.0);
    return result;
}

// f(A x + B) with u = |f'(t) A| u_x; ux is 0 for a source without uncertainties.
RowResult OneVariableRow(const TransformRecord& record, bool filled, double x, double ux,
                         bool with_u) {
    if (!filled)
        return {};
    const double t = x * record.a + record.b;
    RowResult result = ValueResult(SimpleFunction(t, record.code));
    if (with_u && result.kind == RowResult::Kind::kValue) {
        const std::optional<double> slope = SimpleFunctionDerivative(t, record.code);
        if (!slope)
            result.gap = UncertaintyGap::kNoDerivative;
        else
            SetResultUncertainty(result, std::fabs(*slope * record.a) * ux);
    }
    return result;
}

// F(u, v) with the uncertainties of independent sources combined; the same column as u and
// v (a square as u*v) is one source, not two.
RowResult TwoColumnRow(const TransformRecord& record, bool filled, double u, double v, double uu,
                       double uv, bool with_u) {
    if (!filled)
        return {};
    RowResult result =
        ValueResult(CombineFunction(u, v, record.a, record.b, record.c, record.code));
    if (with_u && result.kind == RowResult::Kind::kValue) {
        const std::optional<std::array<double, 2>> g =
            CombineFunctionGradient(u, v, record.a, record.b, record.code);
        if (!g) {
            result.gap = UncertaintyGap::kNoDerivative;
        } else if (record.parent1 == record.parent2) {
            SetResultUncertainty(result, std::fabs((*g)[0] + (*g)[1]) * uu);
        } else {
            const std::array<double, 2> us{uu, uv};
            SetResultUncertainty(result, CombineIndependent(*g, us));
        }
    }
    return result;
}

// The mean of the filled readings of one row with u_c = √(u_A² + u_B²): u_A = s/√n from
// their scatter, u_B the mean of the readings' own uncertainties (one instrument's type B
// does not shrink by averaging its readings). u[i] counts only where has_u[i] is set.
RowResult RowMeanRow(std::span<const double> values, std::span<const std::uint8_t> filled,
                     std::span<const double> u, std::span<const std::uint8_t> has_u, bool with_u) {
    double sum = 0.0;
    int n = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (filled[i]) {
            sum += values[i];
            ++n;
        }
    }
    if (n == 0)
        return {};
    RowResult result;
    result.kind = RowResult::Kind::kValue;
    result.value = sum / n;
    if (!with_u)
        return result;
    double squares = 0.0;
    double type_b = 0.0;
    int with_b = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!filled[i])
            continue;
        const double d = values[i] - result.value;
        squares += d * d;
        if (has_u[i]) {
            if (std::isnan(u[i])) {
                result.gap = UncertaintyGap::kSourceMissing;
                return result;
            }
            type_b += u[i];
            ++with_b;
        }
    }
    const double u_b = with_b > 0 ? type_b / with_b : 0.0;
    if (n == 1) {
        if (with_b == 0)
            result.gap = UncertaintyGap::kSingleReading;
        else
            SetResultUncertainty(result, u_b);
        return result;
    }
    SetResultUncertainty(result, std::sqrt(squares / (n - 1) / n + u_b * u_b));
    return result;
}

// Writes a row's result into cell (c, r) as ComputeCell does; failing switches the row off.
Outcome ApplyRow(TDataSheet& sheet, int c, int r, const RowResult& result, bool with_u) {
    switch (result.kind) {
        case RowResult::Kind::kEmpty:
            return WriteEmpty(sheet, c, r);
        case RowResult::Kind::kFailed:
            return Write(sheet, c, r, std::nullopt);
        case RowResult::Kind::kValue:
            break;
    }
    sheet.SetValue(c, r, result.value);
    if (with_u)
        sheet.StoreUncertainty(c, r, result.u, result.gap);
    return Outcome::kWritten;
}

// The row mean of cell (c, r).
Outcome ComputeRowMeanCell(TDataSheet& sheet, int c, int r, const UncertaintyPlan& plan) {
    const std::vector<int>& sources = sheet.MeanSources(c);
    std::vector<double> values(sources.size(), 0.0);
    std::vector<std::uint8_t> filled(sources.size(), 0);
    std::vector<double> u(sources.size(), 0.0);
    std::vector<std::uint8_t> has_u(sources.size(), 0);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const int p = sources[i];
        if (p < 1 || p >= sheet.ColCount() || sheet.IsEmpty(p, r))
            continue;
        filled[i] = 1;
        values[i] = sheet.GetValue(p, r);
        has_u[i] = plan.on && i < plan.mean_sources.size() ? plan.mean_sources[i] : 0;
        if (has_u[i])
            u[i] = CellUncertainty(sheet, p, r);
    }
    return ApplyRow(sheet, c, r, RowMeanRow(values, filled, u, has_u, plan.on), plan.on);
}

// The derivative by the interpolating polynomial: parabola slopes at the ends, blended with
// the neighbouring quotients; n is the last row where both x and F have data.
Outcome ComputePolynomialCell(TDataSheet& sheet, int c, int r, const UncertaintyPlan& plan) {
    const int x = sheet.Record(c).parent1;
    const int f = sheet.Record(c).parent2;
    const int n = std::min(sheet.DataLength(f), sheet.DataLength(x)) - 1;
    auto filled = [&](int first) {
        for (int i = first; i < first + 3; ++i) {
            if (SourceEmpty(sheet, x, i) || SourceEmpty(sheet, f, i))
                return false;
        }
        return true;
    };
    auto xv = [&](int i) { return sheet.GetValue(x, i); };
    auto fv = [&](int i) { return sheet.GetValue(f, i); };
    auto slope = [&](int first, double at) {
        return ParabolaSlopeFunction(xv(first), xv(first + 1), xv(first + 2), fv(first),
                                     fv(first + 1), fv(first + 2), at);
    };
    auto quotient = [&](int i) { return QuotientFunction(xv(i), xv(i + 1), fv(i), fv(i + 1)); };
    // The uncertainty of a written cell from the three rows first .. first + 2 it read.
    auto propagate = [&](int first, int end) {
        if (!plan.on)
            return;
        std::array<double, 3> xs{};
        std::array<double, 3> fs{};
        std::array<double, 6> u{};
        for (int i = 0; i < 3; ++i) {
            const auto at = static_cast<std::size_t>(i);
            xs[at] = xv(first + i);
            fs[at] = fv(first + i);
            u[at] = SourceUncertainty(sheet, x, first + i, plan.p1);
            u[at + 3] = SourceUncertainty(sheet, f, first + i, plan.p2);
        }
        const std::optional<PolynomialCellGradient> g = PolynomialGradient(xs, fs, end);
        if (!g)
            return StoreGap(sheet, c, r, UncertaintyGap::kNoDerivative);
        StoreResultUncertainty(sheet, c, r, CombineIndependent(g->gradient, u));
    };

    if (r == 0 || r == n) {
        const int first = r == 0 ? 0 : n - 2;
        if (!filled(first))
            return WriteEmpty(sheet, c, r);
        std::optional<double> p = slope(first, xv(r));
        std::optional<double> q = quotient(r == 0 ? 0 : n - 1);
        if (!p || !q)
            return Write(sheet, c, r, std::nullopt);
        Outcome outcome = Write(sheet, c, r, (*p + *q) * 0.5);
        propagate(first, r == 0 ? 0 : 2);
        return outcome;
    }
    if (r >= 1 && r < n) {
        if (!filled(r - 1))
            return WriteEmpty(sheet, c, r);
        std::optional<double> p = slope(r - 1, xv(r));
        std::optional<double> q1 = quotient(r - 1);
        std::optional<double> q2 = quotient(r);
        if (!p || !q1 || !q2)
            return Write(sheet, c, r, std::nullopt);
        Outcome outcome = Write(sheet, c, r, (*q1 + *q2 + 2.0 * *p) * 0.25);
        propagate(r - 1, 1);
        return outcome;
    }
    return WriteEmpty(sheet, c, r);
}

// Computes cell (c, r) and, when the plan says so, its uncertainty; nullopt for a code that
// has no computation.
std::optional<Outcome> ComputeByCode(TDataSheet& sheet, int c, int r, const UncertaintyPlan& plan) {
    const TransformRecord& record = sheet.Record(c);
    const int code = record.code;
    const int p1 = record.parent1;
    const int p2 = record.parent2;
    switch (FamilyOfCode(code)) {
        case CodeFamily::kIndependent: {
            const bool empty = sheet.IsEmpty(c, r);
            sheet.ReapplyFormat(c, r);
            return empty ? Outcome::kEmptied : Outcome::kWritten;
        }
        case CodeFamily::kOneVariable: {
            const bool filled = !SourceEmpty(sheet, p1, r);
            const double x = filled ? sheet.GetValue(p1, r) : 0.0;
            const double ux = filled && plan.on ? SourceUncertainty(sheet, p1, r, plan.p1) : 0.0;
            return ApplyRow(sheet, c, r, OneVariableRow(record, filled, x, ux, plan.on), plan.on);
        }
        case CodeFamily::kTwoColumn: {
            const bool filled = !SourceEmpty(sheet, p1, r) && !SourceEmpty(sheet, p2, r);
            const double u = filled ? sheet.GetValue(p1, r) : 0.0;
            const double v = filled ? sheet.GetValue(p2, r) : 0.0;
            const bool with_u = filled && plan.on;
            const double uu = with_u ? SourceUncertainty(sheet, p1, r, plan.p1) : 0.0;
            const double uv = with_u ? SourceUncertainty(sheet, p2, r, plan.p2) : 0.0;
            return ApplyRow(sheet, c, r, TwoColumnRow(record, filled, u, v, uu, uv, plan.on),
                            plan.on);
        }
        case CodeFamily::kRowSet:
            if (code == kRowMeanCode)
                return ComputeRowMeanCell(sheet, c, r, plan);
            return std::nullopt;
        case CodeFamily::kDerivative:
        case CodeFamily::kUnknown:
            break;
    }
    if (code == kMidpointCode) {
        if (SourceEmpty(sheet, p1, r) || SourceEmpty(sheet, p1, r + 1)) {
            return WriteEmpty(sheet, c, r);
        }
        const Outcome outcome =
            Write(sheet, c, r, MidpointFunction(sheet.GetValue(p1, r), sheet.GetValue(p1, r + 1)));
        if (plan.on) {
            constexpr std::array<double, 2> kHalves{0.5, 0.5};
            const std::array<double, 2> us{SourceUncertainty(sheet, p1, r, plan.p1),
                                           SourceUncertainty(sheet, p1, r + 1, plan.p1)};
            StoreResultUncertainty(sheet, c, r, CombineIndependent(kHalves, us));
        }
        return outcome;
    }
    if (code == kQuotientCode) {
        if (SourceEmpty(sheet, p1, r) || SourceEmpty(sheet, p2, r) ||
            SourceEmpty(sheet, p1, r + 1) || SourceEmpty(sheet, p2, r + 1)) {
            return WriteEmpty(sheet, c, r);
        }
        const double x1 = sheet.GetValue(p1, r);
        const double x2 = sheet.GetValue(p1, r + 1);
        const double y1 = sheet.GetValue(p2, r);
        const double y2 = sheet.GetValue(p2, r + 1);
        const Outcome outcome = Write(sheet, c, r, QuotientFunction(x1, x2, y1, y2));
        if (plan.on && outcome == Outcome::kWritten) {
            const std::array<double, 4> us{SourceUncertainty(sheet, p1, r, plan.p1),
                                           SourceUncertainty(sheet, p1, r + 1, plan.p1),
                                           SourceUncertainty(sheet, p2, r, plan.p2),
                                           SourceUncertainty(sheet, p2, r + 1, plan.p2)};
            StoreResultUncertainty(sheet, c, r,
                                   CombineIndependent(*QuotientGradient(x1, x2, y1, y2), us));
        }
        return outcome;
    }
    if (code == kPolynomialCode)
        return ComputePolynomialCell(sheet, c, r, plan);
    return std::nullopt;
}

// Computes one cell with the plan of its column; a cell left without a value, or in a column
// without uncertainties, keeps no uncertainty either.
void ComputeWithPlan(TDataSheet& sheet, int c, int r, bool refit, const UncertaintyPlan& plan) {
    std::optional<Outcome> outcome = ComputeByCode(sheet, c, r, plan);
    if (IsDerivedCode(sheet.Record(c).code) && (!plan.on || outcome != Outcome::kWritten))
        sheet.StoreUncertainty(c, r, kNaN);
    if (refit && outcome == Outcome::kWritten)
        sheet.RequestFitWidth(c);
}

// The uncertainties of column p's cells first .. first + n - 1, whose values and filled flags
// the caller read: 0 from a column without uncertainties (`has` false).
void SourceUncertainties(const TDataSheet& sheet, int p, int first, std::span<const double> values,
                         std::span<const std::uint8_t> filled, bool has, std::span<double> out) {
    const std::size_t n = out.size();
    if (!has) {
        std::fill(out.begin(), out.end(), 0.0);
        return;
    }
    const UncertaintyRule& rule = sheet.Uncertainty(p);
    const bool independent = !IsDerivedCode(sheet.Record(p).code);
    if (independent &&
        (rule.kind == UncertaintyKind::kAbsolute || rule.kind == UncertaintyKind::kPercent)) {
        for (std::size_t i = 0; i < n; ++i) {
            out[i] = filled[i] ? *InstrumentUncertainty(rule, values[i], 0.0) : kNaN;
        }
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const int r = first + static_cast<int>(i);
        out[i] = !filled[i]    ? kNaN
                 : independent ? CellUncertainty(sheet, p, r)
                               : sheet.StoredUncertainty(p, r);
    }
}

// Rows 0 .. rows - 1 of a column that reads only its own row, a block of rows at a time: the
// sources read in runs, the results stored in runs (one notification and one undo record per
// block, not per cell). The same results as ComputeCell row by row.
void ComputeOwnRowRuns(TDataSheet& sheet, int c, int rows, const UncertaintyPlan& plan) {
    const TransformRecord record = sheet.Record(c);
    const CodeFamily family = FamilyOfCode(record.code);
    std::vector<int> sources;
    std::vector<std::uint8_t> source_has;
    if (family == CodeFamily::kRowSet) {
        sources = sheet.MeanSources(c);
        source_has = plan.mean_sources;
        source_has.resize(sources.size(), 0);
    } else {
        sources.push_back(record.parent1);
        source_has.push_back(plan.p1 ? 1 : 0);
        if (family == CodeFamily::kTwoColumn) {
            sources.push_back(record.parent2);
            source_has.push_back(plan.p2 ? 1 : 0);
        }
    }
    constexpr int kRun = 4096;
    const std::size_t m = sources.size();
    std::vector<std::vector<double>> values(m, std::vector<double>(kRun));
    std::vector<std::vector<std::uint8_t>> filled(m, std::vector<std::uint8_t>(kRun));
    std::vector<std::vector<double>> us(m, std::vector<double>(kRun));
    std::vector<double> out_values(kRun);
    std::vector<std::uint8_t> out_filled(kRun);
    std::vector<double> out_u(kRun);
    std::vector<UncertaintyGap> out_gap(kRun);
    std::vector<int> failed;
    std::vector<double> row_values(m);
    std::vector<std::uint8_t> row_filled(m);
    std::vector<double> row_u(m);
    for (int first = 0; first < rows; first += kRun) {
        const auto n = static_cast<std::size_t>(std::min(kRun, rows - first));
        for (std::size_t k = 0; k < m; ++k) {
            const int p = sources[k];
            std::span<double> v(values[k].data(), n);
            std::span<std::uint8_t> f(filled[k].data(), n);
            if (p < 1 || p >= sheet.ColCount()) {
                std::fill(v.begin(), v.end(), 0.0);
                std::fill(f.begin(), f.end(), 0);
            } else {
                sheet.ReadColumnCells(p, first, v, f);
            }
            if (plan.on)
                SourceUncertainties(sheet, p, first, v, f, source_has[k] != 0, {us[k].data(), n});
        }
        failed.clear();
        for (std::size_t i = 0; i < n; ++i) {
            RowResult result;
            if (family == CodeFamily::kOneVariable) {
                result = OneVariableRow(record, filled[0][i] != 0, values[0][i],
                                        plan.on ? us[0][i] : 0.0, plan.on);
            } else if (family == CodeFamily::kTwoColumn) {
                const bool both = filled[0][i] != 0 && filled[1][i] != 0;
                result = TwoColumnRow(record, both, values[0][i], values[1][i],
                                      plan.on ? us[0][i] : 0.0, plan.on ? us[1][i] : 0.0, plan.on);
            } else {
                for (std::size_t k = 0; k < m; ++k) {
                    row_values[k] = values[k][i];
                    row_filled[k] = filled[k][i];
                    row_u[k] = plan.on ? us[k][i] : 0.0;
                }
                result = RowMeanRow(row_values, row_filled, row_u, source_has, plan.on);
            }
            const bool value = result.kind == RowResult::Kind::kValue;
            out_values[i] = value ? result.value : 0.0;
            out_filled[i] = value ? 1 : 0;
            out_u[i] = value && plan.on ? result.u : kNaN;
            out_gap[i] = value && plan.on ? result.gap : UncertaintyGap::kNone;
            if (result.kind == RowResult::Kind::kFailed)
                failed.push_back(first + static_cast<int>(i));
        }
        sheet.StoreColumnCells(c, first, {out_values.data(), n}, {out_filled.data(), n});
        sheet.StoreUncertainties(c, first, {out_u.data(), n}, {out_gap.data(), n});
        // A value that cannot be computed takes its row out of every analysis.
        for (int r : failed)
            sheet.SetRowActive(r, false);
    }
}

// Rows 0 .. rows - 1 of column c computed again with the plan of its column.
void ComputeRows(TDataSheet& sheet, int c, int rows, const UncertaintyPlan& plan) {
    const TransformRecord& record = sheet.Record(c);
    const CodeFamily family = FamilyOfCode(record.code);
    const bool own_row = family == CodeFamily::kOneVariable || family == CodeFamily::kTwoColumn ||
                         (family == CodeFamily::kRowSet && record.code == kRowMeanCode);
    if (own_row && rows > 0) {
        ComputeOwnRowRuns(sheet, c, rows, plan);
        return;
    }
    for (int r = 0; r < rows; ++r)
        ComputeWithPlan(sheet, c, r, false, plan);
}

// The rows a derived column's sources give data for: L(parent1), or for a row mean the
// longest L of its sources.
int SourceRows(const TDataSheet& sheet, int c) {
    const TransformRecord& record = sheet.Record(c);
    if (FamilyOfCode(record.code) != CodeFamily::kRowSet)
        return sheet.DataLength(record.parent1);
    int rows = 0;
    for (int p : sheet.MeanSources(c)) {
        if (p >= 1 && p < sheet.ColCount())
            rows = std::max(rows, sheet.DataLength(p));
    }
    return rows;
}

// The rows of a column with code `code` that read row r of one of its sources.
void AddDependentRows(int code, int r, int row_count, std::vector<int>& rows) {
    auto add = [&](int row) {
        if (row >= 0 && row < row_count)
            rows.push_back(row);
    };
    add(r);
    if (code == kMidpointCode || code == kQuotientCode) {
        add(r - 1);
    } else if (code == kPolynomialCode) {
        add(r + 1);
        add(r + 2);
        add(r - 1);
        add(r - 2);
    }
}

// The columns reachable from c through the links, in an order where every column comes after
// the columns it is derived from. A cycle (only a damaged file can make one) is cut where the
// walk meets it, so every column is visited once. The bookkeeping covers only the columns
// reached, so that a wide sheet costs nothing for the columns an edit does not touch.
std::vector<int> DependencyOrder(const ColumnLinks& links, int c) {
    std::unordered_set<int> seen{c};
    std::vector<int> post_order;
    struct Frame {
        int column;
        std::size_t next;
    };
    std::vector<Frame> stack{{c, 0}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        std::span<const int> dependants = links.Dependants(frame.column);
        if (frame.next < dependants.size()) {
            // Visiting the dependants from the last keeps unrelated columns ascending.
            int k = dependants[dependants.size() - 1 - frame.next++];
            if (seen.insert(k).second)
                stack.push_back({k, 0});
            continue;
        }
        post_order.push_back(frame.column);
        stack.pop_back();
    }
    std::reverse(post_order.begin(), post_order.end());
    return post_order;  // starts with c itself
}

}  // namespace

std::string HeaderText(const TDataSheet& sheet, int c) {
    const TransformRecord& record = sheet.Record(c);
    const int code = record.code;
    if (!IsDerivedCode(code))
        return std::to_string(c);
    const std::string head = Bracketed(c) + " = ";
    if (std::string_view name = SimpleFunctionName(code); !name.empty()) {
        std::string source(1, '*');
        source += Bracketed(record.parent1);
        return head + ReplaceAll(name.substr(5), 'x', source);
    }
    if (code >= kFirstCombineCode && code < kFirstCombineCode + 3) {
        std::string_view pattern =
            kCombineFunctionTemplates[static_cast<std::size_t>(code - kFirstCombineCode)];
        std::string text = ReplaceAll(pattern, 'u', std::to_string(record.parent1));
        return head + ReplaceAll(text, 'v', std::to_string(record.parent2));
    }
    if (code == kMidpointCode)
        return head + '<' + Bracketed(record.parent1) + '>';
    if (code == kQuotientCode || code == kPolynomialCode) {
        return head + 'd' + Bracketed(record.parent2) + "/d" + Bracketed(record.parent1);
    }
    if (code == kRowMeanCode) {
        std::string text = head + "średnia(";
        const std::vector<int>& sources = sheet.MeanSources(c);
        for (std::size_t i = 0; i < sources.size(); ++i)
            text += (i == 0 ? "" : ", ") + Bracketed(sources[i]);
        return text + ')';
    }
    // A code no operation creates (it can only come from a file): derived, formula unknown.
    return head + "?";
}

void TitleColumns(TDataSheet& sheet, const std::string& format, bool only_without_data) {
    for (int c = 1; c < sheet.ColCount(); ++c) {
        if (only_without_data && sheet.HasData(c))
            continue;
        sheet.SetHeader(c, kHeaderTitle, HeaderText(sheet, c));
        sheet.SetHeader(c, kHeaderFormat, format);
    }
}

void ComputeCell(TDataSheet& sheet, int c, int r, bool refit) {
    ComputeWithPlan(sheet, c, r, refit, PlanUncertainties(sheet, c));
}

void RecomputeColumn(TDataSheet& sheet, int c) {
    ComputeRows(sheet, c, SourceRows(sheet, c), PlanUncertainties(sheet, c));
}

// Each dependent cell is recomputed once, after every source it reads has been recomputed,
// which leaves the same values as recursing along every path but stays linear when derived
// columns are chained (a chain of derivatives would otherwise fan out five-fold per link).
void PropagateChange(TDataSheet& sheet, const ColumnLinks& links, int c, int r, bool refit) {
    if (c < 1 || c >= sheet.ColCount() || links.Dependants(c).empty())
        return;
    const std::vector<int> order = DependencyOrder(links, c);
    // Position of each reached column in `order`; rows wait there until their column's turn.
    std::unordered_map<int, std::size_t> place;
    for (std::size_t i = 0; i < order.size(); ++i)
        place.emplace(order[i], i);
    std::vector<std::vector<int>> dirty(order.size());
    dirty[0].push_back(r);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int column = order[i];
        std::vector<int>& rows = dirty[i];
        if (rows.empty())
            continue;
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        if (column != c) {
            const UncertaintyPlan plan = PlanUncertainties(sheet, column);
            for (int row : rows)
                ComputeWithPlan(sheet, column, row, false, plan);
        }
        for (int k : links.Dependants(column)) {
            const std::size_t at = place.at(k);
            if (at <= i)
                continue;  // already done: only a cycle leads back
            const int code = sheet.Record(k).code;
            for (int row : rows)
                AddDependentRows(code, row, sheet.RowCount(), dirty[at]);
        }
        if (refit && column != c)
            sheet.RequestFitWidth(column);
        rows.clear();
    }
}

void RecomputeDependants(TDataSheet& sheet, int c) {
    if (c < 1 || c >= sheet.ColCount())
        return;
    const ColumnLinks links(sheet);
    const std::vector<int> order = DependencyOrder(links, c);
    for (std::size_t i = 1; i < order.size(); ++i) {
        const int column = order[i];
        // Rows past its source's data too, so that a cell whose source has gone is emptied.
        const int rows = std::max(SourceRows(sheet, column), sheet.LastFilledRow(column) + 1);
        ComputeRows(sheet, column, rows, PlanUncertainties(sheet, column));
        sheet.RequestFitWidth(column);
    }
}

void PropagateChange(TDataSheet& sheet, int c, int r, bool refit) {
    const int cols = sheet.ColCount();
    if (c < 1 || c >= cols)
        return;
    // Most edits touch columns nothing is derived from; they cost one look at the records.
    bool has_dependant = false;
    for (int k = 1; k < cols && !has_dependant; ++k) {
        const TransformRecord& record = sheet.Record(k);
        has_dependant = record.parent1 == c || record.parent2 == c ||
                        (sheet.Uncertainty(k).kind == UncertaintyKind::kColumn &&
                         sheet.Uncertainty(k).column == c);
        if (!has_dependant && FamilyOfCode(record.code) == CodeFamily::kRowSet) {
            const std::vector<int>& sources = sheet.MeanSources(k);
            has_dependant = std::find(sources.begin(), sources.end(), c) != sources.end();
        }
    }
    if (!has_dependant)
        return;
    PropagateChange(sheet, ColumnLinks(sheet), c, r, refit);
}

void ClearColumnCascade(TDataSheet& sheet, int c, const std::string& default_format) {
    if (c < 1 || c >= sheet.ColCount())
        return;
    // Clearing makes a column independent, so a column is cleared at most once even when the
    // links of a damaged file form a cycle; the walk is iterative because a sheet may hold
    // very many chained columns.
    const ColumnLinks links(sheet);
    auto clear = [&](int column) {
        sheet.ClearColumn(column);
        sheet.SetHeader(column, kHeaderTitle, HeaderText(sheet, column));
        sheet.SetHeader(column, kHeaderName, "");
        sheet.SetHeader(column, kHeaderUnit, "");
        sheet.SetHeader(column, kHeaderFormat, default_format);
    };
    struct Frame {
        int column;
        std::size_t next;
    };
    std::vector<Frame> stack{{c, 0}};
    clear(c);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        std::span<const int> dependants = links.Dependants(frame.column);
        if (frame.next < dependants.size()) {
            int k = dependants[frame.next++];
            if (IsDerivedCode(sheet.Record(k).code)) {
                clear(k);
                stack.push_back({k, 0});
            }
            continue;
        }
        sheet.RequestFitWidth(frame.column);
        stack.pop_back();
    }
}

}  // namespace mirax
