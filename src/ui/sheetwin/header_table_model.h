// HeaderTableModel: the header grid sg1 (title, name, unit, format of each column).
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <string>

namespace mirax {
class TDataSheet;
}

namespace mirax::ui {

// Four rows over the sheet's header texts; row 0 (number or formula) is fixed and read-only.
// The vertical header carries the row labels "zmienna: ", "jednostki: ", " format: ".
class HeaderTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // Called with (column, header row, typed text) when an edit ends.
    using EditHandler = std::function<void(int, int, const std::string&)>;

    explicit HeaderTableModel(const TDataSheet* sheet, QObject* parent = nullptr);

    void SetSheet(const TDataSheet* sheet);
    void SetEditHandler(EditHandler handler) { edit_handler_ = std::move(handler); }
    void SetColours(QColor background, QColor selected);
    void SetMarkedCell(int column, int row);

    void ColumnsChanged(int left, int right);
    // The title row's text: the column's title, and for a column with uncertainties how they
    // are obtained in a word ("[6] = ...  (u: typ A)"); the full origin is its tooltip.
    std::string TitleText(int c) const;
    // What the grid shows of header row `row` of column c (and what its width is fitted to):
    // the text, cut after kLongestShown characters with "…", so that a name of megabytes
    // (a damaged file) neither takes seconds to paint nor widens the column beyond use.
    // Editing gets the whole text.
    std::string ShownText(int c, int row) const;
    static constexpr std::size_t kLongestShown = 200;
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
    QColor background_ = Qt::white;
    QColor selected_ = Qt::cyan;
    int marked_column_ = -1;
    int marked_row_ = -1;
};

}  // namespace mirax::ui
