// Weighted least squares in centred coordinates with extended-precision sums, effective
// variance for x uncertainties, and the unweighted fits gathered into the same record.
#include "core/analysis/model_fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/analysis/chi_square.h"
#include "core/analysis/least_squares.h"

namespace mirax {

namespace {

using Wide = long double;
constexpr int kMaxRounds = 20;

// The local parameters: of (t, 1) for a line, (t², t, 1) for a parabola, with t = x - xc
// and v = y - yc; of x alone for the origin line, which is not shifted.
struct Local {
    Wide p[3] = {0, 0, 0};
    Wide inverse[3][3] = {};
};

// Σw φ_j φ_k and Σw φ_j v for the basis φ of the model, and Σw v², Σw v for R².
struct Sums {
    Wide m[3][3] = {};
    Wide rhs[3] = {0, 0, 0};
    Wide w = 0, v = 0, vv = 0;
};

class WeightedFit {
  public:
    WeightedFit(FitModel model, const TXYData& data, std::size_t n)
        : model_(model),
          n_(n),
          x_(data.x.data()),
          y_(data.y.data()),
          ux_(data.x_uncertainty.empty() ? nullptr : data.x_uncertainty.data()),
          uy_(data.y_uncertainty.empty() ? nullptr : data.y_uncertainty.data()),
          k_(ParameterCount(model)) {
        if (model_ != FitModel::kOrigin) {
            // Any centre near the data serves (the sums carry Σw t and Σw v); the plain mean
            // costs one pass and never changes between rounds.
            Wide sx = 0, sy = 0;
            for (std::size_t i = 0; i < n_; ++i) {
                sx += x_[i];
                sy += y_[i];
            }
            xc_ = static_cast<double>(sx / static_cast<Wide>(n_));
            yc_ = static_cast<double>(sy / static_cast<Wide>(n_));
        }
    }

    bool Run(FitEstimate& out) {
        Local current;
        bool have_slope = false;
        out.effective_variance = ux_ != nullptr;
        out.converged = true;
        out.rounds = 0;
        Sums sums;
        if (ux_ != nullptr) {
            Local history[3];  // the last three rounds' estimates, by round % 3
            for (int round = 1; round <= kMaxRounds; ++round) {
                out.rounds = round;
                // Without y uncertainties the first round is unweighted, for a first slope.
                SetWeights(current, have_slope, uy_ == nullptr && !have_slope);
                Local next;
                if (!Solve(Accumulate<double>(), next))
                    return false;
                const bool settled = have_slope && Settled(current, next);
                history[round % 3] = next;
                current = next;
                have_slope = true;
                if (settled)
                    break;
                if (round == kMaxRounds)
                    out.converged = false;
                else if (round >= 3 && round % 3 == 0)
                    Extrapolate(history[1], history[2], history[0], current);
            }
        } else {
            out.rounds = 1;
        }
        // The estimate itself, with the weights of the settled slope.
        SetWeights(current, have_slope, uy_ == nullptr && !have_slope);
        sums = Accumulate<Wide>();
        if (!Solve(sums, current))
            return false;
        Finish(current, sums, out);
        return true;
    }

  private:
    // w_i = 1 / (u_y² + (f'(x) u_x)²), f' from the previous round's estimate, or 1 for the
    // unweighted first round. One plain pass the compiler can vectorise.
    void SetWeights(const Local& l, bool have_slope, bool unit_weights) {
        weights_.resize(n_);
        double* w = weights_.data();
        if (unit_weights) {
            std::fill(w, w + n_, 1.0);
            return;
        }
        if (!ux_ || !have_slope) {
            for (std::size_t i = 0; i < n_; ++i)
                w[i] = 1.0 / (uy_[i] * uy_[i]);
            return;
        }
        // f'(x) = 2 A t + B for the parabola, A for the lines.
        const bool parabola = model_ == FitModel::kParabola;
        const double curvature = parabola ? static_cast<double>(2 * l.p[0]) : 0.0;
        const double slope = static_cast<double>(parabola ? l.p[1] : l.p[0]);
        const double xc = model_ == FitModel::kOrigin ? 0.0 : xc_;
        for (std::size_t i = 0; i < n_; ++i) {
            const double d = (curvature * (x_[i] - xc) + slope) * ux_[i];
            const double uy2 = uy_ ? uy_[i] * uy_[i] : 0.0;
            w[i] = 1.0 / (uy2 + d * d);
        }
    }

    // The sums of one round. The final fit takes them in extended precision, products too:
    // far from the origin the parabola's c is a difference of terms xc² times larger than
    // itself, so a double product's rounding would cost digits there. The rounds of effective
    // variance only seek the weights, which depend on the well-conditioned local slope, and
    // take plain doubles, several times faster. Two loops of few sums keep them in registers.
    template <typename Real>
    Sums Accumulate() const {
        Sums s;
        const double* wp = weights_.data();
        switch (model_) {
            case FitModel::kLine: {
                Real w0 = 0, w1 = 0, w2 = 0, r0 = 0, r1 = 0, vv = 0;
                for (std::size_t i = 0; i < n_; ++i) {
                    const Real t = x_[i] - xc_;
                    const Real w = wp[i];
                    const Real wt = w * t;
                    w0 += w;
                    w1 += wt;
                    w2 += wt * t;
                }
                for (std::size_t i = 0; i < n_; ++i) {
                    const Real t = x_[i] - xc_;
                    const Real wv = wp[i] * static_cast<Real>(y_[i] - yc_);
                    r0 += wv;
                    r1 += wv * t;
                    vv += wv * static_cast<Real>(y_[i] - yc_);
                }
                // Basis (t, 1).
                s.m[0][0] = w2;
                s.m[0][1] = s.m[1][0] = w1;
                s.m[1][1] = w0;
                s.rhs[0] = r1;
                s.rhs[1] = r0;
                s.w = w0;
                s.v = r0;
                s.vv = vv;
                break;
            }
            case FitModel::kParabola: {
                Real w0 = 0, w1 = 0, w2 = 0, w3 = 0, w4 = 0, r0 = 0, r1 = 0, r2 = 0, vv = 0;
                for (std::size_t i = 0; i < n_; ++i) {
                    const Real t = x_[i] - xc_;
                    const Real w = wp[i];
                    const Real wt = w * t;
                    const Real wt2 = wt * t;
                    w0 += w;
                    w1 += wt;
                    w2 += wt2;
                    w3 += wt2 * t;
                    w4 += wt2 * t * t;
                }
                for (std::size_t i = 0; i < n_; ++i) {
                    const Real t = x_[i] - xc_;
                    const Real v = y_[i] - yc_;
                    const Real wv = wp[i] * v;
                    const Real wvt = wv * t;
                    r0 += wv;
                    r1 += wvt;
                    r2 += wvt * t;
                    vv += wv * v;
                }
                // Basis (t², t, 1).
                s.m[0][0] = w4;
                s.m[0][1] = s.m[1][0] = w3;
                s.m[0][2] = s.m[2][0] = w2;
                s.m[1][1] = w2;
                s.m[1][2] = s.m[2][1] = w1;
                s.m[2][2] = w0;
                s.rhs[0] = r2;
                s.rhs[1] = r1;
                s.rhs[2] = r0;
                s.w = w0;
                s.v = r0;
                s.vv = vv;
                break;
            }
            case FitModel::kOrigin: {
                Real w0 = 0, wxx = 0, wxy = 0, wyy = 0;
                for (std::size_t i = 0; i < n_; ++i) {
                    const Real x = x_[i];
                    const Real w = wp[i];
                    const Real wx = w * x;
                    const Real wy = w * static_cast<Real>(y_[i]);
                    w0 += w;
                    wxx += wx * x;
                    wxy += wx * static_cast<Real>(y_[i]);
                    wyy += wy * static_cast<Real>(y_[i]);
                }
                s.m[0][0] = wxx;
                s.rhs[0] = wxy;
                s.w = w0;
                s.vv = wyy;  // R² of the origin line is taken about 0
                break;
            }
        }
        return s;
    }

    // Gauss-Jordan inversion with partial pivoting of the k x k normal matrix.
    bool Solve(const Sums& s, Local& l) const {
        Wide a[3][6] = {};
        for (int r = 0; r < k_; ++r) {
            for (int c = 0; c < k_; ++c) {
                a[r][c] = s.m[r][c];
                if (!std::isfinite(a[r][c]))
                    return false;
            }
            a[r][k_ + r] = 1;
        }
        for (int c = 0; c < k_; ++c) {
            int pivot = c;
            for (int r = c + 1; r < k_; ++r) {
                if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                    pivot = r;
            }
            if (a[pivot][c] == 0)
                return false;
            std::swap(a[pivot], a[c]);
            const Wide d = a[c][c];
            for (int j = 0; j < 2 * k_; ++j)
                a[c][j] /= d;
            for (int r = 0; r < k_; ++r) {
                if (r == c)
                    continue;
                const Wide f = a[r][c];
                for (int j = 0; j < 2 * k_; ++j)
                    a[r][j] -= f * a[c][j];
            }
        }
        for (int r = 0; r < k_; ++r) {
            l.p[r] = 0;
            for (int c = 0; c < k_; ++c) {
                l.inverse[r][c] = a[r][k_ + c];
                l.p[r] += l.inverse[r][c] * s.rhs[c];
            }
            if (!std::isfinite(l.p[r]))
                return false;
        }
        return true;
    }

    // The rounds converge linearly, each change a nearly fixed fraction r of the one before
    // (of either sign: they often swing about the limit) when x uncertainties dominate; from
    // three successive estimates p0, p1, p2 the limit is about p2 + (p2 - p1) r / (1 - r)
    // (Aitken's Δ²). Taken only where every change shrinks (|r| < 0.9), else the rounds go on
    // as they were.
    void Extrapolate(const Local& p0, const Local& p1, const Local& p2, Local& out) const {
        Local limit = p2;
        for (int k = 0; k < k_; ++k) {
            const Wide before = p1.p[k] - p0.p[k];
            const Wide last = p2.p[k] - p1.p[k];
            if (last == 0)
                continue;
            if (before == 0)
                return;
            const Wide r = last / before;
            if (!(std::fabs(r) < 0.9))
                return;
            limit.p[k] = p2.p[k] + last * r / (1 - r);
        }
        out = limit;
    }

    // Every local estimate moved by less than 1e-12 of itself or 1e-6 of its uncertainty:
    // far below anything a report shows, and reached where the rounds converge slowly (x
    // uncertainties dominating near a parabola's vertex shrink the change by only about a
    // third each round).
    bool Settled(const Local& before, const Local& after) const {
        for (int r = 0; r < k_; ++r) {
            const Wide change = std::fabs(after.p[r] - before.p[r]);
            const Wide sigma = std::sqrt(std::fabs(after.inverse[r][r]));
            if (change > 1e-12L * std::fabs(after.p[r]) + 1e-6L * sigma)
                return false;
        }
        return true;
    }

    // χ², Σr² and the estimates and covariances of a, b, c from the local ones.
    void Finish(const Local& l, const Sums& s, FitEstimate& out) {
        Wide chi2 = 0, squares = 0;
        const bool weighted = uy_ != nullptr || ux_ != nullptr;
        // With x uncertainties the weights follow the final slope; with y ones alone they
        // are those the estimate was made with.
        if (ux_ != nullptr)
            SetWeights(l, true, false);
        for (std::size_t i = 0; i < n_; ++i) {
            const bool origin = model_ == FitModel::kOrigin;
            const double t = origin ? x_[i] : x_[i] - xc_;
            const Wide v = origin ? y_[i] : y_[i] - yc_;
            Wide f = 0;
            for (int r = 0; r < k_; ++r)
                f = f * t + l.p[r];
            if (origin)
                f *= t;
            const Wide r = v - f;
            squares += r * r;
            if (weighted)
                chi2 += r * r * weights_[i];
        }
        // y = Σ p_r φ_r(x - xc) + yc expanded in powers of x: a = J p + offset.
        const Wide xc = xc_;
        Wide j[3][3] = {};
        Wide offset[3] = {0, 0, 0};
        switch (model_) {
            case FitModel::kLine:
                j[0][0] = 1;
                j[1][0] = -xc;
                j[1][1] = 1;
                offset[1] = yc_;
                break;
            case FitModel::kParabola:
                j[0][0] = 1;
                j[1][0] = -2 * xc;
                j[1][1] = 1;
                j[2][0] = xc * xc;
                j[2][1] = -xc;
                j[2][2] = 1;
                offset[2] = yc_;
                break;
            case FitModel::kOrigin:
                j[0][0] = 1;
                break;
        }
        const int ndf = static_cast<int>(n_) - k_;
        // Unweighted: the scatter sets the scale. Weighted: the uncertainties do.
        const Wide scale = weighted ? 1 : (ndf > 0 ? squares / ndf : 0);
        Wide unit[3][3] = {};
        for (int r = 0; r < k_; ++r) {
            Wide value = offset[r];
            for (int c = 0; c < k_; ++c)
                value += j[r][c] * l.p[c];
            out.value[r] = static_cast<double>(value) + 0.0;  // + 0.0: no "-0"
            for (int c = 0; c < k_; ++c) {
                Wide cov = 0;
                for (int p = 0; p < k_; ++p) {
                    for (int q = 0; q < k_; ++q)
                        cov += j[r][p] * l.inverse[p][q] * j[c][q];
                }
                out.covariance[r][c] = static_cast<double>(cov * scale);
                unit[r][c] = cov;
            }
        }
        for (int r = 0; r < k_; ++r) {
            for (int c = 0; c < k_; ++c) {
                out.correlation[r][c] =
                    static_cast<double>(unit[r][c] / std::sqrt(std::fabs(unit[r][r] * unit[c][c])));
            }
        }
        out.weighted = weighted;
        out.degrees_of_freedom = ndf;
        out.chi_square = static_cast<double>(chi2);
        out.p_value = weighted && ndf > 0 ? ChiSquareUpperTail(out.chi_square, ndf) : 0.0;
        out.residual_deviation = ndf > 0 ? static_cast<double>(std::sqrt(squares / ndf)) : 0.0;
        const Wide total = model_ == FitModel::kOrigin ? s.vv : s.vv - s.v * s.v / s.w;
        // The last round's weights and these residuals' agree once the rounds have settled.
        const Wide residual = weighted ? chi2 : squares;
        out.r_available = total > 0;
        if (out.r_available) {
            const Wide r2 = std::clamp<Wide>(1 - residual / total, 0, 1);
            out.r_squared = static_cast<double>(r2);
            out.r = static_cast<double>(std::sqrt(r2));
            if (model_ != FitModel::kParabola && out.value[0] < 0)
                out.r = -out.r;
        }
    }

    FitModel model_;
    std::size_t n_;
    const double* x_;
    const double* y_;
    const double* ux_;
    const double* uy_;
    int k_;
    double xc_ = 0.0;
    double yc_ = 0.0;
    std::vector<double> weights_;
};

bool AllFinite(const FitEstimate& e) {
    for (int r = 0; r < 3; ++r) {
        if (!std::isfinite(e.value[r]))
            return false;
        for (int c = 0; c < 3; ++c) {
            if (!std::isfinite(e.covariance[r][c]))
                return false;
        }
    }
    for (const auto& row : e.correlation) {
        if (!std::all_of(row.begin(), row.end(), [](double v) { return std::isfinite(v); }))
            return false;
    }
    return std::isfinite(e.chi_square) && std::isfinite(e.r) && std::isfinite(e.residual_deviation);
}

bool UsableUncertainties(const TXYData& data, std::size_t n) {
    const auto& ux = data.x_uncertainty;
    const auto& uy = data.y_uncertainty;
    if ((!ux.empty() && ux.size() < n) || (!uy.empty() && uy.size() < n))
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!ux.empty() && !(ux[i] >= 0 && std::isfinite(ux[i])))
            return false;
        if (!uy.empty() && !(uy[i] > 0 && std::isfinite(uy[i])))
            return false;
    }
    return true;
}

// The unweighted line and parabola of FitLine and FitParabola, in the common record.
bool UnweightedLine(const TXYData& data, FitEstimate& out) {
    if (out.n == 2) {
        double a = 0.0, b = 0.0;
        if (!LineThroughTwoPoints(data.x[0], data.x[1], data.y[0], data.y[1], a, b))
            return false;
        out.value = {a + 0.0, b + 0.0, 0.0};
        out.r_available = true;
        out.r = out.r_squared = 1.0;
        return true;
    }
    LineEstimate e;
    if (!EstimateLine(data, e) || !e.complete)
        return false;
    out.value = {e.a, e.b, 0.0};
    out.covariance[0][0] = e.da * e.da;
    out.covariance[1][1] = e.db * e.db;
    out.covariance[0][1] = out.covariance[1][0] = e.cov_ab;
    out.correlation[0][1] = out.correlation[1][0] = e.r_ab;
    out.r_available = true;
    out.r = e.r;
    out.r_squared = e.r * e.r;
    out.residual_deviation = e.s;
    return true;
}

bool UnweightedParabola(const TXYData& data, FitEstimate& out) {
    if (out.n == 3) {
        double a = 0.0, b = 0.0, c = 0.0;
        if (!ParabolaThroughThreePoints(data.x[0], data.x[1], data.x[2], data.y[0], data.y[1],
                                        data.y[2], a, b, c)) {
            return false;
        }
        out.value = {a + 0.0, b + 0.0, c + 0.0};
        out.r_available = true;
        out.r = out.r_squared = 1.0;
        return true;
    }
    ParabolaEstimate e;
    if (!EstimateParabola(data, e))
        return false;
    out.value = {e.a, e.b, e.c};
    auto& cov = out.covariance;
    cov[0][0] = e.da * e.da;
    cov[1][1] = e.db * e.db;
    cov[2][2] = e.dc * e.dc;
    cov[0][1] = cov[1][0] = e.cov_ab;
    cov[0][2] = cov[2][0] = e.cov_ac;
    cov[1][2] = cov[2][1] = e.cov_bc;
    out.correlation[0][1] = out.correlation[1][0] = e.r_ab;
    out.correlation[0][2] = out.correlation[2][0] = e.r_ac;
    out.correlation[1][2] = out.correlation[2][1] = e.r_bc;
    out.r_available = e.r_available;
    out.r = e.r;
    out.r_squared = e.r * e.r;
    out.residual_deviation = e.s;
    return true;
}

}  // namespace

int ParameterCount(FitModel model) {
    switch (model) {
        case FitModel::kLine:
            return 2;
        case FitModel::kParabola:
            return 3;
        case FitModel::kOrigin:
            return 1;
    }
    return 1;
}

double FitEstimate::Uncertainty(int k) const {
    return std::sqrt(std::fabs(covariance[k][k]));
}

double FitEstimate::ScaledUncertainty(int k) const {
    if (degrees_of_freedom <= 0)
        return Uncertainty(k);
    return Uncertainty(k) * std::sqrt(chi_square / degrees_of_freedom);
}

double FitEstimate::Evaluate(double x) const {
    switch (model) {
        case FitModel::kLine:
            return value[0] * x + value[1];
        case FitModel::kParabola:
            return (value[0] * x + value[1]) * x + value[2];
        case FitModel::kOrigin:
            return value[0] * x;
    }
    return 0.0;
}

bool EstimateModel(FitModel model, const TXYData& data, FitEstimate& out) {
    out = FitEstimate{};
    out.model = model;
    const auto n = static_cast<std::size_t>(data.Count());
    out.n = static_cast<int>(n);
    const int k = ParameterCount(model);
    out.degrees_of_freedom = out.n - k;
    if (out.n < k)
        return false;
    if (!data.Weighted() && model == FitModel::kLine)
        return UnweightedLine(data, out) && AllFinite(out);
    if (!data.Weighted() && model == FitModel::kParabola)
        return UnweightedParabola(data, out) && AllFinite(out);
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(data.x[i]) || !std::isfinite(data.y[i]))
            return false;
    }
    if (!UsableUncertainties(data, n))
        return false;
    if (model == FitModel::kOrigin) {
        if (std::all_of(data.x.begin(), data.x.begin() + n, [](double x) { return x == 0; }))
            return false;
    } else if (!HasDistinctX(data.x, n, k)) {
        return false;
    }
    WeightedFit fit(model, data, n);
    return fit.Run(out) && AllFinite(out);
}

}  // namespace mirax
