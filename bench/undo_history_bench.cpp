// The undo history on a million rows: taking back a sort, and what a sort, a clear of two
// columns and 100 edits leave in the history.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/sheet/clearing.h"
#include "core/sheet/data_sheet.h"
#include "core/sheet/editing.h"
#include "core/sheet/sorting.h"
#include "core/sheet/transform_operations.h"

#include "bench_sheets.h"

namespace mirax {
namespace {

constexpr int kRows = 1000000;

// Column 1 keys 0.00 .. 9999.99 in random order, columns 2 .. `columns` values of their own,
// stored a column at a time as a load does; no history.
void Fill(TDataSheet& sheet, int columns) {
    std::vector<double> values(kRows);
    const std::vector<std::uint8_t> filled(kRows, 1);
    for (int r = 0; r < kRows; ++r)
        values[static_cast<std::size_t>(r)] = r * 0.01;
    std::shuffle(values.begin(), values.end(), std::mt19937(42));
    sheet.StoreColumnCells(1, 0, values, filled);
    for (int c = 2; c <= columns; ++c) {
        for (int r = 0; r < kRows; ++r)
            values[static_cast<std::size_t>(r)] = (r * c) % 977;
        sheet.StoreColumnCells(c, 0, values, filled);
    }
    sheet.History().Clear();
}

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// Undo of SortColumns(1, {2, 3}) over a million rows, with a column derived from the key
// following it; the sort itself is not timed.
void BM_UndoSortOfAMillionRows(benchmark::State& state) {
    auto sheet = EmptyBenchSheet(11, kRows);
    Fill(*sheet, 3);
    CreateSimpleTransform(*sheet, {4, 0, ""}, {1, 0, "2", "1", "y", ""}, "####.##");
    for (auto _ : state) {
        state.PauseTiming();
        SortColumns(*sheet, 1, {2, 3});
        state.ResumeTiming();
        sheet->History().Undo();
    }
    state.counters["history_MB"] = static_cast<double>(sheet->History().Bytes()) / 1e6;
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_UndoSortOfAMillionRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// A sort of four columns, a clear of two and 100 typed values on a million rows: the bytes
// the history holds (the cleared cells included) and how much the heap grew beyond the sheet.
void BM_HistoryOfSortClearAndEdits(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto sheet = EmptyBenchSheet(11, kRows);
        Fill(*sheet, 6);
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        SortColumns(*sheet, 1, {2, 3, 4});
        ClearColumns(*sheet, {5, 6}, "####.##");
        std::mt19937 random(7);
        for (int i = 0; i < 100; ++i) {
            const int row = static_cast<int>(random() % kRows);
            EndDataEdit(*sheet, 1 + i % 4, row, std::to_string(i) + ".5");
        }
        state.PauseTiming();
        state.counters["history_MB"] = static_cast<double>(sheet->History().Bytes()) / 1e6;
        state.counters["heap_growth_MB"] =
            (static_cast<double>(HeapInUse()) - static_cast<double>(before)) / 1e6;
        state.counters["steps"] = static_cast<double>(sheet->History().UndoCount());
        sheet.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryOfSortClearAndEdits)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace mirax
