// Least-squares estimates of a straight line and a parabola with the uncertainties of their
// parameters; the reports are built from them in regression.cpp.
#pragma once

#include "core/analysis/regression.h"

namespace mirax {

struct LineEstimate {
    double a = 0.0;
    double b = 0.0;
    double da = 0.0;
    double db = 0.0;
    double r = 0.0;
    double cov_ab = 0.0;    // covariance of a and b, s² times the normal matrix's inverse
    double r_ab = 0.0;      // their correlation, from the inverse alone (so also when s = 0)
    double s = 0.0;         // residual standard deviation sqrt(Σ(y - a x - b)² / (n - 2))
    bool complete = false;  // da, db and R exist too (R needs y that are not all equal)
};

// Whether the first n of x hold at least `wanted` (1 to 3) distinct values.
bool HasDistinctX(const std::vector<double>& x, std::size_t n, int wanted);

// Needs at least three pairs. False, with nothing estimated, when all x are equal or a or b
// is not finite.
bool EstimateLine(const TXYData& data, LineEstimate& out);

struct ParabolaEstimate {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double da = 0.0;
    double db = 0.0;
    double dc = 0.0;
    double r = 0.0;
    double cov_ab = 0.0;  // covariances of the parameters, s² times the normal matrix's inverse
    double cov_ac = 0.0;
    double cov_bc = 0.0;
    double r_ab = 0.0;  // their correlations, from the inverse alone (so also when s = 0)
    double r_ac = 0.0;
    double r_bc = 0.0;
    double s = 0.0;            // residual standard deviation sqrt(Σ(y - f(x))² / (n - 3))
    bool r_available = false;  // false when all y are equal
};

// Needs at least four pairs. False when fewer than three distinct x exist or a result is not
// finite.
bool EstimateParabola(const TXYData& data, ParabolaEstimate& out);

}  // namespace mirax
