// The windows that live for the whole run: main frame, mouse position, constants, about box.
#pragma once

class QWidget;

namespace mirax::ui {

class Tf_main;
class Tf_const;
class Tf_about;

struct PermanentWindows {
    Tf_main* main = nullptr;
    QWidget* mousepos = nullptr;
    Tf_const* constants = nullptr;
    Tf_about* about = nullptr;
};

// Filled by start-up in the order main, mousepos, constants, about; null members until then
// (and in tests that build single windows).
PermanentWindows& Permanent();

}  // namespace mirax::ui
