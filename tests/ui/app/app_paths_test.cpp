// Where the settings file, help document and constants table are looked for.
#include "app/app_paths.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace mirax::ui {
namespace {

void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

class AppPathsTest : public ::testing::Test {
  protected:
    AppPathsTest() {
        QDir root(dir.path());
        root.mkdir("program");
        root.mkdir("config");
        root.mkdir("data");
    }
    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
};

TEST_F(AppPathsTest, FilesBesideTheProgramWin) {
    Touch(Path("program/mirax.pdf"));
    Touch(Path("program/const.txt"));
    Touch(Path("data/const.txt"));
    AppPaths paths = ResolveAppPaths(Path("program"), Path("config"), {Path("data")});
    EXPECT_EQ(paths.ini, Path("program/mirax.ini"));  // the folder is writable
    EXPECT_EQ(paths.help, Path("program/mirax.pdf"));
    EXPECT_EQ(paths.constants, Path("program/const.txt"));
}

TEST_F(AppPathsTest, InstalledDataFolderServesWhatIsNotBesideTheProgram) {
    Touch(Path("data/mirax.pdf"));
    Touch(Path("data/const.txt"));
    AppPaths paths = ResolveAppPaths(Path("program"), Path("config"), {Path("none"), Path("data")});
    EXPECT_EQ(paths.help, Path("data/mirax.pdf"));
    EXPECT_EQ(paths.constants, Path("data/const.txt"));
}

TEST_F(AppPathsTest, AMissingDataFileIsNamedBesideTheProgram) {
    AppPaths paths = ResolveAppPaths(Path("program"), Path("config"), {Path("data")});
    EXPECT_EQ(paths.constants, Path("program/const.txt"));
}

TEST_F(AppPathsTest, ReadOnlyProgramFolderKeepsSettingsInTheUserFolder) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    QFile::setPermissions(Path("program"), QFile::ReadOwner | QFile::ExeOwner);
    AppPaths paths = ResolveAppPaths(Path("program"), Path("config"), {});
    QFile::setPermissions(Path("program"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(paths.ini, Path("config/mirax.ini"));
}

TEST_F(AppPathsTest, ASettingsFileBesideTheProgramIsUsedEvenInAReadOnlyFolder) {
    Touch(Path("program/mirax.ini"));
    QFile::setPermissions(Path("program"), QFile::ReadOwner | QFile::ExeOwner);
    AppPaths paths = ResolveAppPaths(Path("program"), Path("config"), {});
    QFile::setPermissions(Path("program"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(paths.ini, Path("program/mirax.ini"));
}

}  // namespace
}  // namespace mirax::ui
