// SheetTableModel: the data grid sg2 as a view of the window's TDataSheet.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <string>

namespace mirax {
class TDataSheet;
}

namespace mirax::ui {

// Columns are the sheet's columns (column 0, the row numbers, is kept hidden by the view and
// its numbers come from the vertical header); rows are the sheet's rows. Nothing is copied:
// every text is read from the sheet when the view asks for it. Derived columns carry no
// item flags, so their cells cannot be selected or edited.
class SheetTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // Called with (column, row, typed text) when an edit ends.
    using EditHandler = std::function<void(int, int, const std::string&)>;

    explicit SheetTableModel(const TDataSheet* sheet, QObject* parent = nullptr);

    void SetSheet(const TDataSheet* sheet);
    void SetEditHandler(EditHandler handler) { edit_handler_ = std::move(handler); }
    void SetColours(QColor active, QColor deactive, QColor selected);
    // The cell being edited, shown in the selected-cell colour; (-1, -1) for none.
    void SetMarkedCell(int column, int row);

    // Repaints after the sheet changed; the ranges are inclusive.
    void CellsChanged(int left, int top, int right, int bottom);
    void RowsHeaderChanged(int top, int bottom);
    void Reset();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  private:
    const TDataSheet* sheet_;
    EditHandler edit_handler_;
    QColor active_ = Qt::white;
    QColor deactive_ = Qt::lightGray;
    QColor selected_ = Qt::cyan;
    int marked_column_ = -1;
    int marked_row_ = -1;
};

}  // namespace mirax::ui
