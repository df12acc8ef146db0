// Least-squares line and parabola: estimates from shifted and centred sums, and the reports.
#include "analysis/regression.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "analysis/rounding.h"
#include "settings/number_text.h"

namespace mirax {

namespace {

std::string T(double value) {
    return FloatToPointText(value);
}

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The pairs moved to their centre: x - x0 is exact for neighbouring x, and centring on the
// means afterwards keeps every sum small, so data far from the origin (x = 1e6 + i/1000) keep
// their digits. Exact data stay exact: all-equal y give v = 0 exactly, y = 2x gives v = 2u.
struct Centred {
    double x0 = 0.0;
    double y0 = 0.0;
    double xm = 0.0;  // mean of x - x0
    double ym = 0.0;  // mean of y - y0
    double U(std::size_t i, const TXYData& d) const { return (d.x[i] - x0) - xm; }
    double V(std::size_t i, const TXYData& d) const { return (d.y[i] - y0) - ym; }
};

Centred Centre(const TXYData& data, std::size_t n) {
    Centred c;
    c.x0 = data.x[0];
    c.y0 = data.y[0];
    double sx = 0.0;
    double sy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sx += data.x[i] - c.x0;
        sy += data.y[i] - c.y0;
    }
    c.xm = sx / static_cast<double>(n);
    c.ym = sy / static_cast<double>(n);
    return c;
}

// Whether the first n x hold at least three distinct values.
bool HasThreeDistinctX(const std::vector<double>& x, std::size_t n) {
    const double first = x[0];
    std::size_t i = 1;
    while (i < n && x[i] == first)
        ++i;
    if (i == n)
        return false;
    const double second = x[i];
    for (; i < n; ++i) {
        if (x[i] != first && x[i] != second)
            return true;
    }
    return false;
}

std::string RoundedLine(const std::string& label, double value, double uncertainty,
                        const std::string& unit) {
    double rounded = 0.0;
    double rounded_uncertainty = 0.0;
    RoundWithUncertainty(value, uncertainty, rounded, rounded_uncertainty);
    std::string line = label + " = " + T(rounded) + " +/- " + T(rounded_uncertainty) + unit;
    // A zero parameter has no relative error; nothing is divided by it.
    if (value != 0.0) {
        line +=
            "\tbł.wzgl.=" + FormatFloatText(std::fabs(uncertainty / value) * 100.0, "%.2f") + "%";
    }
    return line;
}

// Sums are accumulated in extended precision: the intercept of data far from the origin is
// the slope times a large x, so every digit of the slope counts. Each product is still
// formed in double, so an overflowing square is seen as such.
using Wide = long double;

bool AllFinite(std::initializer_list<Wide> values) {
    return std::all_of(values.begin(), values.end(), [](Wide v) { return std::isfinite(v); });
}

// Sums of the centred pairs for the line; D = n * Σu² - (Σu)² is 0 exactly when all x are
// equal, and the denominator of R, sqrt(|(n * Σv² - (Σv)²) * D|), when all y are equal.
struct LineSums {
    Centred c;
    Wide u1 = 0, v1 = 0, uu = 0, uv = 0, vv = 0, d = 0;
};

LineSums SumLine(const TXYData& data, std::size_t n) {
    LineSums s;
    s.c = Centre(data, n);
    for (std::size_t i = 0; i < n; ++i) {
        const double u = s.c.U(i, data);
        const double v = s.c.V(i, data);
        s.u1 += u;
        s.v1 += v;
        s.uu += u * u;
        s.uv += u * v;
        s.vv += v * v;
    }
    s.d = static_cast<Wide>(n) * s.uu - s.u1 * s.u1;
    return s;
}

// Slope, centred intercept and intercept; false for D = 0 or a result that is not finite.
bool SolveLine(const LineSums& s, std::size_t n, double& a, double& b_centred, double& b) {
    if (s.d == 0 || !AllFinite({s.d, s.uu, s.uv, s.vv}))
        return false;
    const Wide nd = static_cast<Wide>(n);
    const Wide slope = (nd * s.uv - s.u1 * s.v1) / s.d;
    const Wide centred = (s.v1 * s.uu - s.u1 * s.uv) / s.d;
    const Wide x0 = s.c.x0, xm = s.c.xm;
    a = static_cast<double>(slope);
    b_centred = static_cast<double>(centred);
    // + 0.0 turns an exact -0 into 0, so that no "-0" is printed.
    b = static_cast<double>((s.c.y0 - slope * x0) + (s.c.ym - slope * xm) + centred) + 0.0;
    return AllFinite({a, b, b_centred});
}

struct LineEstimate {
    double a, b, da, db, r;
};

bool EstimateLine(const TXYData& data, std::size_t n, LineEstimate& out) {
    const LineSums s = SumLine(data, n);
    double b_centred = 0.0;
    if (!SolveLine(s, n, out.a, b_centred, out.b))
        return false;
    // Σ(y - a x - b)² at the least-squares solution, from the same sums (the normal equations
    // make the cross terms vanish); exact data leave exactly 0.
    const Wide nd = static_cast<Wide>(n);
    const Wide slope = (nd * s.uv - s.u1 * s.v1) / s.d;
    const Wide centred = (s.v1 * s.uu - s.u1 * s.uv) / s.d;
    const Wide s2 = std::fabs((s.vv - slope * s.uv - centred * s.v1) / (nd - 2));
    const Wide xc = static_cast<Wide>(s.c.x0) + s.c.xm;
    const Wide sxx = s.uu + xc * (2 * s.u1 + nd * xc);  // Σx², from the centred sums
    const Wide r_denominator = std::sqrt(std::fabs((nd * s.vv - s.v1 * s.v1) * s.d));
    if (r_denominator == 0)
        return false;
    out.da = static_cast<double>(std::sqrt(std::fabs(nd * s2 / s.d)));
    out.db = static_cast<double>(std::sqrt(std::fabs(s2 * sxx / s.d)));
    out.r = static_cast<double>((nd * s.uv - s.u1 * s.v1) / r_denominator);
    return AllFinite({out.da, out.db, out.r, static_cast<double>(s2)});
}

struct ParabolaEstimate {
    double a, b, c, da, db, dc, r;
    bool r_available;
};

// Cramer's rule on the normal equations of v = A u² + B u + C, then back to x and y.
// D = 0 exactly when fewer than three distinct x exist, which is tested directly because
// rounding can leave a tiny D for two clusters of x.
bool EstimateParabola(const TXYData& data, std::size_t n, ParabolaEstimate& out) {
    if (!HasThreeDistinctX(data.x, n))
        return false;
    const Centred c = Centre(data, n);
    Wide u1 = 0, u2 = 0, u3 = 0, u4 = 0, v1 = 0, uv = 0, u2v = 0, vv = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double u = c.U(i, data);
        const double v = c.V(i, data);
        const double uu = u * u;
        u1 += u;
        u2 += uu;
        u3 += uu * u;
        u4 += uu * uu;
        v1 += v;
        uv += u * v;
        u2v += uu * v;
        vv += v * v;
    }
    const Wide nd = static_cast<Wide>(n);
    const Wide m_cc = u2 * u4 - u3 * u3;
    const Wide m_cb = u1 * u4 - u2 * u3;
    const Wide m_ca = u1 * u3 - u2 * u2;
    const Wide m_bb = nd * u4 - u2 * u2;
    const Wide m_ba = nd * u3 - u1 * u2;
    const Wide m_aa = nd * u2 - u1 * u1;
    const Wide d = nd * m_cc - u1 * m_cb + u2 * m_ca;
    if (d == 0 || !AllFinite({d, u4, u2v}))
        return false;
    const Wide big_a = (m_ca * v1 - m_ba * uv + m_aa * u2v) / d;
    const Wide big_b = (-m_cb * v1 + m_bb * uv - m_ba * u2v) / d;
    const Wide big_c = (m_cc * v1 - m_cb * uv + m_ca * u2v) / d;

    // Residual and total sums of squares from the same sums: at the least-squares solution
    // Σ(v - fit)² = Σv² - A Σu²v - B Σuv - C Σv, and Σ(fit - v̄)² = SStot - SSres. All-equal y
    // give v = 0 and so SStot = 0 exactly.
    const Wide residuals = vv - big_a * u2v - big_b * uv - big_c * v1;
    const Wide ss_tot = vv - v1 * v1 / nd;
    const Wide ss_fit = ss_tot - residuals;
    const Wide s2 = std::fabs(residuals) / (nd - 3);

    // Covariances of (C, B, A) are s² times the inverse normal matrix (cofactors over D);
    // a = A, b = B - 2 xc A and c = C - xc B + xc² A carry them over to x.
    const Wide xc = static_cast<Wide>(c.x0) + c.xm;
    const Wide i_cc = m_cc / d, i_bb = m_bb / d, i_aa = m_aa / d;
    const Wide i_cb = -m_cb / d, i_ca = m_ca / d, i_ba = -m_ba / d;
    const Wide var_b = i_bb - 4 * xc * i_ba + 4 * xc * xc * i_aa;
    const Wide var_c = i_cc + xc * xc * i_bb + xc * xc * xc * xc * i_aa - 2 * xc * i_cb +
                       2 * xc * xc * i_ca - 2 * xc * xc * xc * i_ba;
    out.a = static_cast<double>(big_a) + 0.0;
    out.b = static_cast<double>(big_b - 2 * big_a * xc) + 0.0;
    out.c =
        static_cast<double>((c.y0 + static_cast<Wide>(c.ym) + big_c) - xc * (big_b - big_a * xc)) +
        0.0;
    out.da = static_cast<double>(std::sqrt(std::fabs(i_aa * s2)));
    out.db = static_cast<double>(std::sqrt(std::fabs(var_b * s2)));
    out.dc = static_cast<double>(std::sqrt(std::fabs(var_c * s2)));
    out.r_available = ss_tot != 0;
    out.r = out.r_available ? static_cast<double>(std::sqrt(std::fabs(ss_fit / ss_tot))) : 0.0;
    return AllFinite({out.a, out.b, out.c, out.da, out.db, out.dc, out.r}) && AllFinite({s2});
}

std::string LineHeader(const TXYData& d, int n) {
    return "Par pomiarów: " + std::to_string(n) + "\n\nDla zależności " + d.y_name + " = a * " +
           d.x_name + " + b otrzymano:\n\n";
}

std::string ParabolaHeader(const TXYData& d, int n) {
    return "Par pomiarów: " + std::to_string(n) + "\n\nDla zależności " + d.y_name + " = a * " +
           d.x_name + "^2 + b * " + d.x_name + " + c  otrzymano:\n\n";
}

}  // namespace

int TXYData::Count() const {
    return static_cast<int>(std::min(x.size(), y.size()));
}

bool LineThroughTwoPoints(double x0, double x1, double y0, double y1, double& a, double& b) {
    if (x1 == x0)
        return false;
    a = (y1 - y0) / (x1 - x0);
    b = y0 - a * x0;
    return true;
}

bool ParabolaThroughThreePoints(double x0, double x1, double x2, double y0, double y1, double y2,
                                double& a, double& b, double& c) {
    if (x2 == x0 || x1 == x0 || x2 == x1)
        return false;
    const double p = (y1 - y0) / (x1 - x0);
    a = ((y2 - y0) / (x2 - x0) - p) / (x2 - x1);
    b = p - (x1 + x0) * a;
    c = y0 - a * x0 * x0 - b * x0;
    return true;
}

TLineFit FitLine(const TXYData& data) {
    TLineFit fit;
    const int n = data.Count();
    const std::string slope_unit = " (" + data.y_unit + ")/(" + data.x_unit + ")";
    if (n == 2) {
        double a = 0.0, b = 0.0;
        if (!LineThroughTwoPoints(data.x[0], data.x[1], data.y[0], data.y[1], a, b) ||
            !AllFinite({a, b})) {
            return fit;
        }
        fit.report = LineHeader(data, n) + " a = " + T(a) + slope_unit + "\nda = 0" + slope_unit +
                     "\n\n b = " + T(b) + " " + data.y_unit + "\ndb = 0 " + data.y_unit +
                     "\n-------------\nWspółczynnik korelacji liniowej R = 1";
        fit.ok = true;
        fit.a = a;
        fit.b = b;
        return fit;
    }
    LineEstimate e{};
    if (n < 2 || !EstimateLine(data, static_cast<std::size_t>(n), e))
        return fit;
    std::string& r = fit.report;
    r = LineHeader(data, n) + " a = " + T(e.a) + slope_unit + "\nda = " + T(e.da) + slope_unit +
        "\n\n b = " + T(e.b) + " " + data.y_unit + "\ndb = " + T(e.db) + " " + data.y_unit +
        "\n-------------\nPo zaokrągleniu:\n";
    r += RoundedLine(" a", e.a, e.da, slope_unit) + "\n";
    r += RoundedLine(" b", e.b, e.db, " " + data.y_unit);
    r += "\n-------------\nWspółczynnik korelacji liniowej R = " + FormatFloatText(e.r, "%.4f") +
         "\nDla idealnej zależności liniowej R = 1 lub R = -1\n"
         "Dla idealnego braku zależności liniowej R = 0";
    fit.ok = true;
    fit.a = e.a;
    fit.b = e.b;
    return fit;
}

TParabolaFit FitParabola(const TXYData& data) {
    TParabolaFit fit;
    const int n = data.Count();
    const std::string a_unit = " (" + data.y_unit + ")/(" + data.x_unit + ")^2";
    const std::string b_unit = " (" + data.y_unit + ")/(" + data.x_unit + ")";
    const std::string c_unit = " " + data.y_unit;
    if (n == 3) {
        double a = 0.0, b = 0.0, c = 0.0;
        if (!ParabolaThroughThreePoints(data.x[0], data.x[1], data.x[2], data.y[0], data.y[1],
                                        data.y[2], a, b, c) ||
            !AllFinite({a, b, c})) {
            return fit;
        }
        fit.report = ParabolaHeader(data, n) + " a = " + T(a) + a_unit + "\nda = 0" + a_unit +
                     "\n\n b = " + T(b) + b_unit + "\ndb = 0" + b_unit + "\n\n c = " + T(c) +
                     c_unit + "\ndc = 0" + c_unit +
                     "\n-------------\nWspółczynnik korelacji kwadratowej R = 1";
        fit.ok = true;
        fit.a = a;
        fit.b = b;
        fit.c = c;
        return fit;
    }
    ParabolaEstimate e{};
    if (n < 3 || !EstimateParabola(data, static_cast<std::size_t>(n), e))
        return fit;
    std::string& r = fit.report;
    r = ParabolaHeader(data, n) + " a = " + T(e.a) + a_unit + "\nda = " + T(e.da) + a_unit +
        "\n\n b = " + T(e.b) + b_unit + "\ndb = " + T(e.db) + b_unit + "\n\n c = " + T(e.c) +
        c_unit + "\ndc = " + T(e.dc) + c_unit + "\n-------------\nPo zaokrągleniu:\n";
    r += RoundedLine(" a", e.a, e.da, a_unit) + "\n";
    r += RoundedLine(" b", e.b, e.db, b_unit) + "\n";
    r += RoundedLine(" c", e.c, e.dc, c_unit);
    if (e.r_available) {
        r += "\n-------------\nWspółczynnik korelacji kwadratowej R = " +
             FormatFloatText(e.r, "%.4f") +
             "\nDla idealnej zależności kwadratowej R = 1 lub R = -1\n"
             "Dla idealnego braku zależności kwadratowej R = 0";
    } else {
        r += "\n-------------\nWspółczynnik korelacji kwadratowej nie mógł zostać obliczony!";
    }
    fit.ok = true;
    fit.a = e.a;
    fit.b = e.b;
    fit.c = e.c;
    return fit;
}

void LineCoefficients(const TXYData& data, double& a, double& b) {
    a = 0.0;
    b = 0.0;
    const int n = data.Count();
    double slope = 0.0, intercept = 0.0, b_centred = 0.0;
    if (n == 2) {
        if (!LineThroughTwoPoints(data.x[0], data.x[1], data.y[0], data.y[1], slope, intercept))
            return;
    } else if (n < 2 || !SolveLine(SumLine(data, static_cast<std::size_t>(n)),
                                   static_cast<std::size_t>(n), slope, b_centred, intercept)) {
        return;
    }
    if (!AllFinite({slope, intercept}))
        return;
    a = slope;
    b = intercept;
}

}  // namespace mirax
