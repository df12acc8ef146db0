// Clearing columns of a sheet.
#include "core/sheet/clearing.h"

#include "core/sheet/transformations.h"
#include "core/sheet/undo_history.h"

namespace mirax {

std::vector<int> ClearableColumns(const TDataSheet& sheet) {
    std::vector<int> columns;
    for (int c = 1; c < sheet.ColCount(); ++c) {
        if (sheet.HasData(c) || !sheet.Name(c).empty() || !sheet.Unit(c).empty()) {
            columns.push_back(c);
        }
    }
    return columns;
}

void ClearColumns(TDataSheet& sheet, const std::vector<int>& chosen,
                  const std::string& default_format) {
    SheetCommand command(sheet, "czyszczenie kolumn");
    for (int c : chosen)
        ClearColumnCascade(sheet, c, default_format);
}

}  // namespace mirax
