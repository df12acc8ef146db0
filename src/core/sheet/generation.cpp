// Generation of number sequences into a free column.
#include "core/sheet/generation.h"

#include <algorithm>
#include <ctime>

#include "core/settings/number_text.h"
#include "core/sheet/undo_history.h"

namespace mirax {

namespace {

// Closes the progress window and fits the column, whether the fill ends or throws.
class FillScope {
  public:
    FillScope(TDataSheet& sheet, int column, GenerationProgress& progress,
              const std::string& caption)
        : sheet_(sheet), column_(column), progress_(progress) {
        progress_.Begin(caption);
    }
    ~FillScope() {
        progress_.End();
        sheet_.RequestFitWidth(column_);
    }
    FillScope(const FillScope&) = delete;
    FillScope& operator=(const FillScope&) = delete;

  private:
    TDataSheet& sheet_;
    int column_;
    GenerationProgress& progress_;
};

}  // namespace

int LcgRandom::Draw() {
    state_ = state_ * 22695477u + 1u;
    return static_cast<int>((state_ >> 16) & 32767u);
}

double LcgRandom::NextNumber() {
    return Draw() / 32767.0;
}

bool GenerationCountGiven(std::string_view count_text) {
    return !count_text.empty();
}

std::uint32_t CalendarSeconds() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

GenerationResult GenerateSequence(TDataSheet& sheet, SequenceKind kind, std::string_view count_text,
                                  GenerationProgress& progress,
                                  const std::function<std::uint32_t()>& clock_seed) {
    GenerationResult result;
    const int target = sheet.FirstFreeColumn(1);
    int n = TextToInt(count_text);
    if (target == 0) {
        result.no_free_column = true;
        n = 0;
    }
    if (n == 0)
        return result;

    SheetCommand command(sheet, "generacja ciągu liczb");
    LcgRandom random;
    const bool natural = kind == SequenceKind::kNatural;
    sheet.SetHeader(target, kHeaderName, natural ? "N" : "random");
    sheet.SetHeader(target, kHeaderUnit, "");
    if (kind == SequenceKind::kRandomUnique)
        random.Seed(clock_seed());
    if (kind == SequenceKind::kRandomFixed)
        random.Seed(static_cast<std::uint32_t>(n));
    result.column = target;
    result.progress_caption =
        natural ? "Generowanie liczb naturalnych..." : "Generowanie liczb losowych...";

    n = std::min(n, sheet.RowCount());
    const int step = std::max(1, static_cast<int>(n * 0.01));
    FillScope scope(sheet, target, progress, result.progress_caption);
    for (int i = 0; i < n; ++i) {
        sheet.SetValue(target, i, natural ? i + 1.0 : random.NextNumber());
        result.rows_written = i + 1;
        if (i % step == 0)
            progress.Advance();
    }
    return result;
}

}  // namespace mirax
