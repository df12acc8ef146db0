// SortColumns on a million rows: distinct keys (the usual case), keys with many ties, and
// the sort alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "core/sheet/data_sheet.h"
#include "core/sheet/shell_sort.h"
#include "core/sheet/sorting.h"

#include "bench_sheets.h"

namespace mirax {
namespace {

constexpr int kRows = 1000000;

// Key column 1 from `keys`, carried columns 2 and 3 with values of their own.
void Fill(TDataSheet& sheet, const std::vector<double>& keys) {
    for (int r = 0; r < kRows; ++r) {
        sheet.SetValue(1, r, keys[static_cast<std::size_t>(r)]);
        sheet.SetValue(2, r, r % 977);
        sheet.SetValue(3, r, -(r % 31));
    }
}

void RunSort(benchmark::State& state, std::vector<double> keys) {
    auto sheet = EmptyBenchSheet(31, kRows);
    for (auto _ : state) {
        state.PauseTiming();
        Fill(*sheet, keys);
        state.ResumeTiming();
        SortColumns(*sheet, 1, {2, 3});
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// A million distinct keys 0.00 .. 9999.99 in random order, two carried columns.
void BM_SortColumnsMillionDistinctKeys(benchmark::State& state) {
    std::vector<double> keys(kRows);
    for (int r = 0; r < kRows; ++r)
        keys[static_cast<std::size_t>(r)] = r * 0.01;
    std::shuffle(keys.begin(), keys.end(), std::mt19937(42));
    RunSort(state, keys);
}
BENCHMARK(BM_SortColumnsMillionDistinctKeys)->Unit(benchmark::kMillisecond)->Iterations(5);

// A million keys with only 1000 different values: every gap's chains are sorted.
void BM_SortColumnsMillionKeysWithTies(benchmark::State& state) {
    std::vector<double> keys(kRows);
    std::mt19937 random(43);
    for (double& key : keys)
        key = static_cast<double>(random() % 1000);
    RunSort(state, keys);
}
BENCHMARK(BM_SortColumnsMillionKeysWithTies)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sort alone on the same keys, without reading and writing the sheet.
void BM_ShellSortWithFlagsMillionDistinctKeys(benchmark::State& state) {
    std::vector<double> keys(kRows);
    for (int r = 0; r < kRows; ++r)
        keys[static_cast<std::size_t>(r)] = r * 0.01;
    std::shuffle(keys.begin(), keys.end(), std::mt19937(42));
    for (auto _ : state) {
        std::vector<double> key = keys;
        std::vector<std::uint8_t> flags(kRows, 1);
        std::vector<std::vector<double>> carried(2, keys);
        ShellSortWithFlags(key, flags, carried);
        benchmark::DoNotOptimize(key.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ShellSortWithFlagsMillionDistinctKeys)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirax
