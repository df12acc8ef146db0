// Column uncertainties: a row mean of five columns of 10^6 rows propagated through two more
// columns, and one cell edit followed through that chain.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sheet/data_sheet.h"
#include "core/sheet/editing.h"
#include "core/sheet/transform_names.h"
#include "core/sheet/transformations.h"
#include "core/sheet/uncertainty.h"

#include "bench_sheets.h"

namespace mirax {
namespace {

constexpr int kRows = 1000000;

// Columns 1 .. 5: five readings per row, Δ = 0.01 each; 6 their row mean, 7 its square,
// 8 = 4π²·L/T² with L in column 9 (a combination of two columns). Nothing computed yet.
std::unique_ptr<TDataSheet> ReadingsSheet() {
    auto sheet = EmptyBenchSheet(12, kRows, "@");
    UncertaintyRule stopwatch;
    stopwatch.kind = UncertaintyKind::kAbsolute;
    stopwatch.delta = 0.01;
    for (int c = 1; c <= 5; ++c) {
        for (int r = 0; r < kRows; ++r)
            sheet->SetValue(c, r, 2.0 + 0.01 * ((r * 7 + c * 13) % 11));
        sheet->SetUncertainty(c, stopwatch);
    }
    for (int r = 0; r < kRows; ++r)
        sheet->SetValue(9, r, 1.0 + r * 1e-6);
    sheet->SetMeanSources(6, {1, 2, 3, 4, 5});
    sheet->SetRecord(6, {kRowMeanCode, 1, 0, 0.0, 0.0, 0.0});
    sheet->SetRecord(7, {3, 6, 0, 1.0, 0.0, 0.0});
    sheet->SetRecord(8, {103, 9, 7, 39.4784176, 0.0, 0.0});
    return sheet;
}

// The three derived columns computed over every row, uncertainties with them.
void BM_RowMeanOfFiveThroughTwoColumns(benchmark::State& state) {
    auto sheet = ReadingsSheet();
    for (auto _ : state) {
        for (int c : {6, 7, 8})
            RecomputeColumn(*sheet, c);
        benchmark::DoNotOptimize(sheet->StoredUncertainty(8, kRows - 1));
    }
}
BENCHMARK(BM_RowMeanOfFiveThroughTwoColumns)->Unit(benchmark::kMillisecond);

// A typed reading and everything that follows it: the mean, its square and g, each with its
// uncertainty, as the sheet window's edit does it.
void BM_EditOfOneReading(benchmark::State& state) {
    auto sheet = ReadingsSheet();
    for (int c : {6, 7, 8})
        RecomputeColumn(*sheet, c);
    std::vector<std::string> texts;
    for (int i = 0; i < 64; ++i)
        texts.push_back(std::to_string(1.9 + i * 0.003));
    int r = kRows / 3;
    std::size_t i = 0;
    for (auto _ : state) {
        EndDataEdit(*sheet, 3, r, texts[i++ & 63]);
        r = r + 7919 < kRows ? r + 7919 : 0;
    }
}
BENCHMARK(BM_EditOfOneReading)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirax
