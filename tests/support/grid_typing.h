// Typing into a sheet window's grids as a user types a cell in place, and reading them back.
#pragma once

#include <QAbstractItemModel>
#include <QString>

#include "ui/sheetwin/sheet_grid_view.h"
#include "ui/sheetwin/tf_grid.h"

namespace mirax::ui::testing {

// Cell (c, r) of the data grid sg2; row `row` of column c in the header grid sg1.
inline void TypeCell(Tf_grid& window, int c, int r, const QString& text) {
    QAbstractItemModel* model = window.sg2->model();
    model->setData(model->index(r, c), text, Qt::EditRole);
}
inline void TypeHeaderCell(Tf_grid& window, int c, int row, const QString& text) {
    QAbstractItemModel* model = window.sg1->model();
    model->setData(model->index(row, c), text, Qt::EditRole);
}

// The text cell (c, r) of the data grid shows now.
inline QString ShownCell(Tf_grid& window, int c, int r) {
    QAbstractItemModel* model = window.sg2->model();
    return model->data(model->index(r, c), Qt::DisplayRole).toString();
}

}  // namespace mirax::ui::testing
