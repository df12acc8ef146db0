// The empty sheets the core's benchmarks fill.
#pragma once

#include <memory>
#include <string>

#include "core/settings/config.h"
#include "core/sheet/data_sheet.h"

namespace mirax {

// A sheet of `columns` columns (column 0 holds the row numbers) by `rows` rows, every other
// column in `format`; nothing in it and no history.
inline std::unique_ptr<TDataSheet> EmptyBenchSheet(int columns, int rows,
                                                   const std::string& format = TConfig().format) {
    TConfig settings;
    settings.colcount = columns;
    settings.rowcount = rows;
    auto sheet = std::make_unique<TDataSheet>(settings);
    for (int c = 1; c < columns; ++c)
        sheet->SetHeader(c, kHeaderFormat, format);
    return sheet;
}

}  // namespace mirax
