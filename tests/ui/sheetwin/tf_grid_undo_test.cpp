// The sheet window's "&Cofnij" and "&Ponów": the menu, the keys, the grids and the changed mark.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/sheet/sorting.h"
#include "support/main_window_test.h"
#include "ui/app/tf_main.h"
#include "ui/dialogs/tf_getname.h"
#include "ui/sheetwin/sheet_grid_view.h"
#include "ui/sheetwin/tf_grid.h"

namespace mirax::ui {
namespace {

class TfGridUndoTest : public testing::MainWindowTest {
  protected:
    QMenu* EditMenu() {
        for (QMenu* menu : grid->MergedMenus()) {
            if (menu->title() == "&Edycja")
                return menu;
        }
        return nullptr;
    }
    // The item of `text`, whatever step it names ("&Cofnij: sortowanie").
    QAction* Item(const QString& text) {
        for (QAction* action : EditMenu()->actions()) {
            if (action->text() == text || action->text().startsWith(text + ": "))
                return action;
        }
        return nullptr;
    }
    QStringList Column(int c, int rows) {
        QStringList texts;
        for (int r = 0; r < rows; ++r)
            texts << Shown(c, r);
        return texts;
    }
};

TEST_F(TfGridUndoTest, EditMenuStartsWithUndoAndRedoEnabledByTheHistory) {
    QList<QAction*> items = EditMenu()->actions();
    ASSERT_GE(items.size(), 6);
    EXPECT_EQ(items[0]->text(), "&Cofnij");
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(items[1]->text(), "&Ponów");
    EXPECT_EQ(items[1]->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3]->text(), "&Wklej");
    EXPECT_EQ(items[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_TRUE(items[4]->isSeparator());
    EXPECT_EQ(items[5]->text(), "&Sortowanie kolumn...");
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());

    Type(1, 0, "1.5");
    EXPECT_TRUE(items[0]->isEnabled());
    EXPECT_EQ(items[0]->text(), "&Cofnij: wpisanie");  // the items name their step
    items[0]->trigger();
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_EQ(items[0]->text(), "&Cofnij");
    EXPECT_TRUE(items[1]->isEnabled());
    EXPECT_EQ(items[1]->text(), "&Ponów: wpisanie");
    grid->DeleteRow(0);
    EXPECT_EQ(items[0]->text(), "&Cofnij: usunięcie wiersza");
    EXPECT_EQ(items[1]->text(), "&Ponów");
}

TEST_F(TfGridUndoTest, TypingIsTakenBackAndTheChangedMarkFollows) {
    EXPECT_FALSE(grid->Modified());
    Type(1, 0, "3.14159");
    Type(1, 1, "2");
    EXPECT_EQ(Shown(1, 0), "3.14");
    EXPECT_TRUE(grid->Modified());

    Item("&Cofnij")->trigger();
    EXPECT_EQ(Shown(1, 1), "");
    EXPECT_TRUE(grid->Modified());
    Item("&Cofnij")->trigger();
    EXPECT_EQ(Shown(1, 0), "");
    EXPECT_FALSE(grid->Modified());  // back where the window began

    Item("&Ponów")->trigger();
    EXPECT_EQ(Shown(1, 0), "3.14");
    EXPECT_TRUE(grid->Modified());
}

TEST_F(TfGridUndoTest, KeysReachUndoAndRedoFromTheGrid) {
    Type(2, 0, "7");
    grid->sg2->setFocus();
    QApplication::processEvents();
    QTest::keyClick(grid->sg2, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shown(2, 0), "");
    QTest::keyClick(grid->sg2, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Shown(2, 0), "7.00");
    QTest::keyClick(grid->sg2, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(grid->sg2, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Shown(2, 0), "7.00");

    // In the cell's editor the keys take back the typed text, not a step of the sheet.
    const QModelIndex cell = grid->sg2->model()->index(1, 2);
    grid->sg2->setCurrentIndex(cell);
    grid->sg2->edit(cell);
    QApplication::processEvents();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "12");
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "");
    EXPECT_EQ(Shown(2, 0), "7.00");
    EXPECT_EQ(grid->Sheet().History().UndoCount(), 1u);
}

TEST_F(TfGridUndoTest, FormatChangeAndSortComeBackExactlyInTheGrid) {
    for (int r = 0; r < 4; ++r)
        Type(1, r, QString::number(4 - r) + ".26");
    TypeHeader(1, kHeaderFormat, "###.#");
    EXPECT_EQ(Column(1, 4), (QStringList{"4.3", "3.3", "2.3", "1.3"}));
    SortColumns(grid->Sheet(), 1, {});
    EXPECT_EQ(Column(1, 4), (QStringList{"1.3", "2.3", "3.3", "4.3"}));

    Item("&Cofnij")->trigger();
    EXPECT_EQ(Column(1, 4), (QStringList{"4.3", "3.3", "2.3", "1.3"}));
    Item("&Cofnij")->trigger();
    EXPECT_EQ(grid->Sheet().Format(1), "####.##");
    EXPECT_EQ(Column(1, 4), (QStringList{"4.26", "3.26", "2.26", "1.26"}));
    EXPECT_EQ(grid->Sheet().GetValue(1, 0), 4.26);
}

TEST_F(TfGridUndoTest, PopupsAndTheNamingStepAreStepsToo) {
    Type(1, 0, "1");
    Type(1, 1, "2");
    TDataSheet& sheet = grid->Sheet();

    grid->PopupRowMenu(1, QPoint(0, 0));
    grid->mnu_pm_row_deactive->trigger();
    grid->pm_row->hide();
    ASSERT_FALSE(sheet.IsRowActive(1));
    Item("&Cofnij")->trigger();
    EXPECT_TRUE(sheet.IsRowActive(1));

    grid->PopupColumnMenu(1, QPoint(0, 0));
    grid->mnu_pm_col_delcol->trigger();
    grid->pm_col->hide();
    ASSERT_FALSE(sheet.HasData(1));
    Item("&Cofnij")->trigger();
    EXPECT_EQ(Column(1, 2), (QStringList{"1.00", "2.00"}));

    prompter.on_dialog.push_back([](QDialog* dialog) {
        auto* ask = qobject_cast<Tf_getname*>(dialog);
        ask->ed->setText("x");
        ask->btn_ok->click();
    });
    ASSERT_TRUE(grid->NameColumns());
    ASSERT_EQ(sheet.Name(1), "x");
    Item("&Cofnij")->trigger();
    EXPECT_EQ(sheet.Name(1), "");
    EXPECT_EQ(sheet.History().UndoCount(), 2u);  // the two typed values
}

TEST_F(TfGridUndoTest, SavedStateIsUnchangedAgainAndAnOpenedFileHasNoEarlierStep) {
    Type(1, 0, "1");
    grid->Sheet().SetHeader(1, kHeaderName, "t");
    grid->Sheet().History().Clear();  // the name typed outside a command above
    Type(1, 1, "2");
    const QString path = dir.filePath("pomiar.mrx");
    prompter.file_names.push_back(path);
    ASSERT_TRUE(grid->Save());
    EXPECT_FALSE(grid->Modified());
    Item("&Cofnij")->trigger();
    EXPECT_TRUE(grid->Modified());
    Item("&Ponów")->trigger();
    EXPECT_FALSE(grid->Modified());

    Tf_grid* opened = main->NewSheet();
    prompter.file_names.push_back(path);
    opened->Open();
    EXPECT_EQ(opened->Sheet().GetText(1, 1), "2.00");
    EXPECT_FALSE(opened->Sheet().History().CanUndo());
    EXPECT_FALSE(opened->Modified());
}

TEST_F(TfGridUndoTest, AnImportIntoTheSheetIsOneStep) {
    const QString path = dir.filePath("pomiar.vlt");
    ASSERT_TRUE(QFile::copy(QString(MIRAX_TEST_DATA) + "/lab/voltaro_three_columns.vlt", path));
    prompter.file_names.push_back(path);
    grid->Open();
    ASSERT_TRUE(grid->Sheet().HasData(1));
    EXPECT_FALSE(grid->Modified());
    EXPECT_EQ(grid->Sheet().History().UndoCount(), 1u);
    Item("&Cofnij")->trigger();
    EXPECT_FALSE(grid->Sheet().HasData(1));
    EXPECT_TRUE(grid->Modified());
}

}  // namespace
}  // namespace mirax::ui
