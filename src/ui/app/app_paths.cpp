// Resolution of the program's file paths for portable and installed use.
#include "ui/app/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace mirax::ui {

namespace {

QString DataFile(const QString& program_dir, const QStringList& data_dirs, const QString& name) {
    QString beside = QDir(program_dir).filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    for (const QString& dir : data_dirs) {
        QString candidate = QDir(dir).filePath(name);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return beside;
}

}  // namespace

AppPaths ResolveAppPaths(const QString& program_dir, const QString& config_dir,
                         const QStringList& data_dirs) {
    AppPaths paths;
    QString beside_ini = QDir(program_dir).filePath("mirax.ini");
    QFileInfo folder(program_dir);
    // An installed program (root may write to /usr/bin) keeps no settings among the programs.
    const bool installed = QFileInfo(QDir(program_dir).filePath("../share/mirax")).isDir();
    if (QFileInfo::exists(beside_ini) || (folder.isDir() && folder.isWritable() && !installed)) {
        paths.ini = beside_ini;
    } else {
        paths.ini = QDir(config_dir).filePath("mirax.ini");
    }
    paths.help = DataFile(program_dir, data_dirs, "mirax.pdf");
    paths.constants = DataFile(program_dir, data_dirs, "const.txt");
    return paths;
}

QStringList DataFolders(const QString& program_dir) {
    return {QDir::cleanPath(QDir(program_dir).filePath("../share/mirax"))};
}

AppPaths DefaultAppPaths() {
    QString config_dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config_dir);
    const QString program_dir = QCoreApplication::applicationDirPath();
    AppPaths paths = ResolveAppPaths(program_dir, config_dir, DataFolders(program_dir));
    const QString data_dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!data_dir.isEmpty())
        paths.recovery = QDir(data_dir).filePath("recovery");
    return paths;
}

}  // namespace mirax::ui
