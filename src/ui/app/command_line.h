// The data files named on the program's command line.
#pragma once

#include <QString>
#include <QStringList>

namespace mirax::ui {

// Each argument as an absolute path, relative ones taken from `working_dir`. A path written
// with backslashes (as on Windows) is read with slashes when it does not exist as written.
QStringList FilesFromArguments(const QStringList& arguments, const QString& working_dir);

}  // namespace mirax::ui
