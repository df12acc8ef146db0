// The crash-recovery copy of a million-row sheet: how long the window waits while it is taken.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/io/memory_sheet_host.h"
#include "core/io/recovery_store.h"
#include "core/sheet/data_sheet.h"

namespace mirax {
namespace {

constexpr int kRows = 1000000;

// Three columns of a million measured values each (format ####.##), as a lab logger writes.
std::unique_ptr<MemorySheetHost> MillionRowSheet() {
    TConfig settings;
    settings.colcount = 4;
    settings.rowcount = kRows;
    auto host = std::make_unique<MemorySheetHost>(settings);
    std::vector<double> values(kRows);
    const std::vector<std::uint8_t> filled(kRows, 1);
    for (int c = 1; c <= 3; ++c) {
        for (int r = 0; r < kRows; ++r)
            values[static_cast<std::size_t>(r)] = (r * 37 % 100000) * 0.01 + c;
        host->Sheet().StoreColumnCells(c, 0, values, filled);
    }
    host->SetCaption("Rejestrator");
    return host;
}

void BM_RecoveryCopyOfAMillionRows(benchmark::State& state) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / "mirax_recovery_bench";
    auto host = MillionRowSheet();
    std::unique_ptr<RecoveryStore> store = RecoveryStore::Open(root.string());
    if (!store) {
        state.SkipWithError("no recovery folder");
        return;
    }
    const int slot = store->NewSlot();
    for (auto _ : state) {
        if (!store->Write(slot, *host, {}))
            state.SkipWithError("copy not written");
    }
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(store->DataPath(slot)));
    store.reset();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_RecoveryCopyOfAMillionRows)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace mirax
