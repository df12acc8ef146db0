// Number texts of the native files: "%g" with 6 digits out, the C library's atoi/atof in.
#pragma once

#include <string>
#include <string_view>

namespace mirax {

// Appends `value` as the C library's "%g" (precision 6) writes it: 3.14159265 -> "3.14159",
// 1234567 -> "1.23457e+06", 0.00001 -> "1e-05", 0 -> "0".
void AppendShortDouble(std::string& out, double value);

// The C library's atof in the C locale: leading blanks skipped, the longest valid prefix
// read (a comma ends it), 0 when nothing can be read.
double TextToDouble(std::string_view text);

}  // namespace mirax
