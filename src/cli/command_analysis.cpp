// mirax-cli stats and fit: the reports of the one-variable summary and of the fits, and the
// results computed from a fit's parameters.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_host.h"
#include "cli/command_data.h"
#include "cli/commands.h"
#include "cli/terminal.h"
#include "core/analysis/collect.h"
#include "core/analysis/lab_stats.h"
#include "core/analysis/regression.h"
#include "core/analysis/result_formula.h"
#include "core/analysis/var_stats.h"
#include "core/io/constants_file.h"
#include "core/io/platform_file.h"
#include "core/sheet/uncertainty.h"

namespace mirax::cli {

namespace {

void PrintReport(const std::string& report) {
    std::fputs(report.c_str(), stdout);
    if (report.empty() || report.back() != '\n')
        std::fputc('\n', stdout);
}

// The symbols of --constants, or of the table beside the program (installed: in
// ../share/mirax); none when there is no table (then only pi and the parameters are known).
ConstantSymbols LoadConstantSymbols(const Options& options) {
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    if (options.constants) {
        candidates.push_back(platform::NativePath(*options.constants));
    } else {
        const fs::path program = platform::NativePath(ProgramFolder());
        candidates = {program / "const.txt", program / "../share/mirax/const.txt"};
    }
    for (const fs::path& path : candidates) {
        if (const auto rows = ReadConstantsFile(platform::Utf8Path(path)))
            return ConstantSymbolValues(*rows);
    }
    if (options.constants)
        PrintError(ConstantsOpenErrorText(*options.constants));
    return {};
}

}  // namespace

int RunStats(const Options& options) {
    const TConfig settings = SettingsOf(options);
    std::optional<UncertaintyRule> accuracy;
    if (options.accuracy) {
        std::string error;
        accuracy = ParseAccuracy(*options.accuracy, error);
        if (!accuracy) {
            PrintError(error);
            return 1;
        }
    }
    CliHost host(settings, options);
    if (!host.Load(options.files[0]))
        return 1;
    TDataSheet& sheet = host.Sheet();
    const int c = *options.column;
    if (accuracy && c >= 1 && c < sheet.ColCount()) {
        if (std::optional<std::string> refusal = CheckColumnTakesUncertainty(sheet, c)) {
            PrintError(*refusal);
            return 1;
        }
        SetColumnUncertainty(sheet, c, *accuracy);
    }
    std::optional<TVarData> data = CollectColumn(sheet, c, HistogramTitle(host.Caption(), 1));
    // An empty or missing column is refused by the summary itself, with its own message.
    TVarStats stats(settings, data ? *data : TVarData{});
    PrintReport(stats.Report());
    if (!options.lab && !options.accuracy)
        return 0;
    const std::optional<double> type_b = data ? data->type_b : std::nullopt;
    const std::optional<LabStats> lab = ComputeLabStats(stats.Values(), type_b);
    if (!lab) {
        PrintError("Niepewności typu A nie da się obliczyć z mniej niż dwóch pomiarów.");
        return 1;
    }
    std::fputc('\n', stdout);
    PrintReport(LabStatsBlock(*lab, stats.Name(), stats.Unit(),
                              data ? data->type_b_origin : std::string()));
    return 0;
}

int RunFit(const Options& options) {
    const TConfig settings = SettingsOf(options);
    const LoadedData<TXYData> loaded = LoadPairs(settings, options);
    if (!loaded.loaded)
        return 1;
    const TXYData& pairs = loaded.data;
    const char* refusal = nullptr;
    std::string report;
    TFitParameters parameters;
    if (options.parabola) {
        TParabolaFit fit = FitParabola(pairs);
        refusal = fit.ok ? nullptr : "Dopasowanie regresji kwadratowej";
        report = fit.report;
        parameters = fit.parameters;
    } else if (options.origin) {
        TOriginFit fit = FitOrigin(pairs);
        refusal = fit.ok ? nullptr : "Dopasowanie prostej przez początek układu";
        report = fit.report;
        parameters = fit.parameters;
    } else {
        TLineFit fit = FitLine(pairs);
        refusal = fit.ok ? nullptr : "Dopasowanie regresji liniowej";
        report = fit.report;
        parameters = fit.parameters;
    }
    if (refusal) {
        std::string message = std::string(refusal) + " do tego zestawu danych jest niemożliwe.\n";
        if (pairs.Weighted())
            message += "Niepewności y muszą być dodatnie, a niepewności x nieujemne.\n";
        PrintError(message);
        return 1;
    }
    if (options.results.empty()) {
        PrintReport(report);
        return 0;
    }
    const ConstantSymbols constants = LoadConstantSymbols(options);
    std::string results = "\n-------------\nWyniki:";
    for (const std::string& definition : options.results) {
        const TResult result = EvaluateResult(definition, parameters, constants);
        if (!result.ok) {
            PrintError("Wynik „" + definition + "”: " + result.error);
            return 1;
        }
        results += "\n" + result.text;
    }
    PrintReport(report + results);
    return 0;
}

}  // namespace mirax::cli
