// The empty sheets the sheet tests fill.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/settings/config.h"
#include "core/sheet/data_sheet.h"

namespace mirax::testing {

// A sheet of `cols` columns (column 0 holds the row numbers) by `rows` rows, every other
// column in `format`; nothing in it.
inline std::unique_ptr<TDataSheet> FormattedSheet(int cols, int rows,
                                                  std::string_view format = TConfig().format) {
    TConfig settings;
    settings.colcount = cols;
    settings.rowcount = rows;
    auto sheet = std::make_unique<TDataSheet>(settings);
    for (int c = 1; c < cols; ++c)
        sheet->SetHeader(c, kHeaderFormat, format);
    return sheet;
}

// A FormattedSheet whose columns are titled with their numbers ("1", "2", ...).
inline std::unique_ptr<TDataSheet> NumberedSheet(int cols, int rows,
                                                 std::string_view format = TConfig().format) {
    auto sheet = FormattedSheet(cols, rows, format);
    for (int c = 1; c < cols; ++c)
        sheet->SetHeader(c, kHeaderTitle, std::to_string(c));
    return sheet;
}

}  // namespace mirax::testing
