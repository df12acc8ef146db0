// The sheet's ascending sort with diminishing gaps, which moves row flags and columns along.
#pragma once

#include <cstdint>
#include <vector>

namespace mirax {

// Exchange sort with diminishing gaps, ascending: gap := n/2, n/4, ..., 1, and for each
// gap whole passes over i = 0 .. n-gap-1, exchanging entries i and i+gap of every array
// where key[i+gap] < key[i], until a pass exchanges nothing. Equal keys are never
// exchanged with each other. All arrays have the key's length. This is the definition of
// the order; it needs up to n passes per gap.
void ShellSortWithFlagsByPasses(std::vector<double>& key, std::vector<std::uint8_t>& flags,
                                std::vector<std::vector<double>>& carried);

// The same final arrangement as ShellSortWithFlagsByPasses, equal keys and NaN included,
// in O(n log n) for distinct keys and O(n log^2 n) otherwise.
void ShellSortWithFlags(std::vector<double>& key, std::vector<std::uint8_t>& flags,
                        std::vector<std::vector<double>>& carried);

}  // namespace mirax
