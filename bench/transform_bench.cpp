// Derived columns: cost of one cell edit followed through chains of dependent columns.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sheet/data_sheet.h"
#include "core/sheet/transformations.h"

#include "bench_sheets.h"

namespace mirax {
namespace {

constexpr int kRows = 1000000;

struct Link {
    int column, code, p1, p2;
};

// Column 1 = x, column 2 = F, then the given derived columns, all computed over every row.
std::unique_ptr<TDataSheet> ChainSheet(const std::vector<Link>& links) {
    auto sheet = EmptyBenchSheet(31, kRows, "@");
    for (int r = 0; r < kRows; ++r) {
        sheet->SetValue(1, r, r * 0.001);
        sheet->SetValue(2, r, 1.0 + (r % 1000) * 0.01);
    }
    for (const Link& link : links) {
        sheet->SetRecord(link.column, {link.code, link.p1, link.p2, 1.5, 0.5, 2.0});
        for (int r = 0; r < kRows; ++r)
            ComputeCell(*sheet, link.column, r, false);
    }
    return sheet;
}

void EditLoop(benchmark::State& state, TDataSheet& sheet) {
    std::vector<std::string> texts;
    for (int i = 0; i < 64; ++i)
        texts.push_back(std::to_string(2.0 + i * 0.37));
    int r = kRows / 3;
    std::size_t i = 0;
    for (auto _ : state) {
        sheet.SetText(2, r, texts[i++ & 63]);
        PropagateChange(sheet, 2, r, true);
        r = r + 7919 < kRows - 3 ? r + 7919 : 3;
    }
}

// SetText of F plus PropagateChange through F -> ln -> combination with x -> 1/(...).
void BM_EditThroughChainOfThree(benchmark::State& state) {
    auto sheet = ChainSheet({{3, 6, 2, 0}, {4, 101, 3, 1}, {5, 2, 4, 0}});
    EditLoop(state, *sheet);
}
BENCHMARK(BM_EditThroughChainOfThree)->Unit(benchmark::kMicrosecond);

// The widest fan-out: F -> quotient by x -> polynomial derivative of that -> polynomial of it.
void BM_EditThroughDerivativeChain(benchmark::State& state) {
    auto sheet = ChainSheet({{3, 202, 1, 2}, {4, 203, 1, 3}, {5, 203, 1, 4}});
    EditLoop(state, *sheet);
}
BENCHMARK(BM_EditThroughDerivativeChain)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirax
