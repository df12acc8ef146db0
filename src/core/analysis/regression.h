// Least-squares straight line and parabola with the uncertainties of their parameters and
// their reports.
#pragma once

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

    int Count() const;
};

// y = a * x + b. The report is meaningful only while ok is true.
struct TLineFit {
    bool ok = false;
    double a = 0.0;
    double b = 0.0;
    std::string report;
};

// y = a * x^2 + b * x + c. The report is meaningful only while ok is true.
struct TParabolaFit {
    bool ok = false;
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    std::string report;
};

// Fewer than two pairs, all x equal, all y equal (R would be 0/0) or a result that is not
// finite: ok = false and no report. Two pairs: the line through them, zero uncertainties.
TLineFit FitLine(const TXYData& data);

// Fewer than three pairs, fewer than three distinct x, or a result that is not finite:
// ok = false and no report. Three pairs: the parabola through them, zero uncertainties.
// All y equal is fitted (a = b = 0) with the correlation reported as not computable.
TParabolaFit FitParabola(const TXYData& data);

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
