// The sheet window's edits of cells and rows.
#include "core/sheet/editing.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/sheet/column_links.h"
#include "core/sheet/transformations.h"
#include "core/sheet/undo_history.h"

namespace mirax {

bool DataCellEditable(const TDataSheet& sheet, int c, int r) {
    return c >= 1 && c < sheet.ColCount() && r >= 0 && r < sheet.RowCount() &&
           !IsDerivedCode(sheet.Record(c).code);
}

bool HeaderCellEditable(const TDataSheet& sheet, int c, int header_row) {
    return c >= 1 && c < sheet.ColCount() && header_row >= kHeaderName && header_row < kHeaderRows;
}

namespace {

// EndDataEdit with the links of the sheet's records given, read once by a caller that edits
// many cells without changing a record; null reads them when something depends on c.
void EditDataCell(TDataSheet& sheet, int c, int r, std::string_view text,
                  const ColumnLinks* links) {
    if (!DataCellEditable(sheet, c, r))
        return;
    const std::string previous = sheet.GetText(c, r);
    if (text == previous)
        return;
    SheetCommand command(sheet, "wpisanie");
    // A hole made inside a column's data takes that row out of the analyses.
    const bool emptied = text.empty() && !previous.empty();
    const bool others_filled = sheet.FilledCount(c) > 1;
    if (emptied && others_filled && r + 1 < sheet.RowCount() &&
        (!sheet.IsEmpty(c, r + 1) || !sheet.IsRowActive(r + 1))) {
        sheet.SetRowActive(r, false);
    }
    sheet.SetText(c, r, text);
    if (links) {
        PropagateChange(sheet, *links, c, r, true);
    } else {
        PropagateChange(sheet, c, r, true);
    }
}

}  // namespace

void EndDataEdit(TDataSheet& sheet, int c, int r, std::string_view text) {
    EditDataCell(sheet, c, r, text, nullptr);
}

void ClearCellBlock(TDataSheet& sheet, int left, int top, int right, int bottom) {
    left = std::max(left, 1);
    top = std::max(top, 0);
    right = std::min(right, sheet.ColCount() - 1);
    bottom = std::min(bottom, sheet.RowCount() - 1);
    SheetCommand command(sheet, "czyszczenie komórek");
    const ColumnLinks links(sheet);  // emptying cells changes no record
    for (int c = left; c <= right; ++c) {
        if (IsDerivedCode(sheet.Record(c).code) || !sheet.HasData(c))
            continue;
        // Rows past the last filled one are empty already.
        for (int r = std::min(bottom, sheet.LastFilledRow(c)); r >= top; --r) {
            if (!sheet.IsEmpty(c, r))
                EditDataCell(sheet, c, r, "", &links);
        }
    }
}

std::string CleanFormat(std::string_view text, const std::string& default_format) {
    std::string kept;
    for (char ch : text) {
        if (ch == '@' || ch == '.' || ch == '#')
            kept += ch;
    }
    return kept.empty() ? default_format : kept;
}

namespace {

const char* HeaderStepName(int header_row) {
    switch (header_row) {
        case kHeaderName:
            return "zmiana nazwy zmiennej";
        case kHeaderUnit:
            return "zmiana jednostki";
        default:
            return "zmiana formatu";
    }
}

}  // namespace

HeaderEdit EndHeaderEdit(TDataSheet& sheet, int c, int header_row, std::string_view text,
                         const std::string& default_format) {
    if (!HeaderCellEditable(sheet, c, header_row))
        return HeaderEdit::kUnchanged;
    SheetCommand command(sheet, HeaderStepName(header_row));
    const std::string previous = sheet.Header(c, header_row);
    sheet.SetHeader(c, header_row, text);
    const std::string format = CleanFormat(sheet.Header(c, kHeaderFormat), default_format);
    if (format != sheet.Header(c, kHeaderFormat))
        sheet.SetHeader(c, kHeaderFormat, format);
    if (sheet.Header(c, header_row) == previous)
        return HeaderEdit::kUnchanged;
    if (header_row != kHeaderFormat)
        return HeaderEdit::kChanged;
    const int length = sheet.DataLength(c);
    for (int row = 0; row < length; ++row) {
        ComputeCell(sheet, c, row, false);
        PropagateChange(sheet, c, row, false);
    }
    return HeaderEdit::kFormatChanged;
}

std::optional<int> SwitchRowOn(TDataSheet& sheet, int r) {
    SheetCommand command(sheet, "włączenie wiersza");
    for (int c = 1; c < sheet.ColCount(); ++c) {
        if (!sheet.HasData(c))
            continue;
        if (sheet.IsEmpty(c, r) && r < sheet.DataLength(c) - 1) {
            const TransformRecord& record = sheet.Record(c);
            return IsDerivedCode(record.code) ? record.parent1 : c;
        }
    }
    sheet.SetRowActive(r, true);
    return std::nullopt;
}

std::string RowSwitchRefusedText(const TDataSheet& sheet, int r, int column) {
    const std::string name = sheet.Name(column);
    const std::string which =
        name.empty() ? "kolumny " + std::to_string(column) : "kolumny \"" + name + "\"";
    return "Wiersza " + std::to_string(r + 1) + " nie można włączyć: komórka " + which +
           " w tym wierszu jest pusta, a niżej są dane. Wpisz najpierw wartość w tę komórkę.";
}

void DeleteRow(TDataSheet& sheet, int r) {
    const int rows = sheet.RowCount();
    if (r < 0 || r >= rows)
        return;
    SheetCommand command(sheet, "usunięcie wiersza");
    // The history keeps the rows' rotation (row r to the end of the moved rows, emptied
    // there), not every moved cell.
    std::vector<int> moved;
    int end = r;
    for (int c = 1; c < sheet.ColCount(); ++c) {
        if (sheet.HasData(c)) {
            moved.push_back(c);
            end = std::max(end, sheet.LastFilledRow(c));
        }
    }
    const int count = end - r + 1;
    sheet.History().BeginRowPermutation(moved, r, count, UndoHistory::RowWriteBack::kAny);
    for (int c = 1; c < sheet.ColCount(); ++c) {
        if (!sheet.HasData(c))
            continue;
        // Cells past the last filled one are empty already: shifting them changes nothing.
        const int last = std::max(sheet.LastFilledRow(c), r);
        // Values move, not their texts: a computed cell keeps every digit it holds, and its
        // propagated uncertainty moves with it.
        const bool uncertainties = sheet.HasStoredUncertainties(c);
        for (int i = r + 1; i <= last; ++i) {
            if (sheet.IsEmpty(c, i))
                sheet.SetText(c, i - 1, "");
            else
                sheet.SetValue(c, i - 1, sheet.GetValue(c, i));
            if (uncertainties) {
                sheet.StoreUncertainty(c, i - 1, sheet.StoredUncertainty(c, i),
                                       sheet.StoredUncertaintyGap(c, i));
            }
        }
        sheet.SetText(c, last, "");
        if (uncertainties)
            sheet.StoreUncertainty(c, last, std::numeric_limits<double>::quiet_NaN());
    }
    std::vector<std::int32_t> from_row(static_cast<std::size_t>(count));
    for (int i = 0; i + 1 < count; ++i)
        from_row[static_cast<std::size_t>(i)] = r + i + 1;
    from_row.back() = r;
    sheet.History().EndRowPermutation(from_row);
    for (int i = r; i < rows - 1; ++i) {
        const bool below = sheet.IsRowActive(i + 1);
        if (sheet.IsRowActive(i) != below)
            sheet.SetRowActive(i, below);
    }
    if (!sheet.IsRowActive(rows - 1))
        sheet.SetRowActive(rows - 1, true);
    // Derivative cells read the rows around them, on both sides of the deleted one, from
    // sources that may lie to their right: only once every column has moved can they be
    // computed again, each with whatever was derived from it.
    for (int c = 1; c < sheet.ColCount(); ++c) {
        if (!sheet.HasData(c) || !ReadsNeighbouringRows(sheet.Record(c).code))
            continue;
        RecomputeColumn(sheet, c);
        sheet.RequestFitWidth(c);
        RecomputeDependants(sheet, c);
    }
}

}  // namespace mirax
