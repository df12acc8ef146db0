// SheetGridView: a grid of the sheet window (sg1 or sg2) with the window's keyboard rules.
#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

namespace mirax::ui {

// Ends an edit on Enter and tells the view, so that the cursor can move down.
class SheetCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The edit now starting was started by typing into the cell (not F2 or a double click):
    // the arrows then end it and move, as in a spreadsheet.
    void SetTypedEdit(bool typed) { typed_edit_ = typed; }

  signals:
    void EnterPressed();
    // An arrow ended a typed edit: the cursor should move that way.
    void ArrowPressed(int key);

  protected:
    // F2 in a typed edit turns it into an in-cell edit instead of reaching the window's shortcut.
    bool eventFilter(QObject* editor, QEvent* event) override;

  private:
    bool typed_edit_ = false;
};

class SheetGridView : public QTableView {
    Q_OBJECT
  public:
    explicit SheetGridView(QWidget* parent = nullptr);
    using QTableView::edit;

    // Enter moves the cursor one row down (except on the last row).
    void SetEnterMovesDown(bool on) { enter_moves_down_ = on; }
    void MoveDown();
    // No cell is current or selected any more, so typing reaches no cell until one is chosen.
    void ForgetCurrentCell();

  signals:
    // Down on the last row, Up on the first row: the focus should go to the other grid.
    void LeftBelow(int column);
    void LeftAbove(int column);
    // Delete outside an edit: the selected cells are to be emptied.
    void DeletePressed();
    // The current cell changed (the cell to be edited next).
    void CellSelected(int column, int row);

  protected:
    // F2 on a cell that can be edited edits it in place; elsewhere it stays the window's shortcut.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A click on a cell that cannot be chosen (a derived one) leaves no cell chosen.
    void mousePressEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // Tab after the grid's last cell goes back to its first cell.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

  private:
    bool CurrentCellEditable() const;

    bool enter_moves_down_ = false;
};

}  // namespace mirax::ui
