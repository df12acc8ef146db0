// Sorting columns of a sheet by one independent key column.
#include "core/sheet/sorting.h"

#include <algorithm>
#include <vector>

#include "core/sheet/column_links.h"
#include "core/sheet/shell_sort.h"
#include "core/sheet/transformations.h"
#include "core/sheet/undo_history.h"

namespace mirax {

namespace {

// Whether some derived column takes its values from column c. Sorting changes no record,
// so this holds for the whole write-back, and PropagateChange of a column nothing depends
// on does nothing: it can be left out without changing the result.
bool HasDependants(const TDataSheet& sheet, int c) {
    std::vector<int> sources;
    for (int k = 1; k < sheet.ColCount(); ++k) {
        const TransformRecord& record = sheet.Record(k);
        if (!IsDerivedCode(record.code) && sheet.Uncertainty(k).kind != UncertaintyKind::kColumn)
            continue;
        // A row mean reads all its sources, a column its uncertainty column.
        sources.clear();
        AppendLinkedSources(sheet, k, sources);
        if (std::find(sources.begin(), sources.end(), c) != sources.end())
            return true;
    }
    return false;
}

}  // namespace

std::vector<int> SortableColumns(const TDataSheet& sheet) {
    std::vector<int> columns;
    for (int c = 1; c < sheet.ColCount(); ++c) {
        if (!IsDerivedCode(sheet.Record(c).code) && sheet.HasData(c)) {
            columns.push_back(c);
        }
    }
    return columns;
}

bool SortKeyChosen(int key_index) {
    return key_index >= 0;
}

void SortColumns(TDataSheet& sheet, int key, const std::vector<int>& carried) {
    SheetCommand command(sheet, "sortowanie");
    const int n = sheet.DataLength(key);
    const std::size_t rows = static_cast<std::size_t>(n);
    std::vector<double> keys(rows);
    std::vector<std::uint8_t> flags(rows);
    // One more carried array, of row numbers, tells where each sorted row came from: the
    // undo history keeps that instead of the cells.
    std::vector<std::vector<double>> values(carried.size() + 1, std::vector<double>(rows));
    for (std::size_t i = 0; i < rows; ++i)
        values.back()[i] = static_cast<double>(i);
    for (int r = 0; r < n; ++r) {
        const std::size_t i = static_cast<std::size_t>(r);
        keys[i] = sheet.GetValue(key, r);
        flags[i] = sheet.IsRowActive(r) ? 1 : 0;
        for (std::size_t k = 0; k < carried.size(); ++k) {
            values[k][i] = sheet.GetValue(carried[k], r);
        }
    }
    ShellSortWithFlags(keys, flags, values);
    std::vector<std::int32_t> from_row(rows);
    for (std::size_t i = 0; i < rows; ++i)
        from_row[i] = static_cast<std::int32_t>(values.back()[i]);
    values.pop_back();
    std::vector<int> moved{key};
    moved.insert(moved.end(), carried.begin(), carried.end());
    sheet.History().BeginRowPermutation(moved, 0, n, UndoHistory::RowWriteBack::kSetValue);

    const bool key_followed = HasDependants(sheet, key);
    std::vector<bool> carried_followed;
    for (int c : carried) {
        carried_followed.push_back(HasDependants(sheet, c));
    }
    for (int r = 0; r < n; ++r) {
        const std::size_t i = static_cast<std::size_t>(r);
        sheet.SetValue(key, r, keys[i]);
        sheet.SetRowActive(r, flags[i] != 0);
        if (key_followed)
            PropagateChange(sheet, key, r, true);
        for (std::size_t k = 0; k < carried.size(); ++k) {
            sheet.SetValue(carried[k], r, values[k][i]);
            if (carried_followed[k])
                PropagateChange(sheet, carried[k], r, true);
        }
    }
    sheet.History().EndRowPermutation(from_row);
}

}  // namespace mirax
