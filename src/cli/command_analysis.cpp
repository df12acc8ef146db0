// mirax-cli stats and fit: the reports of the one-variable summary and of the fits.
#include <cstdio>
#include <string>

#include "analysis/collect.h"
#include "analysis/regression.h"
#include "analysis/var_stats.h"
#include "cli_host.h"
#include "commands.h"

namespace mirax::cli {

namespace {

void PrintReport(const std::string& report) {
    std::fputs(report.c_str(), stdout);
    if (report.empty() || report.back() != '\n')
        std::fputc('\n', stdout);
}

}  // namespace

int RunStats(const Options& options) {
    const TConfig settings = SettingsOf(options);
    CliHost host(settings, options);
    if (!host.Load(options.files[0]))
        return 1;
    std::optional<TVarData> data =
        CollectColumn(host.Sheet(), *options.column, HistogramTitle(host.Caption(), 1));
    // An empty or missing column is refused by the summary itself, with its own message.
    TVarStats stats(settings, data ? *data : TVarData{});
    PrintReport(stats.Report());
    return 0;
}

int RunFit(const Options& options) {
    const TConfig settings = SettingsOf(options);
    CliHost host(settings, options);
    if (!host.Load(options.files[0]))
        return 1;
    // Columns of different lengths: the question is answered "Tak", the pairs are cut.
    std::optional<TXYData> data =
        CollectPairs(host.Sheet(), *options.x, *options.y, GraphTitle(host.Caption(), 1));
    const TXYData pairs = data ? *data : TXYData{};
    if (options.parabola) {
        TParabolaFit fit = FitParabola(pairs);
        if (!fit.ok) {
            PrintError(
                "Dopasowanie regresji kwadratowej do tego zestawu danych jest niemożliwe.\n");
            return 1;
        }
        PrintReport(fit.report);
        return 0;
    }
    TLineFit fit = FitLine(pairs);
    if (!fit.ok) {
        PrintError("Dopasowanie regresji liniowej do tego zestawu danych jest niemożliwe.\n");
        return 1;
    }
    PrintReport(fit.report);
    return 0;
}

}  // namespace mirax::cli
