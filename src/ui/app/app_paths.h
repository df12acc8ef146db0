// Where the program finds its settings file, help document and constants table.
#pragma once

#include <QString>
#include <QStringList>

namespace mirax::ui {

struct AppPaths {
    QString ini;        // mirax.ini
    QString help;       // mirax.pdf
    QString constants;  // const.txt
    // The per-user folder of the crash-recovery copies; "" takes none.
    QString recovery;
};

// Portable use first: a file beside the program is used when it exists, and the settings file
// is also kept there while that folder is writable and is not an installation's (one with
// ../share/mirax beside it). Otherwise the settings live in
// `config_dir` and the help document and constants table come from the first of `data_dirs`
// that holds them (the last candidate beside the program is kept when none does, so that a
// missing file is reported with a path the user can act on).
AppPaths ResolveAppPaths(const QString& program_dir, const QString& config_dir,
                         const QStringList& data_dirs);

// Where an installed program keeps its data: <program_dir>/../share/mirax, wherever its prefix
// was moved. No path is compiled in; the build puts the data beside the built program.
QStringList DataFolders(const QString& program_dir);

// The same for this program: its own folder, QStandardPaths::AppConfigLocation and
// DataFolders of its own folder; the recovery copies in "recovery" of the user's data folder
// (QStandardPaths::AppDataLocation), wherever the settings are kept.
AppPaths DefaultAppPaths();

}  // namespace mirax::ui
