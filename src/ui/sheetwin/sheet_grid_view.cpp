// SheetGridView: Enter, F2, Up and Down at the grid's edges.
#include "ui/sheetwin/sheet_grid_view.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace mirax::ui {

namespace {

bool IsPlainF2(const QKeyEvent* key) {
    return key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier;
}

}  // namespace

bool SheetCellDelegate::eventFilter(QObject* editor, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsPlainF2(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsPlainF2(key)) {
            typed_edit_ = false;
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            auto* widget = qobject_cast<QWidget*>(editor);
            emit commitData(widget);
            emit closeEditor(widget, QAbstractItemDelegate::NoHint);
            emit EnterPressed();
            return true;
        }
        const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                           key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
        if (arrow && typed_edit_ && key->modifiers() == Qt::NoModifier) {
            auto* widget = qobject_cast<QWidget*>(editor);
            emit commitData(widget);
            emit closeEditor(widget, QAbstractItemDelegate::NoHint);
            emit ArrowPressed(key->key());
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

SheetGridView::SheetGridView(QWidget* parent) : QTableView(parent) {
    auto* delegate = new SheetCellDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &SheetCellDelegate::EnterPressed, this, [this] {
        if (enter_moves_down_)
            MoveDown();
    });
    connect(delegate, &SheetCellDelegate::ArrowPressed, this, [this](int key) {
        // The grid's own handling of the arrow: edges, fetching more rows, other grid.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        keyPressEvent(&press);
    });
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setTabKeyNavigation(true);
    setWordWrap(false);
    horizontalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(10);
    verticalHeader()->setDefaultSectionSize(18);
    horizontalHeader()->setMinimumSectionSize(10);
    horizontalHeader()->setDefaultSectionSize(60);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void SheetGridView::MoveDown() {
    QModelIndex current = currentIndex();
    if (!current.isValid() || !model())
        return;
    if (current.row() + 1 >= model()->rowCount() && model()->canFetchMore(QModelIndex()))
        model()->fetchMore(QModelIndex());
    if (current.row() + 1 >= model()->rowCount())
        return;
    setCurrentIndex(model()->index(current.row() + 1, current.column()));
}

void SheetGridView::ForgetCurrentCell() {
    if (QItemSelectionModel* selection = selectionModel()) {
        selection->clearSelection();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

void SheetGridView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && !(index.flags() & Qt::ItemIsSelectable)) {
        ForgetCurrentCell();
    }
    QTableView::mousePressEvent(event);
}

bool SheetGridView::CurrentCellEditable() const {
    const QModelIndex current = currentIndex();
    return current.isValid() && (current.flags() & Qt::ItemIsEditable);
}

bool SheetGridView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsPlainF2(static_cast<QKeyEvent*>(event)) &&
        state() != EditingState && CurrentCellEditable()) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void SheetGridView::keyPressEvent(QKeyEvent* event) {
    if (IsPlainF2(event) && state() != EditingState && CurrentCellEditable()) {
        // QAbstractItemView edits on F2 only on some platforms; here it always does.
        if (!edit(currentIndex(), EditKeyPressed, event))
            event->ignore();
        return;
    }
    QModelIndex current = currentIndex();
    if (current.isValid() && model() && event->modifiers() == Qt::NoModifier) {
        // The cursor moves on past the last row shown of a sheet that has more.
        if (event->key() == Qt::Key_Down && current.row() == model()->rowCount() - 1 &&
            model()->canFetchMore(QModelIndex())) {
            model()->fetchMore(QModelIndex());
        }
        if (event->key() == Qt::Key_Down && current.row() == model()->rowCount() - 1) {
            emit LeftBelow(current.column());
            return;
        }
        if (event->key() == Qt::Key_Up && current.row() == 0) {
            emit LeftAbove(current.column());
            return;
        }
        if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
            emit DeletePressed();
            return;
        }
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            state() != QAbstractItemView::EditingState && enter_moves_down_) {
            MoveDown();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

QModelIndex SheetGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    QModelIndex next = QTableView::moveCursor(action, modifiers);
    QModelIndex current = currentIndex();
    if (action != MoveNext || !model() || !current.isValid() ||
        current.row() != model()->rowCount() - 1 ||
        current.column() != model()->columnCount() - 1) {
        return next;
    }
    // A cell's flags depend on its column (and the fixed header row), so the first
    // selectable cell, if any, lies in the first two rows.
    for (int r = 0; r < std::min(model()->rowCount(), 2); ++r) {
        for (int c = 0; c < model()->columnCount(); ++c) {
            QModelIndex first = model()->index(r, c);
            if (!isColumnHidden(c) && (model()->flags(first) & Qt::ItemIsSelectable))
                return first;
        }
    }
    return next;
}

bool SheetGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (auto* delegate = qobject_cast<SheetCellDelegate*>(itemDelegate()))
        delegate->SetTypedEdit(trigger == AnyKeyPressed);
    return QTableView::edit(index, trigger, event);
}

void SheetGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        emit CellSelected(current.column(), current.row());
}

}  // namespace mirax::ui
