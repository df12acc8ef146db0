// Screenshots of the real windows for the help document.
#include "manual/screenshots.h"

#include <QDir>

namespace mirax::ui {

void MakeManualScreenshots(const QString& folder) { QDir().mkpath(folder); }

}  // namespace mirax::ui
