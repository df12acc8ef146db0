// Data sheet: cost of typing values into a column, and memory that follows the data.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sheet/data_sheet.h"

#include "bench_sheets.h"

namespace mirax {
namespace {

constexpr int kRows = 1000000;

std::vector<std::string> TypedTexts() {
    std::vector<std::string> texts;
    texts.reserve(kRows);
    for (int r = 0; r < kRows; ++r)
        texts.push_back(std::to_string(r % 9973) + "." + std::to_string(r % 97));
    return texts;
}

// Per cell: SetText of a typed text into a "####.##" column.
void BM_SetTextMillionCells(benchmark::State& state) {
    std::vector<std::string> texts = TypedTexts();
    auto sheet = EmptyBenchSheet(3, kRows);
    for (auto _ : state) {
        for (int r = 0; r < kRows; ++r)
            sheet->SetText(1, r, texts[static_cast<std::size_t>(r)]);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SetTextMillionCells)->Unit(benchmark::kMillisecond);

// Per cell: SetText of a text with more decimals than the format keeps (rounded route).
void BM_SetTextRoundedMillionCells(benchmark::State& state) {
    auto sheet = EmptyBenchSheet(3, kRows);
    std::vector<std::string> texts;
    texts.reserve(kRows);
    for (int r = 0; r < kRows; ++r)
        texts.push_back(std::to_string(r * 0.0013457));
    for (auto _ : state) {
        for (int r = 0; r < kRows; ++r)
            sheet->SetText(1, r, texts[static_cast<std::size_t>(r)]);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SetTextRoundedMillionCells)->Unit(benchmark::kMillisecond);

std::size_t HeapInUse() {
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Heap of a new empty sheet of 10,000,000 rows by 1,000 columns (counter "MB").
void BM_EmptyHugeSheetMemory(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t before = HeapInUse();
        auto sheet = EmptyBenchSheet(1000, 10000000);
        state.counters["MB"] = static_cast<double>(HeapInUse() - before) / 1e6;
        benchmark::DoNotOptimize(sheet.get());
    }
}
BENCHMARK(BM_EmptyHugeSheetMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Heap per filled cell beyond the raw 8-byte value, 1,000,000 rows by 4 columns.
void BM_FilledSheetBytesPerCell(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t before = HeapInUse();
        auto sheet = EmptyBenchSheet(5, kRows);
        for (int c = 1; c <= 4; ++c) {
            for (int r = 0; r < kRows; ++r)
                sheet->SetValue(c, r, r * 0.5);
        }
        double bytes = static_cast<double>(HeapInUse() - before) / (4.0 * kRows);
        state.counters["extra_bytes_per_cell"] = bytes - 8.0;
        benchmark::DoNotOptimize(sheet.get());
    }
}
BENCHMARK(BM_FilledSheetBytesPerCell)->Unit(benchmark::kMillisecond)->Iterations(1);

// Heap per column of a wide sheet holding one row: 50,000 columns, as a wide imported line
// makes them (counter "bytes_per_column").
void BM_WideSheetBytesPerColumn(benchmark::State& state) {
    constexpr int kColumns = 50000;
    for (auto _ : state) {
        std::size_t before = HeapInUse();
        auto sheet = EmptyBenchSheet(kColumns + 1, 300);
        for (int c = 1; c <= kColumns; ++c)
            sheet->SetValue(c, 0, c);
        state.counters["bytes_per_column"] = static_cast<double>(HeapInUse() - before) / kColumns;
        benchmark::DoNotOptimize(sheet.get());
    }
}
BENCHMARK(BM_WideSheetBytesPerColumn)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace mirax
