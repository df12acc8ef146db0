// Rounding of a value together with its uncertainty, and the fixed-point texts of the reports.
#pragma once

#include <string>
#include <string_view>

namespace mirax {

// The uncertainty rounded up to two significant digits (a remainder below 1e-5 of the second
// digit's unit is dropped) and the value rounded to the same decimal place, halves towards
// +infinity. A zero, negative or NaN uncertainty rounds the value to one decimal place.
// Never fails; both results are plain doubles meant to be printed with FloatToPointText.
void RoundWithUncertainty(double value, double uncertainty, double& rounded_value,
                          double& rounded_uncertainty);

// The text printf would give for `value` with a C format holding one floating conversion
// ("%.2f", "%.4f", "%8.3e", "%g%%" ...), cut to 99 characters as a 100-character buffer
// would hold it. The decimal separator is '.' whatever the process locale. A format without
// a floating conversion is copied with "%%" made '%'.
std::string FormatFloatText(double value, std::string_view format);

}  // namespace mirax
