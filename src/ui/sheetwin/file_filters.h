// File dialog filters of the sheet window, in Qt's ";;" form.
#pragma once

#include <QString>

namespace mirax::ui {

// Every data file kind the program reads, then all files, then each kind on its own.
QString OpenFileFilter();

inline const QString kMiraxFilter = QStringLiteral("Pliki programu Mirax (*.mrx)");
inline const QString kCsvFilter = QStringLiteral("Pliki wymiany danych (*.csv)");

}  // namespace mirax::ui
