// Lumino files: two comment lines, then angle and photon count, one pair per line.
#include "io/lab_formats/ensure_sheet_size.h"
#include "io/lab_formats/lab_format_readers.h"
#include "io/lab_formats/reader_frame.h"

namespace mirax {

bool ReadLumino(SheetHost& host, TextCursor& text, const std::string& /*path*/) {
    constexpr int kHeaderLines = 2;
    BeginRead(host, text);
    std::int64_t rows = RowsAfterHeader(text, kHeaderLines);
    if (rows < 1)
        return false;
    EnsureSheetSize(host, 2, rows);
    text.Rewind();

    host.SetComment(ReadCommentLines(text, kHeaderLines));
    TDataSheet& sheet = host.Sheet();
    sheet.SetHeader(1, kHeaderName, "kąt");
    sheet.SetHeader(1, kHeaderUnit, "°");
    sheet.SetHeader(2, kHeaderName, "l.fotonów");
    ReadTableRows(sheet, text, rows, 2, false);
    return true;
}

}  // namespace mirax
