// CliHost.
#include "cli/cli_host.h"

#include <algorithm>
#include <cstdio>

#include "cli/terminal.h"
#include "core/error.h"
#include "core/io/delimited_text.h"

namespace mirax::cli {

namespace {

void CheckRange(const PreviewRange& range, bool end_row_enabled, const DelimitedPreview& preview) {
    RangeFields fields{std::to_string(range.left), std::to_string(range.right),
                       std::to_string(range.top), std::to_string(range.bottom), end_row_enabled};
    std::optional<std::string> message =
        CheckPreviewRange(fields, preview.FieldColumns() + 1, preview.Lines() + 1);
    if (message)
        throw Error(*message);
}

}  // namespace

void PrintError(const std::string& text) {
    std::fputs(text.c_str(), stderr);
    if (text.empty() || text.back() != '\n')
        std::fputc('\n', stderr);
}

CliHost::CliHost(const TConfig& settings, const Options& options)
    : MemorySheetHost(settings), options_(options) {}

std::optional<ImportRanges> CliHost::RunImportWizard(const DelimitedPreview& preview) {
    ImportRanges ranges;
    auto take = [&](const std::optional<PreviewRange>& given, PreviewRange& range, bool& import,
                    bool end_row_enabled) {
        import = given.has_value();
        if (!given)
            return;
        CheckRange(*given, end_row_enabled, preview);
        range = *given;
    };
    take(options_.data, ranges.data, ranges.import_data, true);
    take(options_.names, ranges.names, ranges.import_names, false);
    take(options_.units, ranges.units, ranges.import_units, false);
    take(options_.comment, ranges.comment, ranges.import_comment, true);
    return ranges;
}

void CliHost::ShowMessage(const std::string& /*title*/, const std::string& text) {
    if (shown_percent_ >= 0) {
        std::fputc('\n', stderr);
        shown_percent_ = -1;
    }
    PrintError(text);
}

bool CliHost::ReportProgress(const char* title, double done) {
    static const bool terminal = IsTerminal(stderr);
    if (!terminal)
        return true;
    const auto elapsed = std::chrono::steady_clock::now() - started_;
    if (shown_percent_ < 0 && (elapsed < std::chrono::milliseconds(500) || done >= 0.5))
        return true;
    const int percent = static_cast<int>(std::clamp(done, 0.0, 1.0) * 100.0);
    if (percent != shown_percent_) {
        std::fprintf(stderr, "\r%s: %3d%%", title, percent);
        if (percent == 100) {
            std::fputc('\n', stderr);
            started_ = std::chrono::steady_clock::now();
        }
        std::fflush(stderr);
    }
    shown_percent_ = percent == 100 ? -1 : percent;
    return true;
}

bool CliHost::Load(const std::string& path) {
    switch (LoadFollowingGrowth(path)) {
        case LoadResult::kLoaded:
            return true;
        case LoadResult::kNotOpened:
        case LoadResult::kCancelled:
            return false;  // the message is out already
        case LoadResult::kClosed:
            break;
    }
    // A reader refused the file without handing it on: there is no sheet to show.
    PrintError("Próba wczytania danych z pliku " + path + " nie powiodła się.");
    return false;
}

}  // namespace mirax::cli
