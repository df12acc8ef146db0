// The transformation codes of the program's earlier versions, as later files still carry them.
#pragma once

#include <cstdint>

namespace mirax {

// The current code of a legacy code k: k + 1 for k >= 0 (the one-variable functions), 0 for
// -1 (plain values), 202 for -2, 101 for -3 and -4, 102 for -5, 103 for -6, k itself below -6.
std::int32_t CurrentKindOfLegacyCode(std::int64_t k);

}  // namespace mirax
