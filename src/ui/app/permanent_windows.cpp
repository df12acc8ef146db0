// The one set of permanent windows.
#include "app/permanent_windows.h"

namespace mirax::ui {

PermanentWindows& Permanent() {
    static PermanentWindows windows;
    return windows;
}

}  // namespace mirax::ui
