// The sheet window's "&Generacja ciągu liczb": the dialog, the fill and its progress window.
#pragma once

#include <cstdint>
#include <functional>

#include "sheet/data_sheet.h"
#include "sheet/generation.h"

class QWidget;

namespace mirax::ui {

// Asks for the kind and count, fills the sheet's first free column while the progress
// window shows, and reports a sheet without a free column. Nothing happens on cancel.
void RunGeneration(QWidget* parent, TDataSheet& sheet,
                   const std::function<std::uint32_t()>& clock_seed = CalendarSeconds);

}  // namespace mirax::ui
