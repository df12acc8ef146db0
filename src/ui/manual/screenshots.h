// Screenshots of the real windows, made offscreen for the help document.
#pragma once

#include <QString>

namespace mirax::ui {

// Writes shot_*.png pictures of the program's windows into `folder`.
void MakeManualScreenshots(const QString& folder);

}  // namespace mirax::ui
