// Least-squares straight line and parabola with the uncertainties of their parameters and
// their reports.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace mirax {

// Pairs (x[i], y[i]) of two variables in sheet row order; the count is the shorter of the
// two arrays (the sheet window fills them equally). title: "Dane 1.Wykres 3".
struct TXYData {
    std::string title;
    std::string x_name;
    std::string x_unit;
    std::string x_format;
    std::string y_name;
    std::string y_unit;
    std::string y_format;
    std::vector<double> x;
    std::vector<double> y;
    // Standard uncertainties of each x and y, in the same order; empty when the variable has
    // none. With either, the fits are weighted (model_fit.h).
    std::vector<double> x_uncertainty;
    std::vector<double> y_uncertainty;
    // The error bars: each pair's x and y uncertainty, NaN where its cell has none; empty when
    // the variable has none. The fits weigh the pairs only when every one has an uncertainty,
    // but a pair without one only goes without its bar. Data not collected from a sheet may
    // leave them empty: the uncertainties above are shown then.
    std::vector<double> x_bars;
    std::vector<double> y_bars;
    // The pairs of rows switched off, left out of every fit; the graph shows them apart and
    // the reports count them.
    std::vector<double> off_x;
    std::vector<double> off_y;

    int Count() const;
    int OffCount() const;
    bool Weighted() const { return !x_uncertainty.empty() || !y_uncertainty.empty(); }
};

// What a fit gives besides its report, for derived results: the estimates a, b, c (those
// the model lacks are 0) and their covariances, the ones the report's da, db, dc come from.
struct TFitParameters {
    int count = 0;
    std::array<double, 3> value{};
    std::array<std::array<double, 3>, 3> covariance{};
};

// y = a * x + b. The report and parameters are meaningful only while ok is true.
struct TLineFit {
    bool ok = false;
    double a = 0.0;
    double b = 0.0;
    std::string report;
    TFitParameters parameters;
};

// y = a * x^2 + b * x + c. The report and parameters are meaningful only while ok is true.
struct TParabolaFit {
    bool ok = false;
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    std::string report;
    TFitParameters parameters;
};

// y = a * x, the line through the origin.
struct TOriginFit {
    bool ok = false;
    double a = 0.0;
    std::string report;
    TFitParameters parameters;
};

// Fits of pairs with uncertainties (data.Weighted()) are weighted, with χ² in the report
// (model_fit.h says what they refuse); the rest is about unweighted fits.
//
// Fewer than two pairs, all x equal, all y equal (R would be 0/0) or a result that is not
// finite: ok = false and no report. Two pairs: the line through them, zero uncertainties.
TLineFit FitLine(const TXYData& data);

// Fewer than three pairs, fewer than three distinct x, or a result that is not finite:
// ok = false and no report. Three pairs: the parabola through them, zero uncertainties.
// All y equal is fitted (a = b = 0) with the correlation reported as not computable.
TParabolaFit FitParabola(const TXYData& data);

// No pairs, all x zero, or a result that is not finite: ok = false and no report. One pair:
// the line through it, zero uncertainty. R² is taken about y = 0, as for every fit through
// the origin.
TOriginFit FitOrigin(const TXYData& data);

// a = (y1 - y0) / (x1 - x0), b = y0 - a * x0; false, with a and b untouched, when x1 == x0.
bool LineThroughTwoPoints(double x0, double x1, double y0, double y1, double& a, double& b);

// The parabola through three points; false, with a, b and c untouched, when two x coincide.
bool ParabolaThroughThreePoints(double x0, double x1, double x2, double y0, double y1, double y2,
                                double& a, double& b, double& c);

// Slope and intercept only, for the settings preview that always shows a line: the same
// estimates as FitLine but without the correlation (all y equal gives a = 0, b = y);
// a = b = 0 when there is no line (fewer than two pairs, all x equal, not finite).
void LineCoefficients(const TXYData& data, double& a, double& b);

}  // namespace mirax
