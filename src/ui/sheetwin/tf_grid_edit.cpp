// Tf_grid: edits of both grids and the row commands handed to the core, the popups, repainting.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPalette>
#include <QTimer>
#include <algorithm>

#include "core/io/pasted_block.h"
#include "core/sheet/editing.h"
#include "core/sheet/undo_history.h"
#include "draw/qt_text.h"
#include "ui/app/colours.h"
#include "ui/app/error_display.h"
#include "ui/app/prompter.h"
#include "ui/sheetwin/header_table_model.h"
#include "ui/sheetwin/recovery_copy.h"
#include "ui/sheetwin/sheet_grid_view.h"
#include "ui/sheetwin/sheet_table_model.h"
#include "ui/sheetwin/tf_grid.h"

namespace mirax::ui {

namespace {

// The grid's selected-cell colour: the edit colour while a cell is being edited.
void SetHighlight(QWidget* grid, const QColor& colour) {
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Highlight, colour);
    grid->setPalette(palette);
}

}  // namespace

void Tf_grid::sg1SelectCell(int c, int r) {
    header_model_->SetMarkedCell(c, r);
    SetHighlight(sg1, ColourFromSetting(settings_.cl_selected_cell));
    data_model_->SetMarkedCell(-1, -1);
    SetHighlight(sg2, ColourFromSetting(settings_.cl_active));
}

void Tf_grid::sg2SelectCell(int c, int r) {
    // Derived columns carry no item flags, so the grid never makes their cells current.
    if (!DataCellEditable(*sheet_, c, r))
        return;
    data_model_->SetMarkedCell(c, r);
    SetHighlight(sg2, ColourFromSetting(settings_.cl_selected_cell));
    header_model_->SetMarkedCell(-1, -1);
    SetHighlight(sg1, ColourFromSetting(settings_.cl_sg1));
}

void Tf_grid::sg1AfterEdit(int c, int r, const std::string& text) {
    if (!HeaderCellEditable(*sheet_, c, r))
        return;
    header_model_->SetMarkedCell(-1, -1);
    SetHighlight(sg1, ColourFromSetting(settings_.cl_sg1));
    switch (EndHeaderEdit(*sheet_, c, r, text, settings_.format)) {
        case HeaderEdit::kUnchanged:
            break;
        case HeaderEdit::kChanged:
            FitColumnWidth(c);
            break;
        case HeaderEdit::kFormatChanged:
            // The derived columns' texts changed with it.
            for (int column = 1; column < sheet_->ColCount(); ++column)
                FitColumnWidth(column);
            break;
    }
}

void Tf_grid::sg2AfterEdit(int c, int r, const std::string& text) {
    if (!DataCellEditable(*sheet_, c, r))
        return;
    data_model_->SetMarkedCell(-1, -1);
    SetHighlight(sg2, ColourFromSetting(sheet_->IsRowActive(r) ? settings_.cl_active
                                                               : settings_.cl_deactive));
    EndDataEdit(*sheet_, c, r, text);
}

void Tf_grid::SwitchRowOff(int r) {
    SheetCommand command(*sheet_, "wyłączenie wiersza");
    sheet_->SetRowActive(r, false);
}

bool Tf_grid::Modified() const {
    // The sheet's history knows whether its cells are those of the file; the caption and
    // the description are the window's.
    return modified_ || !sheet_->History().AtSaved();
}

void Tf_grid::mnu_undoClick() {
    sheet_->History().Undo();
}

void Tf_grid::mnu_redoClick() {
    sheet_->History().Redo();
}

void Tf_grid::HistoryChanged() {
    // As in a spreadsheet, the items say what they would take back or do again.
    const UndoHistory& history = sheet_->History();
    auto caption = [](const char* item, const std::string& step) {
        return step.empty() ? QString(item) : QString(item) + ": " + ToQt(step);
    };
    mnu_undo->setText(caption("&Cofnij", history.UndoName()));
    mnu_undo->setEnabled(history.CanUndo());
    mnu_redo->setText(caption("&Ponów", history.RedoName()));
    mnu_redo->setEnabled(history.CanRedo());
}

void Tf_grid::mnu_pasteClick() {
    const QModelIndex current = sg2->currentIndex();
    const std::string text = FromQt(QApplication::clipboard()->text());
    const std::string refusal = current.isValid()
                                    ? PasteBlock(*this, current.column(), current.row(), text)
                                    : PasteBlock(*this, 0, 0, text);
    if (!refusal.empty())
        Prompter::Current().Message(this, "Uwaga!", ToQt(refusal));
}

void Tf_grid::ClearSelectedCells() {
    QItemSelectionModel* selection = sg2->selectionModel();
    if (!selection)
        return;
    QItemSelection ranges = selection->selection();
    if (ranges.isEmpty() && sg2->currentIndex().isValid())
        ranges.select(sg2->currentIndex(), sg2->currentIndex());
    SheetCommand command(*sheet_);
    for (const QItemSelectionRange& range : ranges)
        ClearCellBlock(*sheet_, range.left(), range.top(), range.right(), range.bottom());
}

void Tf_grid::SwitchRowOn(int r) {
    // A refused switch says why and shows the user the cell to fill first.
    if (std::optional<int> column = mirax::SwitchRowOn(*sheet_, r)) {
        sg2->setFocus();
        sg2->setCurrentIndex(data_model_->index(r, *column));
        Prompter::Current().Message(
            this, "Uwaga!", QString::fromStdString(RowSwitchRefusedText(*sheet_, r, *column)));
    }
}

void Tf_grid::DeleteRow(int r) {
    mirax::DeleteRow(*sheet_, r);
}

void Tf_grid::BuildPopups() {
    pm_col = new QMenu(this);
    mnu_pm_col_delcol = pm_col->addAction("&Wyczyść kolumnę");
    pm_col->addSeparator();
    AddMorphItems(pm_col, MorphPlace::kPopup);
    mnu_pm_col_uncert = pm_col->addAction("&Niepewność zmiennej...");
    pm_col->addSeparator();
    mnu_pm_col_hist = pm_col->addAction("&Analiza statystyczna zmiennej");
    connect(mnu_pm_col_delcol, &QAction::triggered, this,
            Guarded(this, [this] { ClearColumnCommand(popup_column_); }));
    connect(mnu_pm_col_uncert, &QAction::triggered, this,
            Guarded(this, [this] { UncertaintyOfColumn(popup_column_); }));
    connect(mnu_pm_col_hist, &QAction::triggered, this,
            Guarded(this, [this] { HistogramOfColumn(popup_column_); }));

    pm_row = new QMenu(this);
    mnu_pm_row_delrow = pm_row->addAction("&Usuń wiersz");
    mnu_pm_row_active = pm_row->addAction("&Włącz wiersz");
    mnu_pm_row_deactive = pm_row->addAction("W&yłącz wiersz");
    connect(mnu_pm_row_delrow, &QAction::triggered, this,
            Guarded(this, [this] { DeleteRow(popup_row_); }));
    connect(mnu_pm_row_active, &QAction::triggered, this,
            Guarded(this, [this] { SwitchRowOn(popup_row_); }));
    connect(mnu_pm_row_deactive, &QAction::triggered, this,
            Guarded(this, [this] { SwitchRowOff(popup_row_); }));

    pm_cell = new QMenu(this);
    mnu_pm_cell_delcol = pm_cell->addAction("Wyczyść &kolumnę");
    mnu_pm_cell_delrow = pm_cell->addAction("&Usuń wiersz");
    pm_cell->addSeparator();
    mnu_pm_cell_active = pm_cell->addAction("&Włącz wiersz");
    mnu_pm_cell_deactive = pm_cell->addAction("W&yłącz wiersz");
    pm_cell->addSeparator();
    AddMorphItems(pm_cell, MorphPlace::kPopup);
    mnu_pm_cell_uncert = pm_cell->addAction("&Niepewność zmiennej...");
    pm_cell->addSeparator();
    mnu_pm_cell_hist = pm_cell->addAction("&Analiza statystyczna zmiennej");
    connect(mnu_pm_cell_delcol, &QAction::triggered, this,
            Guarded(this, [this] { ClearColumnCommand(popup_column_); }));
    connect(mnu_pm_cell_delrow, &QAction::triggered, this,
            Guarded(this, [this] { DeleteRow(popup_row_); }));
    connect(mnu_pm_cell_active, &QAction::triggered, this,
            Guarded(this, [this] { SwitchRowOn(popup_row_); }));
    connect(mnu_pm_cell_deactive, &QAction::triggered, this,
            Guarded(this, [this] { SwitchRowOff(popup_row_); }));
    connect(mnu_pm_cell_uncert, &QAction::triggered, this,
            Guarded(this, [this] { UncertaintyOfColumn(popup_column_); }));
    connect(mnu_pm_cell_hist, &QAction::triggered, this,
            Guarded(this, [this] { HistogramOfColumn(popup_column_); }));

    sg1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sg1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QModelIndex index = sg1->indexAt(at);
        if (index.isValid() && index.row() == kHeaderTitle && index.column() >= 1) {
            PopupColumnMenu(index.column(), sg1->viewport()->mapToGlobal(at));
        }
    });
    sg2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sg2, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QModelIndex index = sg2->indexAt(at);
        if (!index.isValid())
            return;
        // The popup acts on the cell under the mouse; a derived cell cannot become current,
        // and the cell that was current is no longer the chosen one.
        if (index.flags() & Qt::ItemIsSelectable) {
            if (index != sg2->currentIndex())
                sg2->setCurrentIndex(index);
        } else {
            sg2->ForgetCurrentCell();
        }
        PopupCellMenu(index.column(), index.row(), sg2->viewport()->mapToGlobal(at));
    });
    QHeaderView* rows = sg2->verticalHeader();
    rows->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rows, &QWidget::customContextMenuRequested, this, [this, rows](const QPoint& at) {
        int r = rows->logicalIndexAt(at);
        if (r >= 0)
            PopupRowMenu(r, rows->mapToGlobal(at));
    });
}

void Tf_grid::PopupColumnMenu(int c, const QPoint& global) {
    popup_column_ = c;
    pm_col->popup(global);
}

void Tf_grid::PopupRowMenu(int r, const QPoint& global) {
    popup_row_ = r;
    bool on = sheet_->IsRowActive(r);
    mnu_pm_row_active->setEnabled(!on);
    mnu_pm_row_deactive->setEnabled(on);
    pm_row->popup(global);
}

void Tf_grid::PopupCellMenu(int c, int r, const QPoint& global) {
    popup_column_ = c;
    popup_row_ = r;
    bool on = sheet_->IsRowActive(popup_row_);
    mnu_pm_cell_active->setEnabled(!on);
    mnu_pm_cell_deactive->setEnabled(on);
    pm_cell->popup(global);
}

void Tf_grid::CellChanged(int column, int row) {
    followers_.CellsChanged(column);
    MarkCell(column, row);
}

void Tf_grid::MarkCell(int column, int row) {
    if (column > 0 && column < static_cast<int>(many_changed_.size()) && !many_changed_[column]) {
        std::vector<int>& rows = changed_rows_[column];
        if (rows.size() < kFewChangedCells) {
            rows.push_back(row);
        } else {
            many_changed_[column] = true;
            rows.clear();
        }
    }
    dirty_left_ = dirty_right_ < dirty_left_ ? column : std::min(dirty_left_, column);
    dirty_right_ = std::max(dirty_right_, column);
    dirty_top_ = dirty_bottom_ < dirty_top_ ? row : std::min(dirty_top_, row);
    dirty_bottom_ = std::max(dirty_bottom_, row);
    ScheduleFlush();
}

void Tf_grid::ColumnChanged(int column) {
    if (column > 0 && column < static_cast<int>(many_changed_.size())) {
        many_changed_[column] = true;
    }
    CellChanged(column, 0);
    CellChanged(column, sheet_->RowCount() - 1);
    // The title row tells where the column's uncertainties come from.
    HeaderChanged(column, kHeaderTitle);
}

void Tf_grid::RowActivityChanged(int row) {
    followers_.RowsChanged();
    MarkCell(1, row);
    MarkCell(sheet_->ColCount() - 1, row);
    dirty_row_top_ = dirty_row_bottom_ < dirty_row_top_ ? row : std::min(dirty_row_top_, row);
    dirty_row_bottom_ = std::max(dirty_row_bottom_, row);
}

void Tf_grid::HeaderChanged(int column, int header_row) {
    if (header_row != kHeaderTitle)
        followers_.HeaderChanged(column);
    dirty_header_left_ =
        dirty_header_right_ < dirty_header_left_ ? column : std::min(dirty_header_left_, column);
    dirty_header_right_ = std::max(dirty_header_right_, column);
    ScheduleFlush();
}

void Tf_grid::FitColumnWidthRequested(int column) {
    if (column < 0)
        return;
    const auto at = static_cast<std::size_t>(column);
    if (at >= fit_marked_.size())
        fit_marked_.resize(at + 1, false);
    if (!fit_marked_[at]) {
        fit_marked_[at] = true;
        fit_pending_.push_back(column);
    }
    ScheduleFlush();
}

void Tf_grid::SheetResized() {
    followers_.EverythingChanged();
    data_model_->Reset();
    header_model_->Reset();
    reset_pending_ = true;
    ScheduleFlush();
}

void Tf_grid::ScheduleFlush() {
    if (flush_pending_)
        return;
    flush_pending_ = true;
    QTimer::singleShot(0, this, [this] { FlushChanges(); });
}

void Tf_grid::FlushChanges() {
    flush_pending_ = false;
    if (reset_pending_) {
        reset_pending_ = false;
        ApplySizes();
    }
    if (dirty_right_ >= dirty_left_) {
        data_model_->CellsChanged(dirty_left_, dirty_top_, dirty_right_, dirty_bottom_);
    }
    if (dirty_row_bottom_ >= dirty_row_top_) {
        data_model_->RowsHeaderChanged(dirty_row_top_, dirty_row_bottom_);
    }
    if (dirty_header_right_ >= dirty_header_left_) {
        header_model_->ColumnsChanged(dirty_header_left_, dirty_header_right_);
    }
    dirty_left_ = dirty_top_ = dirty_row_top_ = dirty_header_left_ = 0;
    dirty_right_ = dirty_bottom_ = dirty_row_bottom_ = dirty_header_right_ = -1;
    std::vector<int> fit;
    fit.swap(fit_pending_);
    for (int c : fit)
        fit_marked_[static_cast<std::size_t>(c)] = false;
    std::sort(fit.begin(), fit.end());
    const ColumnWidthBatch batch(*this);
    for (int c : fit)
        FitColumnAfterChanges(c);
    if (followers_.Pending())
        followers_.Update(*sheet_);
    if (recovery_)
        recovery_->Changed();
}

}  // namespace mirax::ui
