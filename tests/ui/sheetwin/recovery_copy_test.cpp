// Crash recovery in the program: when a sheet's copy is written and dropped, and the sheets a
// killed run left offered at the next start.
#include "ui/sheetwin/recovery_copy.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#include "core/io/recovery_store.h"
#include "core/sheet/editing.h"
#include "support/shell_test_prompter.h"
#include "ui/app/tf_main.h"
#include "ui/dialogs/tf_recover.h"
#include "ui/sheetwin/tf_grid.h"

namespace mirax::ui {
namespace {

using testing::ShellTestPrompter;
namespace fs = std::filesystem;

class RecoveryCopyTest : public ::testing::Test {
  protected:
    RecoveryCopyTest() {
        paths.ini = dir.filePath("mirax.ini");
        paths.recovery = dir.filePath("recovery");
    }

    // A program started with the settings `ini` (none when empty).
    std::unique_ptr<Tf_main> Start(const QByteArray& ini = "") {
        if (!ini.isEmpty()) {
            QFile file(paths.ini);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(ini);
        }
        auto main = std::make_unique<Tf_main>(paths, QStringList());
        main->show();
        QApplication::processEvents();
        return main;
    }
    static Tf_grid* Sheet(Tf_main& main) { return qobject_cast<Tf_grid*>(main.ActiveChild()); }
    static void Type(Tf_grid& grid, int c, int r, const char* text) {
        EndDataEdit(grid.Sheet(), c, r, text);
        QApplication::processEvents();
    }
    // What a killed run leaves: its folder as it was, with nobody holding its lock.
    void LeaveAsKilled(const std::string& copy) {
        const fs::path run = fs::path(copy).parent_path();
        fs::copy(run, fs::path(paths.recovery.toStdString()) / "killed",
                 fs::copy_options::recursive);
    }

    ShellTestPrompter prompter;
    QTemporaryDir dir;
    AppPaths paths;
};

TEST_F(RecoveryCopyTest, AChangedSheetIsCopiedAfterTheIntervalAndDroppedWhenNoLongerChanged) {
    std::unique_ptr<Tf_main> main = Start("[grid]\r\nrecovery_seconds=1\r\n");
    Tf_grid& grid = *Sheet(*main);
    ASSERT_NE(grid.Recovery(), nullptr);
    Type(grid, 1, 0, "2.5");
    EXPECT_EQ(grid.Recovery()->CopyPath(), "");  // not at once: a second after the change
    const QDeadlineTimer deadline(10000);
    while (grid.Recovery()->CopyPath().empty() && !deadline.hasExpired())
        QTest::qWait(50);
    const std::string copy = grid.Recovery()->CopyPath();
    ASSERT_NE(copy, "");
    EXPECT_TRUE(fs::exists(copy));

    // Undone back to the state of its file (an empty new sheet): nothing left to recover.
    grid.mnu_undoClick();
    grid.Recovery()->Refresh();
    EXPECT_FALSE(fs::exists(copy));

    Type(grid, 1, 0, "3");
    grid.Recovery()->Refresh();
    ASSERT_TRUE(fs::exists(copy));
    grid.Sheet().SetHeader(1, kHeaderName, "t");  // a save asks names of unnamed columns
    prompter.file_names.push_back(dir.filePath("zapisany.mrx"));
    ASSERT_TRUE(grid.Save());
    EXPECT_FALSE(fs::exists(copy));

    Type(grid, 1, 1, "4");
    grid.Recovery()->Refresh();
    ASSERT_TRUE(fs::exists(copy));
    const std::string run = fs::path(copy).parent_path().string();
    prompter.answers3.push_back(Prompter::Answer::kNo);  // closed without saving
    EXPECT_TRUE(main->close());
    EXPECT_FALSE(fs::exists(copy));
    main.reset();
    EXPECT_FALSE(fs::exists(run));  // the program ended normally
}

TEST_F(RecoveryCopyTest, NoCopiesWhenTheIntervalIsZero) {
    std::unique_ptr<Tf_main> main = Start("[grid]\r\nrecovery_seconds=0\r\n");
    Tf_grid& grid = *Sheet(*main);
    Type(grid, 1, 0, "2.5");
    QTest::qWait(100);
    grid.Recovery()->Changed();
    EXPECT_EQ(grid.Recovery()->CopyPath(), "");
}

TEST_F(RecoveryCopyTest, TheNextStartOffersTheSheetsAndOpensThemAsTheyWere) {
    std::string copy;
    {
        std::unique_ptr<Tf_main> main = Start();
        Tf_grid& grid = *Sheet(*main);
        Type(grid, 1, 0, "1.5");
        Type(grid, 1, 1, "2.5");
        Type(grid, 1, 2, "3.5");
        grid.SwitchRowOff(1);
        grid.SetCaption("Wahadło");
        grid.LoadedFrom("/lab/wahadło.csv", false);
        grid.Recovery()->Refresh();
        copy = grid.Recovery()->CopyPath();
        ASSERT_TRUE(fs::exists(copy));
        LeaveAsKilled(copy);
        prompter.answers3.push_back(Prompter::Answer::kNo);
        main->close();
    }

    // Put off: nothing opens, the copy waits for the next start.
    prompter.on_dialog.push_back([](QDialog* dialog) { dialog->reject(); });
    {
        std::unique_ptr<Tf_main> main = Start();
        ASSERT_EQ(main->Children().size(), 1);
        EXPECT_EQ(main->Children()[0]->windowTitle(), "Dane 1");
    }

    QStringList listed;
    prompter.on_dialog.push_back([&](QDialog* dialog) {
        auto* recover = qobject_cast<Tf_recover*>(dialog);
        ASSERT_NE(recover, nullptr);
        EXPECT_EQ(recover->windowTitle(), "Odzyskiwanie arkuszy");
        for (int i = 0; i < recover->lb_sheets->count(); ++i)
            listed << recover->lb_sheets->item(i)->text();
        recover->btn_open->click();
    });
    std::unique_ptr<Tf_main> main = Start();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed[0].startsWith("Wahadło (kopia z 20")) << listed[0].toStdString();
    EXPECT_TRUE(listed[0].endsWith(") – /lab/wahadło.csv")) << listed[0].toStdString();
    ASSERT_EQ(main->Children().size(), 1);  // the recovered sheet, no empty "Dane 1" beside it
    Tf_grid& grid = *qobject_cast<Tf_grid*>(main->Children()[0]);
    EXPECT_EQ(grid.windowTitle(), "Wahadło");
    EXPECT_TRUE(grid.Modified());
    EXPECT_FALSE(grid.Sheet().History().CanUndo());
    EXPECT_EQ(grid.Sheet().GetContent(1, 2), "3.50");
    EXPECT_FALSE(grid.Sheet().IsRowActive(1));
    EXPECT_TRUE(grid.Sheet().IsRowActive(2));
    EXPECT_EQ(grid.SourcePath(), "/lab/wahadło.csv");
    // Already in this run's own folder, and gone from the killed one's.
    EXPECT_TRUE(fs::exists(grid.Recovery()->CopyPath()));
    EXPECT_FALSE(fs::exists(fs::path(paths.recovery.toStdString()) / "killed"));
}

TEST_F(RecoveryCopyTest, SheetsLeftUncheckedAreRemoved) {
    {
        std::unique_ptr<Tf_main> main = Start();
        Tf_grid& grid = *Sheet(*main);
        Type(grid, 1, 0, "1");
        grid.Recovery()->Refresh();
        LeaveAsKilled(grid.Recovery()->CopyPath());
        prompter.answers3.push_back(Prompter::Answer::kNo);
        main->close();
    }
    prompter.on_dialog.push_back([](QDialog* dialog) {
        auto* recover = qobject_cast<Tf_recover*>(dialog);
        recover->lb_sheets->item(0)->setCheckState(Qt::Unchecked);
        recover->btn_open->click();
    });
    std::unique_ptr<Tf_main> main = Start();
    ASSERT_EQ(main->Children().size(), 1);
    EXPECT_EQ(main->Children()[0]->windowTitle(), "Dane 1");
    EXPECT_FALSE(fs::exists(fs::path(paths.recovery.toStdString()) / "killed"));
    EXPECT_TRUE(prompter.on_dialog.empty());
}

}  // namespace
}  // namespace mirax::ui
