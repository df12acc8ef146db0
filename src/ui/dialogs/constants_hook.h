// The constants table window, reachable from dialogs without closing them.
#pragma once

#include <functional>

namespace mirax::ui {

// The main window installs how the constants table is shown (it owns that window); an
// empty function removes it.
void SetShowConstantsHook(std::function<void()> show);

// Shows the constants table modelessly; does nothing before the main window installed it.
void ShowConstantsTable();

}  // namespace mirax::ui
