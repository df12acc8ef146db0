// Save dialog filters of the analysis windows and the extension rule of their file names.
#pragma once

#include <QString>

namespace mirax::ui {

// Bitmap first (the histogram's own kind), then PNG, SVG, PDF and the metafile.
QString HistogramSaveFilter();
// Metafile first, then bitmap, then PNG, SVG and PDF.
QString GraphSaveFilter();

// The name gets the chosen filter's extension ("." + ext) appended unless its own extension,
// compared without regard to case, already is that one: wykres.WMF stays, wykres becomes
// wykres.wmf. An unrecognised filter falls back to default_extension.
QString WithPictureExtension(const QString& path, const QString& filter,
                             const QString& default_extension);

}  // namespace mirax::ui
