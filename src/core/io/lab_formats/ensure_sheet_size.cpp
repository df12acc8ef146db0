// Enlarging the loading window in place for a foreign file.
#include "io/lab_formats/ensure_sheet_size.h"

#include "sheet/transformations.h"

namespace mirax {
namespace {

bool HoldsAnything(const TDataSheet& sheet, int c) {
    return sheet.HasData(c) || sheet.GetKind(c) != 0 || !sheet.Name(c).empty() ||
           !sheet.Unit(c).empty();
}

}  // namespace

void EnsureSheetSize(SheetHost& host, std::int64_t cols, std::int64_t rows) {
    const TConfig& current = host.Settings();
    // `colcount` counts the row-number column too, so data columns 1 .. cols need one more.
    bool more_cols = cols >= current.colcount;
    bool more_rows = rows > current.rowcount;
    if (!more_cols && !more_rows)
        return;

    TConfig larger = current;
    // Clamped: a count a file declares must not make the sheet grow without bound.
    if (more_cols)
        larger.colcount = ClampColCount(std::int64_t{larger.colcount} + cols);
    if (more_rows)
        larger.rowcount = ClampRowCount(std::int64_t{larger.rowcount} + rows);
    host.ApplyConfig(larger);

    TDataSheet& sheet = host.Sheet();
    const std::string default_format = host.Settings().format;
    for (int c = 1; c < sheet.ColCount(); ++c) {
        if (HoldsAnything(sheet, c))
            ClearColumnCascade(sheet, c, default_format);
    }
    for (int c = 1; c < sheet.ColCount(); ++c)
        sheet.SetHeader(c, kHeaderFormat, "@");
}

}  // namespace mirax
