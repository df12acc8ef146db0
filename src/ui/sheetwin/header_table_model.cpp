// HeaderTableModel: header texts of the sheet with the labels of the header grid.
#include "ui/sheetwin/header_table_model.h"

#include <algorithm>

#include <QPalette>

#include "core/sheet/data_sheet.h"
#include "core/sheet/uncertainty.h"

namespace mirax::ui {

HeaderTableModel::HeaderTableModel(const TDataSheet* sheet, QObject* parent)
    : QAbstractTableModel(parent), sheet_(sheet) {}

void HeaderTableModel::SetSheet(const TDataSheet* sheet) {
    beginResetModel();
    sheet_ = sheet;
    endResetModel();
}

void HeaderTableModel::SetColours(QColor background, QColor selected) {
    background_ = background;
    selected_ = selected;
    ColumnsChanged(0, columnCount() - 1);
}

void HeaderTableModel::SetMarkedCell(int column, int row) {
    marked_column_ = column;
    marked_row_ = row;
    ColumnsChanged(0, columnCount() - 1);
}

void HeaderTableModel::ColumnsChanged(int left, int right) {
    left = std::max(left, 0);
    right = std::min(right, columnCount() - 1);
    if (left <= right)
        emit dataChanged(index(0, left), index(kHeaderRows - 1, right));
}

void HeaderTableModel::Reset() {
    beginResetModel();
    endResetModel();
}

int HeaderTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !sheet_ ? 0 : kHeaderRows;
}

int HeaderTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !sheet_ ? 0 : sheet_->ColCount();
}

std::string HeaderTableModel::TitleText(int c) const {
    std::string title = sheet_->Header(c, kHeaderTitle);
    if (ColumnHasUncertainty(*sheet_, c))
        title += "  (u: " + UncertaintyKindWord(*sheet_, c) + ")";
    return title;
}

std::string HeaderTableModel::ShownText(int c, int row) const {
    std::string text = row == kHeaderTitle ? TitleText(c) : sheet_->Header(c, row);
    // Bytes first, so that a long text is not counted through: no character takes more
    // than four, and a cut never falls inside one.
    std::size_t end = 0;
    std::size_t characters = 0;
    while (end < text.size() && characters < kLongestShown) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        ++characters;
    }
    if (end < text.size()) {
        text.resize(end);
        text += "…";
    }
    return text;
}

QVariant HeaderTableModel::data(const QModelIndex& index, int role) const {
    if (!sheet_ || !index.isValid() || index.column() < 1)
        return QVariant();
    int c = index.column();
    int row = index.row();
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(ShownText(c, row));
        case Qt::EditRole:
            return QString::fromStdString(sheet_->Header(c, row));
        case Qt::ToolTipRole: {
            if (row != kHeaderTitle || !ColumnHasUncertainty(*sheet_, c))
                return QVariant();
            return QString::fromStdString("Niepewność: " + UncertaintyOriginText(*sheet_, c));
        }
        case Qt::TextAlignmentRole:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (row == kHeaderTitle)
                return QPalette().color(QPalette::Button);
            if (c == marked_column_ && row == marked_row_)
                return selected_;
            return background_;
        case Qt::ForegroundRole:
            return QColor(Qt::black);
        default:
            return QVariant();
    }
}

QVariant HeaderTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Vertical || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
        case kHeaderName:
            return QString("zmienna: ");
        case kHeaderUnit:
            return QString("jednostki: ");
        case kHeaderFormat:
            return QString(" format: ");
        default:
            return QString();
    }
}

Qt::ItemFlags HeaderTableModel::flags(const QModelIndex& index) const {
    if (!sheet_ || !index.isValid() || index.column() < 1)
        return Qt::NoItemFlags;
    if (index.row() == kHeaderTitle)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool HeaderTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !edit_handler_)
        return false;
    edit_handler_(index.column(), index.row(), value.toString().toStdString());
    return true;
}

}  // namespace mirax::ui
