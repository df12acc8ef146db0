// The sheet window's spreadsheet habits: Ctrl+V of a block of cells and Delete of a selection.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "core/sheet/undo_history.h"
#include "support/main_window_test.h"
#include "ui/app/tf_main.h"
#include "ui/dialogs/tf_comment.h"
#include "ui/sheetwin/sheet_grid_view.h"
#include "ui/sheetwin/tf_grid.h"

namespace mirax::ui {
namespace {

class TfGridCellsTest : public testing::MainWindowTest {
  protected:
    TfGridCellsTest() {
        grid->sg2->setFocus();
        QApplication::processEvents();
    }

    // A click on cell (c, r): it alone is chosen and selected.
    void Choose(int c, int r) {
        grid->sg2->selectionModel()->setCurrentIndex(grid->sg2->model()->index(r, c),
                                                     QItemSelectionModel::ClearAndSelect);
    }
};

TEST_F(TfGridCellsTest, CtrlVPastesACalcBlockWithDecimalCommasAsOneStep) {
    Choose(2, 1);
    QApplication::clipboard()->setText("1,25\t-2,5\r\n3,75\t4\r\n");
    QTest::keyClick(grid->sg2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown(2, 1), "1.25");
    EXPECT_EQ(Shown(3, 1), "-2.50");
    EXPECT_EQ(Shown(2, 2), "3.75");
    EXPECT_EQ(Shown(3, 2), "4.00");
    EXPECT_TRUE(prompter.boxes.empty());
    QTest::keyClick(grid->sg2, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shown(2, 1), "");
    EXPECT_EQ(Shown(3, 2), "");
}

TEST_F(TfGridCellsTest, ARefusedPasteSaysWhichCellAndPastesNothing) {
    Choose(1, 0);
    QApplication::clipboard()->setText("1\t2\n3\tcztery\n");
    QTest::keyClick(grid->sg2, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_TRUE(prompter.boxes[0].text.contains("\"cztery\" dla komórki w wierszu 2"))
        << prompter.boxes[0].text.toStdString();
    EXPECT_EQ(Shown(1, 0), "");
    EXPECT_EQ(Shown(2, 0), "");
}

TEST_F(TfGridCellsTest, DeleteEmptiesTheSelectedBlockAsOneStep) {
    for (int r = 0; r < 4; ++r) {
        Type(1, r, QString::number(r + 1));
        Type(2, r, QString::number(r + 5));
    }
    Choose(1, 2);
    grid->sg2->selectionModel()->select(
        QItemSelection(grid->sg2->model()->index(2, 1), grid->sg2->model()->index(3, 2)),
        QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(grid->sg2, Qt::Key_Delete);
    EXPECT_EQ(Shown(1, 1), "2.00");
    EXPECT_EQ(Shown(1, 2), "");
    EXPECT_EQ(Shown(2, 3), "");
    EXPECT_TRUE(grid->Sheet().IsRowActive(2));  // the data's end, not a hole
    QTest::keyClick(grid->sg2, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shown(1, 2), "3.00");
    EXPECT_EQ(Shown(2, 3), "8.00");
}

TEST_F(TfGridCellsTest, CtrlCOfASelectedBlockCopiesItsShownTextsInTheChosenSeparator) {
    Type(1, 0, "1.5");
    Type(2, 0, "2.25");
    Type(1, 1, "3");
    auto select_block = [this] {
        Choose(1, 0);
        grid->sg2->selectionModel()->select(
            QItemSelection(grid->sg2->model()->index(0, 1), grid->sg2->model()->index(1, 2)),
            QItemSelectionModel::ClearAndSelect);
    };
    select_block();
    QTest::keyClick(grid->sg2, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1.50\t2.25\n3.00\t\n");

    TConfig settings = grid->Settings();
    settings.copy_comma = true;
    grid->ApplyConfig(settings);
    select_block();
    QTest::keyClick(grid->sg2, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, "1,50\t2,25\n3,00\t\n");

    // What was copied pastes back elsewhere, commas and the empty cell included.
    Choose(3, 2);
    QTest::keyClick(grid->sg2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown(3, 2), "1.50");
    EXPECT_EQ(Shown(4, 3), "");
    EXPECT_EQ(Shown(3, 3), "3.00");

    // One chosen cell is no block: the whole sheet is copied, names and units first.
    Choose(1, 0);
    QTest::keyClick(grid->sg2, Qt::Key_C, Qt::ControlModifier);
    EXPECT_GT(QApplication::clipboard()->text().count(QChar(10)), 3)
        << QApplication::clipboard()->text().toStdString();
}

TEST_F(TfGridCellsTest, ArrowsEndATypedEditAndMoveButMoveTheCaretInACellEdit) {
    auto editing = [this](int c, int r) {
        return grid->sg2->indexWidget(grid->sg2->model()->index(r, c)) != nullptr;
    };
    Choose(1, 0);
    QTest::keyClick(grid->sg2, Qt::Key_5);
    ASSERT_TRUE(editing(1, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_FALSE(editing(1, 0));
    EXPECT_EQ(Shown(1, 0), "5.00");
    EXPECT_EQ(grid->sg2->currentIndex(), grid->sg2->model()->index(0, 2));
    QTest::keyClick(grid->sg2, Qt::Key_7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(Shown(2, 0), "7.00");
    EXPECT_EQ(grid->sg2->currentIndex(), grid->sg2->model()->index(1, 2));

    // Editing inside the cell (a double click, F2): the arrows stay in the text.
    grid->sg2->edit(grid->sg2->model()->index(0, 1));
    ASSERT_TRUE(editing(1, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_TRUE(editing(1, 0));
}

TEST_F(TfGridCellsTest, F2EditsAnEditableCellInPlaceAndElseDescribesTheSheet) {
    Type(1, 0, "12.5");
    Choose(1, 0);
    QTest::keyClick(grid->sg2, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "12.50");
    // The arrows move the caret: the digit goes in the middle of the number.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_3);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Shown(1, 0), "132.50");
    QTest::keyClick(grid->sg2, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shown(1, 0), "12.50");

    // F2 while typing into a cell turns the typing into an in-cell edit.
    Choose(2, 0);
    QTest::keyClick(grid->sg2, Qt::Key_4);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_2);
    QTest::keyClick(editor, Qt::Key_F2);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Period);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Shown(2, 0), "4.20");

    // A header cell is edited in place too.
    const QModelIndex name = grid->sg1->model()->index(kHeaderName, 1);
    grid->sg1->model()->setData(name, "xy", Qt::EditRole);
    grid->sg1->setFocus();
    grid->sg1->setCurrentIndex(name);
    QTest::keyClick(grid->sg1, Qt::Key_F2);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Z);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->Sheet().Name(1), "xzy");

    // No cell to edit, whether one made derived under the cursor or none at all: F2 describes
    // the sheet.
    grid->sg2->setFocus();
    Choose(3, 0);
    grid->Sheet().SetRecord(3, {1});
    QStringList asked;
    auto describe = [&](QDialog* dialog) {
        if (qobject_cast<Tf_comment*>(dialog))
            asked << dialog->windowTitle();
    };
    prompter.on_dialog.push_back(describe);
    QTest::keyClick(grid->sg2, Qt::Key_F2);
    // The closed dialog leaves no window active offscreen, where a desktop would return it.
    main->activateWindow();
    grid->sg2->setFocus();
    QApplication::processEvents();
    grid->sg2->ForgetCurrentCell();
    prompter.on_dialog.push_back(describe);
    QTest::keyClick(grid->sg2, Qt::Key_F2);
    EXPECT_EQ(asked, QStringList({"Opis danych", "Opis danych"}));
    EXPECT_EQ(grid->sg2->indexWidget(grid->sg2->model()->index(0, 3)), nullptr);
}

}  // namespace
}  // namespace mirax::ui
