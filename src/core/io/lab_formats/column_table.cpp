// The shared reader of the column-table files.
#include "io/lab_formats/column_table.h"

#include "io/lab_formats/ensure_sheet_size.h"
#include "io/lab_formats/header_line.h"
#include "io/lab_formats/reader_frame.h"

namespace mirax {

bool ReadColumnTable(SheetHost& host, TextCursor& text, const ColumnTableLayout& layout) {
    BeginRead(host, text);
    std::int64_t rows = RowsAfterHeader(text, layout.header_lines);
    if (rows < 1)
        return false;
    EnsureSheetSize(host, layout.columns, rows);
    text.Rewind();

    host.SetComment(ReadCommentLines(text, layout.header_lines - 1));
    TDataSheet& sheet = host.Sheet();
    ReadNameUnitLine(sheet, text.ReadLine(), layout.columns, layout.leading_label,
                     layout.name_only_column);
    ReadTableRows(sheet, text, rows, layout.columns, layout.leading_label);
    return true;
}

}  // namespace mirax
