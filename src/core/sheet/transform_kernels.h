// The arithmetic of derived cells: pure functions of doubles, nullopt where no result exists.
#pragma once

#include <optional>

namespace mirax {

// f(t) of the one-variable code 1 .. 15 (t = A*x + B). Fails for 1/0, the square root of a
// negative number, the logarithms of t <= 0, arctgh outside (-1, 1) and every other code.
// Elsewhere the platform's math gives the value, infinities at overflow included.
std::optional<double> SimpleFunction(double t, int code);

// F(u, v) of the two-column code 101 .. 103; fails for 103 with v = 0 and every other code.
std::optional<double> CombineFunction(double u, double v, double a, double b, double c, int code);

// The midpoint argument (x1 + x2) / 2; never fails.
double MidpointFunction(double x1, double x2);

// The difference quotient (y2 - y1) / (x2 - x1); fails when x2 = x1.
std::optional<double> QuotientFunction(double x1, double x2, double y1, double y2);

// The slope at xe of the parabola through (x0, y0), (x1, y1), (x2, y2); fails when any two of
// the arguments are equal.
std::optional<double> ParabolaSlopeFunction(double x0, double x1, double x2, double y0, double y1,
                                            double y2, double xe);

}  // namespace mirax
