// The description dialog over a file's long comment: construction, showing and first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <string>

#include "ui/dialogs/tf_comment.h"
#include "ui_bench_main.h"

namespace {

using mirax::ui::Tf_comment;

// A comment line of `fields` TAB-separated fields of about 12 characters (200,000 make a
// 2.5 MB line), as a lab file's comment lines may carry.
// With the argument 1 the fields are joined by ';', which makes the line one word.
void BM_DescriptionOfAWideLine(benchmark::State& state) {
    const char separator = state.range(1) ? ';' : '\t';
    std::string line;
    for (int i = 0; i < state.range(0); ++i)
        line += std::to_string(i * 0.37) + separator;
    for (auto _ : state) {
        Tf_comment dialog(nullptr, {"szeroki", line});
        dialog.show();
        QApplication::processEvents();
        auto* memo = dialog.findChild<QPlainTextEdit*>("memo");
        memo->viewport()->repaint();
        benchmark::DoNotOptimize(memo);
    }
}
BENCHMARK(BM_DescriptionOfAWideLine)
    ->ArgsProduct({{25'000, 50'000, 100'000, 200'000}, {0, 1}})
    ->ArgNames({"fields", "one_word"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}
