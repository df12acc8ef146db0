// MiraxApplication: event delivery with the central error display.
#include "app/mirax_application.h"

#include <exception>

#include "app/error_display.h"
#include "icons/glyphs.h"

namespace mirax::ui {

MiraxApplication::MiraxApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Mirax");
    setApplicationVersion(MIRAX_VERSION);
    setWindowIcon(ProgramIcon());
    // Lets the desktop match the windows to mirax.desktop (its icon and name in task lists).
    setDesktopFileName("mirax");
}

bool MiraxApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowCommandError(activeWindow(), error);
        return false;
    }
}

}  // namespace mirax::ui
