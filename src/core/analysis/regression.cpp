// The reports of the least-squares line, parabola and line through the origin, weighted or
// not, and the two- and three-point cases.
#include "core/analysis/regression.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "core/analysis/least_squares.h"
#include "core/analysis/model_fit.h"
#include "core/analysis/rounding.h"
#include "core/settings/number_text.h"

namespace mirax {

namespace {

std::string T(double value) {
    return FloatToPointText(value);
}

std::string F4(double value) {
    return FormatFloatText(value, "%.4f");
}

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

std::string RoundedLine(const std::string& label, double value, double uncertainty,
                        const std::string& unit) {
    const RoundedTexts rounded = RoundedWithUncertaintyTexts(value, uncertainty);
    std::string line = label + " = " + rounded.value + " +/- " + rounded.uncertainty + unit;
    // A zero parameter has no relative error; nothing is divided by it.
    if (value != 0.0) {
        line +=
            "\tbł.wzgl.=" + FormatFloatText(std::fabs(uncertainty / value) * 100.0, "%.2f") + "%";
    }
    return line;
}

// "Par pomiarów: 17" and, when rows were switched off, " (3 wyłączone)" in the number's case.
std::string PairsLine(const TXYData& d, int n) {
    std::string line = "Par pomiarów: " + std::to_string(n);
    const int off = d.OffCount();
    if (off > 0) {
        const int tens = off % 100;
        const char* word = off == 1 ? "wyłączona"
                           : (off % 10 >= 2 && off % 10 <= 4 && (tens < 12 || tens > 14))
                               ? "wyłączone"
                               : "wyłączonych";
        line += " (" + std::to_string(off) + " " + word + ")";
    }
    return line + "\n";
}

// What the report of one model says of its parameters.
struct ModelTexts {
    std::string equation;        // "h = a * t + b"
    std::string names[3];        // "a", "b", "c"
    std::string units[3];        // " (m)/(s)", " m"
    std::string correlation;     // "liniowej", "kwadratowej"; empty: no R block
    std::string after_equation;  // " otrzymano:", "  otrzymano:" (the parabola's two spaces)
};

ModelTexts TextsOf(FitModel model, const TXYData& d) {
    const std::string slope = " (" + d.y_unit + ")/(" + d.x_unit + ")";
    ModelTexts t;
    t.names[0] = "a";
    t.names[1] = "b";
    t.names[2] = "c";
    t.after_equation = " otrzymano:";
    switch (model) {
        case FitModel::kLine:
            t.equation = d.y_name + " = a * " + d.x_name + " + b";
            t.units[0] = slope;
            t.units[1] = " " + d.y_unit;
            t.correlation = "liniowej";
            break;
        case FitModel::kParabola:
            t.equation = d.y_name + " = a * " + d.x_name + "^2 + b * " + d.x_name + " + c";
            t.units[0] = " (" + d.y_unit + ")/(" + d.x_unit + ")^2";
            t.units[1] = slope;
            t.units[2] = " " + d.y_unit;
            t.correlation = "kwadratowej";
            t.after_equation = "  otrzymano:";
            break;
        case FitModel::kOrigin:
            t.equation = d.y_name + " = a * " + d.x_name;
            t.units[0] = slope;
            break;
    }
    return t;
}

std::string Header(const TXYData& d, const FitEstimate& e, const ModelTexts& t) {
    std::string text = PairsLine(d, e.n);
    if (e.weighted) {
        std::string by = d.y_uncertainty.empty() ? "" : d.y_name;
        if (!d.x_uncertainty.empty())
            by += (by.empty() ? "" : " i ") + d.x_name;
        text += "Dopasowanie ważone niepewnościami " + by;
        if (e.effective_variance) {
            text += " (metoda wariancji efektywnej, przybliżeń: " + std::to_string(e.rounds) + ")";
        }
        text += "\n";
        if (!e.converged) {
            text += "Uwaga: metoda wariancji efektywnej nie osiągnęła zbieżności w " +
                    std::to_string(e.rounds) + " przybliżeniach; podano wynik ostatniego.\n";
        }
    }
    return text + "\nDla zależności " + t.equation + t.after_equation + "\n\n";
}

// " a = 2 (m)/(s)\nda = 0 (m)/(s)" for each parameter, a blank line between them.
std::string ParameterLines(const FitEstimate& e, const ModelTexts& t) {
    std::string text;
    for (int k = 0; k < ParameterCount(e.model); ++k) {
        if (k > 0)
            text += "\n\n";
        text += " " + t.names[k] + " = " + T(e.value[k]) + t.units[k] + "\nd" + t.names[k] + " = " +
                T(e.Uncertainty(k)) + t.units[k];
    }
    return text + "\n";
}

std::string RoundedBlock(const FitEstimate& e, const ModelTexts& t) {
    std::string text = "-------------\nPo zaokrągleniu:\n";
    for (int k = 0; k < ParameterCount(e.model); ++k) {
        if (k > 0)
            text += "\n";
        text += RoundedLine(" " + t.names[k], e.value[k], e.Uncertainty(k), t.units[k]);
    }
    return text;
}

std::string ChiSquareBlock(const FitEstimate& e, const ModelTexts& t) {
    const int ndf = e.degrees_of_freedom;
    std::string text = "-------------\nχ² = " + FormatFloatText(e.chi_square, "%.5g") +
                       "\nLiczba stopni swobody: " + std::to_string(ndf) + "\n";
    if (ndf <= 0)
        return text + "χ²/ndf = nieokreślone\np = nieokreślone\n";
    text += "χ²/ndf = " + FormatFloatText(e.chi_square / ndf, "%.5g") +
            "\np = " + FormatFloatText(e.p_value, "%.3g") +
            "\nNiepewności przeskalowane przez √(χ²/ndf):";
    for (int k = 0; k < ParameterCount(e.model); ++k) {
        text += (k > 0 ? "," : "") + std::string(" d") + t.names[k] + " = " +
                T(e.ScaledUncertainty(k)) + t.units[k];
    }
    return text + "\n";
}

// R² beside R, the residual standard deviation and the parameters' correlations.
std::string FitFigures(const TXYData& d, const FitEstimate& e, const ModelTexts& t) {
    std::string text;
    if (e.r_available) {
        text += "\nWspółczynnik determinacji R² = " + FormatFloatText(e.r_squared, "%.6f");
        if (e.model == FitModel::kOrigin)
            text += " (względem y = 0)";
    }
    if (e.degrees_of_freedom > 0) {
        text += "\nOdchylenie standardowe reszt s = " + T(e.residual_deviation) + " " + d.y_unit;
    }
    const int k = ParameterCount(e.model);
    if (k > 1) {
        text += k == 2 ? "\nWspółczynnik korelacji parametrów:"
                       : "\nWspółczynniki korelacji parametrów:";
        for (int i = 0; i < k; ++i) {
            for (int j = i + 1; j < k; ++j) {
                text += (i + j > 1 ? "," : "") + std::string(" r(") + t.names[i] + ", " +
                        t.names[j] + ") = " + F4(e.correlation[i][j]);
            }
        }
    }
    return text;
}

std::string CorrelationBlock(const FitEstimate& e, const ModelTexts& t) {
    if (t.correlation.empty())
        return "\n-------------";
    if (!e.r_available) {
        return "\n-------------\nWspółczynnik korelacji " + t.correlation +
               " nie mógł zostać obliczony!";
    }
    return "\n-------------\nWspółczynnik korelacji " + t.correlation + " R = " + F4(e.r) +
           "\nDla idealnej zależności " + t.correlation + " R = 1 lub R = -1\n" +
           "Dla idealnego braku zależności " + t.correlation + " R = 0";
}

// The report of every fit but the exact ones of ExactReport. The unweighted line through the
// origin and one pair has zero uncertainties and no rounded block.
std::string ModelReport(const TXYData& d, const FitEstimate& e) {
    const ModelTexts t = TextsOf(e.model, d);
    std::string text = Header(d, e, t) + ParameterLines(e, t);
    if (e.weighted)
        text += ChiSquareBlock(e, t);
    const bool exact = !e.weighted && e.degrees_of_freedom == 0;
    if (!exact)
        text += RoundedBlock(e, t);
    else
        text.pop_back();  // the exact case's lines end without the block's break
    return text + CorrelationBlock(e, t) + FitFigures(d, e, t);
}

TFitParameters ParametersOf(const FitEstimate& e) {
    TFitParameters p;
    p.count = ParameterCount(e.model);
    p.value = e.value;
    p.covariance = e.covariance;
    return p;
}

// The unweighted line through two points and parabola through three: exact, with zero
// uncertainties.
bool ExactFit(const TXYData& d, const FitEstimate& e) {
    return !d.Weighted() && e.model != FitModel::kOrigin && e.degrees_of_freedom == 0;
}

// An exact fit's report stops at its parameters and R = 1: no rounded block, no figures.
std::string ExactReport(const TXYData& d, const FitEstimate& e) {
    const ModelTexts t = TextsOf(e.model, d);
    std::string text = Header(d, e, t) + ParameterLines(e, t);
    text.pop_back();
    return text + "\n-------------\nWspółczynnik korelacji " + t.correlation + " R = 1";
}

// Fits `model` to `data` and fills what every fit carries: ok, the parameters and the report.
// A refused fit leaves them as they were and gives estimates of 0.
template <typename Fit>
FitEstimate EstimateInto(FitModel model, const TXYData& data, Fit& fit) {
    FitEstimate e;
    if (!EstimateModel(model, data, e))
        return FitEstimate{};
    fit.ok = true;
    fit.parameters = ParametersOf(e);
    fit.report = ExactFit(data, e) ? ExactReport(data, e) : ModelReport(data, e);
    return e;
}

}  // namespace

int TXYData::Count() const {
    return static_cast<int>(std::min(x.size(), y.size()));
}

int TXYData::OffCount() const {
    return static_cast<int>(std::min(off_x.size(), off_y.size()));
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
    const FitEstimate e = EstimateInto(FitModel::kLine, data, fit);
    fit.a = e.value[0];
    fit.b = e.value[1];
    return fit;
}

TParabolaFit FitParabola(const TXYData& data) {
    TParabolaFit fit;
    const FitEstimate e = EstimateInto(FitModel::kParabola, data, fit);
    fit.a = e.value[0];
    fit.b = e.value[1];
    fit.c = e.value[2];
    return fit;
}

TOriginFit FitOrigin(const TXYData& data) {
    TOriginFit fit;
    fit.a = EstimateInto(FitModel::kOrigin, data, fit).value[0];
    return fit;
}

void LineCoefficients(const TXYData& data, double& a, double& b) {
    a = 0.0;
    b = 0.0;
    if (data.Count() == 2) {
        double slope = 0.0, intercept = 0.0;
        if (LineThroughTwoPoints(data.x[0], data.x[1], data.y[0], data.y[1], slope, intercept) &&
            AllFinite({slope, intercept})) {
            a = slope;
            b = intercept;
        }
        return;
    }
    LineEstimate e;
    if (EstimateLine(data, e)) {
        a = e.a;
        b = e.b;
    }
}

}  // namespace mirax
