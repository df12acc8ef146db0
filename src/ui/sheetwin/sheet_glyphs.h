// The toolbar glyphs of the sheet window, drawn by the program itself.
#pragma once

#include <QIcon>

namespace mirax::ui {

enum class SheetGlyph { kMorph, kGraph, kHistogram };

QIcon MakeSheetGlyph(SheetGlyph glyph);

}  // namespace mirax::ui
