// Least-squares line and parabola. Data near the origin (the usual laboratory series) take the
// textbook formulas on raw power sums in extended precision, which keeps exact results exact
// (b = 0 for y = 3x, "da = 0" for points on a line). Data far from the origin relative to
// their spread (x = 1e6 + i/1000) would lose most digits that way; they take the same
// least-squares problem in coordinates shifted by the first pair and centred on the means.
#include "core/analysis/least_squares.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace mirax {

namespace {

using Wide = long double;

bool AllFinite(std::initializer_list<Wide> values) {
    return std::all_of(values.begin(), values.end(), [](Wide v) { return std::isfinite(v); });
}

// The pairs moved by the first pair and centred on their means. x - x0 keeps integers
// integers, so all-equal y give v = 0 exactly and y = 2x gives v = 2u exactly.
struct Centred {
    double x0 = 0.0;
    double y0 = 0.0;
    double xm = 0.0;  // mean of x - x0
    double ym = 0.0;  // mean of y - y0
    double x_variance = 0.0;
    double y_variance = 0.0;
    double U(std::size_t i, const TXYData& d) const { return (d.x[i] - x0) - xm; }
    double V(std::size_t i, const TXYData& d) const { return (d.y[i] - y0) - ym; }

    // With mean² at most 100 times the variance, raw power sums lose at most about two
    // digits of the line's and four of the parabola's extended precision, which still leaves
    // more than a double holds. All-equal x or y never count as near.
    bool NearOrigin() const {
        const double x_mean = x0 + xm;
        const double y_mean = y0 + ym;
        return x_variance > 0 && y_variance > 0 && x_mean * x_mean <= 100 * x_variance &&
               y_mean * y_mean <= 100 * y_variance;
    }
};

// One cheap pass in double: the means, and variances good enough to choose the sums.
Centred Centre(const TXYData& data, std::size_t n) {
    Centred c;
    c.x0 = data.x[0];
    c.y0 = data.y[0];
    double sx = 0.0, sy = 0.0, sxx = 0.0, syy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = data.x[i] - c.x0;
        const double y = data.y[i] - c.y0;
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
    }
    const double count = static_cast<double>(n);
    c.xm = sx / count;
    c.ym = sy / count;
    c.x_variance = sxx / count - c.xm * c.xm;
    c.y_variance = syy / count - c.ym * c.ym;
    return c;
}

// Σ residual(i)² over i < count. (One running sum: interleaving several makes the x87 code
// slower, not faster.)
template <typename Residual>
Wide SumOfSquares(std::size_t count, Residual residual) {
    Wide sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Wide r = residual(i);
        sum += r * r;
    }
    return sum;
}

// Line on raw sums Σx, Σy, Σx², Σxy, Σy². D = n Σx² - (Σx)² is 0 exactly when all x are
// equal; the denominator of R, sqrt(|(n Σy² - (Σy)²) D|), when all y are equal.
struct LineSums {
    Wide n = 0, x = 0, y = 0, xx = 0, xy = 0, yy = 0;
};

LineSums SumLine(const TXYData& data, std::size_t count) {
    LineSums s;
    s.n = static_cast<Wide>(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Wide x = data.x[i];
        const Wide y = data.y[i];
        s.x += x;
        s.y += y;
        s.xx += x * x;
        s.xy += x * y;
        s.yy += y * y;
    }
    return s;
}

// The textbook slope and intercept of the sums' own variables, with D and R.
struct LineSolution {
    Wide a = 0, b = 0, d = 0;
    double r = 0.0;
    bool r_exists = false;
};

bool SolveLine(const LineSums& s, LineSolution& p) {
    p.d = s.n * s.xx - s.x * s.x;
    if (p.d == 0 || !AllFinite({p.d, s.xx, s.xy, s.yy}))
        return false;
    p.a = (s.n * s.xy - s.x * s.y) / p.d;
    p.b = (s.y * s.xx - s.x * s.xy) / p.d;
    const Wide r_denominator = std::sqrt(std::fabs((s.n * s.yy - s.y * s.y) * p.d));
    p.r_exists = r_denominator != 0;
    p.r = p.r_exists ? static_cast<double>((s.n * s.xy - s.x * s.y) / r_denominator) : 0.0;
    return true;
}

// The uncertainties from s², taken from the residuals themselves: s² from the sums,
// Σy² - a Σxy - b Σy, cancels all but a few digits when the points lie close to the line.
// xc is the shift of the sums' x from the data's x (0 for raw sums).
void SetLineUncertainties(const LineSums& s, const LineSolution& p, Wide residual_squares, Wide xc,
                          LineEstimate& out) {
    const Wide s2 = residual_squares / (s.n - 2);
    const Wide var_a = s.n * s2 / p.d;
    const Wide cov_ab_local = -s.x * s2 / p.d;
    // Σx² of the data's x = Σ(u + xc)².
    const Wide sxx = s.xx + xc * (2 * s.x + s.n * xc);
    out.da = static_cast<double>(std::sqrt(std::fabs(var_a)));
    out.db = static_cast<double>(std::sqrt(std::fabs(s2 * sxx / p.d)));
    out.cov_ab = static_cast<double>(cov_ab_local - xc * var_a);
    out.r_ab = static_cast<double>((-s.x - xc * s.n) / std::sqrt(s.n * sxx));
    out.s = static_cast<double>(std::sqrt(s2));
    out.r = p.r;
    out.complete = p.r_exists && AllFinite({out.da, out.db, out.r, out.cov_ab, out.r_ab, out.s});
}

bool RawLine(const TXYData& data, std::size_t count, LineEstimate& out) {
    const LineSums s = SumLine(data, count);
    LineSolution p;
    if (!SolveLine(s, p))
        return false;
    const Wide squares = SumOfSquares(count, [&](std::size_t i) {
        return static_cast<Wide>(data.y[i]) - (p.a * data.x[i] + p.b);
    });
    SetLineUncertainties(s, p, squares, 0, out);
    out.a = static_cast<double>(p.a);
    out.b = static_cast<double>(p.b);
    return AllFinite({out.a, out.b});
}

bool CentredLine(const TXYData& data, std::size_t count, const Centred& c, LineEstimate& out) {
    LineSums s;
    s.n = static_cast<Wide>(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Products in double: an overflowing square is seen as such.
        const double u = c.U(i, data);
        const double v = c.V(i, data);
        s.x += u;
        s.y += v;
        s.xx += u * u;
        s.xy += u * v;
        s.yy += v * v;
    }
    LineSolution p;
    if (!SolveLine(s, p))
        return false;
    const Wide squares = SumOfSquares(count, [&](std::size_t i) {
        return static_cast<Wide>(c.V(i, data)) - (p.a * c.U(i, data) + p.b);
    });
    // b = ȳ - a x̄ + the centred intercept.
    const Wide xc = static_cast<Wide>(c.x0) + c.xm;
    SetLineUncertainties(s, p, squares, xc, out);
    const Wide b = (c.y0 - p.a * c.x0) + (c.ym - p.a * c.xm) + p.b;
    out.a = static_cast<double>(p.a);
    out.b = static_cast<double>(b);
    return AllFinite({out.a, out.b});
}

// Power sums of the parabola's normal equations (Sx .. Sx4, Sy, Sxy, Sx2y, Syy).
struct ParabolaSums {
    Wide n = 0, x = 0, x2 = 0, x3 = 0, x4 = 0, y = 0, xy = 0, x2y = 0, yy = 0;
};

// Two loops of four sums each: extended-precision values live in the eight x87 registers,
// and one loop of eight sums would spill them to memory on every pair.
template <typename Term>
ParabolaSums SumParabola(std::size_t count, Term term) {
    ParabolaSums s;
    s.n = static_cast<Wide>(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto x = term(i).first;
        const auto xx = x * x;
        s.x += x;
        s.x2 += xx;
        s.x3 += xx * x;
        s.x4 += xx * xx;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto [x, y] = term(i);
        s.y += y;
        s.xy += x * y;
        s.x2y += x * x * y;
        s.yy += y * y;
    }
    return s;
}

// Cramer's rule on the normal equations and the inverse of their matrix from the cofactors,
// i_xy for the parameters of x^0 (c), x^1 (b) and x^2 (a). Coefficients are of the sums'
// own variable.
struct ParabolaSolution {
    Wide a = 0, b = 0, c = 0, d = 0;
    Wide i_cc = 0, i_cb = 0, i_ca = 0, i_bb = 0, i_ba = 0, i_aa = 0;
};

bool SolveParabola(const ParabolaSums& s, ParabolaSolution& p) {
    const Wide n = s.n;
    const Wide m_cc = s.x2 * s.x4 - s.x3 * s.x3;
    const Wide m_cb = s.x * s.x4 - s.x2 * s.x3;
    const Wide m_ca = s.x * s.x3 - s.x2 * s.x2;
    const Wide m_bb = n * s.x4 - s.x2 * s.x2;
    const Wide m_ba = n * s.x3 - s.x * s.x2;
    const Wide m_aa = n * s.x2 - s.x * s.x;
    p.d = n * m_cc - s.x * m_cb + s.x2 * m_ca;
    if (p.d == 0 || !AllFinite({p.d, s.x4, s.x2y, s.yy}))
        return false;
    p.a = (m_ca * s.y - m_ba * s.xy + m_aa * s.x2y) / p.d;
    p.b = (-m_cb * s.y + m_bb * s.xy - m_ba * s.x2y) / p.d;
    p.c = (m_cc * s.y - m_cb * s.xy + m_ca * s.x2y) / p.d;
    p.i_cc = m_cc / p.d;
    p.i_bb = m_bb / p.d;
    p.i_aa = m_aa / p.d;
    p.i_cb = -m_cb / p.d;
    p.i_ca = m_ca / p.d;
    p.i_ba = -m_ba / p.d;
    return true;
}

// The uncertainties and covariances of a, b, c for the data's x = u + xc (xc = 0 for raw
// sums), with v = A u² + B u + C: a = A, b = B - 2 xc A, c = C - xc B + xc² A, each
// (co)variance s² times the matching combination of the inverse. s² comes from the
// residuals themselves (see SetLineUncertainties), and so does the correlation:
// Σ(fit - ȳ)² = SStot - Σr².
void SetParabolaUncertainties(const ParabolaSums& s, const ParabolaSolution& p,
                              Wide residual_squares, Wide xc, ParabolaEstimate& out) {
    const Wide s2 = residual_squares / (s.n - 3);
    const Wide var_a = p.i_aa;
    const Wide var_b = p.i_bb - 4 * xc * p.i_ba + 4 * xc * xc * p.i_aa;
    const Wide var_c = p.i_cc + xc * xc * p.i_bb + xc * xc * xc * xc * p.i_aa - 2 * xc * p.i_cb +
                       2 * xc * xc * p.i_ca - 2 * xc * xc * xc * p.i_ba;
    const Wide cov_ab = p.i_ba - 2 * xc * p.i_aa;
    const Wide cov_ac = p.i_ca - xc * p.i_ba + xc * xc * p.i_aa;
    const Wide cov_bc =
        p.i_cb - xc * p.i_bb + 3 * xc * xc * p.i_ba - 2 * xc * p.i_ca - 2 * xc * xc * xc * p.i_aa;
    out.da = static_cast<double>(std::sqrt(std::fabs(var_a * s2)));
    out.db = static_cast<double>(std::sqrt(std::fabs(var_b * s2)));
    out.dc = static_cast<double>(std::sqrt(std::fabs(var_c * s2)));
    out.cov_ab = static_cast<double>(cov_ab * s2);
    out.cov_ac = static_cast<double>(cov_ac * s2);
    out.cov_bc = static_cast<double>(cov_bc * s2);
    out.s = static_cast<double>(std::sqrt(s2));
    const auto correlation = [](Wide cov, Wide var_x, Wide var_y) {
        return static_cast<double>(cov / std::sqrt(std::fabs(var_x * var_y)));
    };
    out.r_ab = correlation(cov_ab, var_a, var_b);
    out.r_ac = correlation(cov_ac, var_a, var_c);
    out.r_bc = correlation(cov_bc, var_b, var_c);
    const Wide ss_tot = s.yy - s.y * s.y / s.n;
    out.r_available = ss_tot != 0;
    out.r = out.r_available
                ? static_cast<double>(std::sqrt(std::fabs((ss_tot - residual_squares) / ss_tot)))
                : 0.0;
}

bool RawParabola(const TXYData& data, std::size_t count, ParabolaEstimate& out) {
    const ParabolaSums s = SumParabola(count, [&](std::size_t i) {
        return std::pair<Wide, Wide>{data.x[i], data.y[i]};
    });
    ParabolaSolution p;
    if (!SolveParabola(s, p))
        return false;
    const Wide squares = SumOfSquares(count, [&](std::size_t i) {
        const Wide x = data.x[i];
        return static_cast<Wide>(data.y[i]) - ((p.a * x + p.b) * x + p.c);
    });
    SetParabolaUncertainties(s, p, squares, 0, out);
    out.a = static_cast<double>(p.a);
    out.b = static_cast<double>(p.b);
    out.c = static_cast<double>(p.c);
    return true;
}

bool CentredParabola(const TXYData& data, std::size_t count, const Centred& c,
                     ParabolaEstimate& out) {
    // Products in double: an overflowing power is seen as such.
    const ParabolaSums s = SumParabola(count, [&](std::size_t i) {
        return std::pair<double, double>{c.U(i, data), c.V(i, data)};
    });
    ParabolaSolution p;
    if (!SolveParabola(s, p))
        return false;
    const Wide squares = SumOfSquares(count, [&](std::size_t i) {
        const Wide u = c.U(i, data);
        return static_cast<Wide>(c.V(i, data)) - ((p.a * u + p.b) * u + p.c);
    });
    const Wide xc = static_cast<Wide>(c.x0) + c.xm;
    SetParabolaUncertainties(s, p, squares, xc, out);  // all-equal y give v = 0: SStot = 0
    out.a = static_cast<double>(p.a);
    out.b = static_cast<double>(p.b - 2 * p.a * xc);
    out.c = static_cast<double>((c.y0 + static_cast<Wide>(c.ym) + p.c) - xc * (p.b - p.a * xc));
    return true;
}

}  // namespace

bool HasDistinctX(const std::vector<double>& x, std::size_t n, int wanted) {
    double seen[3] = {0, 0, 0};
    int count = 0;
    for (std::size_t i = 0; i < n && count < wanted; ++i) {
        if (std::find(seen, seen + count, x[i]) == seen + count)
            seen[count++] = x[i];
    }
    return count >= wanted;
}

bool EstimateLine(const TXYData& data, LineEstimate& out) {
    const auto count = static_cast<std::size_t>(data.Count());
    if (count < 3)
        return false;
    const Centred c = Centre(data, count);
    const bool ok = c.NearOrigin() ? RawLine(data, count, out) : CentredLine(data, count, c, out);
    // + 0.0 turns an exact -0 into 0, so that no "-0" is printed.
    out.a += 0.0;
    out.b += 0.0;
    return ok;
}

bool EstimateParabola(const TXYData& data, ParabolaEstimate& out) {
    const auto count = static_cast<std::size_t>(data.Count());
    // Tested directly: rounding can leave a tiny D for two clusters of x.
    if (count < 4 || !HasDistinctX(data.x, count, 3))
        return false;
    const Centred c = Centre(data, count);
    const bool ok =
        c.NearOrigin() ? RawParabola(data, count, out) : CentredParabola(data, count, c, out);
    out.a += 0.0;
    out.b += 0.0;
    out.c += 0.0;
    return ok && AllFinite({out.a, out.b, out.c, out.da, out.db, out.dc, out.r, out.cov_ab,
                            out.cov_ac, out.cov_bc, out.r_ab, out.r_ac, out.r_bc});
}

}  // namespace mirax
