// The program's tiled paper texture behind toolbar docks and a few windows.
#pragma once

class QWidget;

namespace mirax::ui {

// Gives `widget` the tiled texture as its window background.
void ApplyTexBackground(QWidget* widget);

}  // namespace mirax::ui
