// Tf_open_wiz: ranges typed or marked with the mouse, checked when they are imported.
#include "ui/dialogs/tf_open_wiz.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "core/io/delimited_text.h"
#include "draw/qt_text.h"
#include "ui/app/prompter.h"
#include "ui/app/text_widths.h"
#include "ui/dialogs/dialog_parts.h"
#include "ui/dialogs/preview_table_model.h"
#include "ui/settings/strict_integer.h"

namespace mirax::ui {

namespace {

constexpr int kRowHeight = 18;
constexpr int kDefaultColumnWidth = 60;
constexpr long long kWidthScanBudget = 2'000'000;

}  // namespace

Tf_open_wiz::Tf_open_wiz(QWidget* parent, const DelimitedPreview& preview)
    : QDialog(parent), preview_(preview) {
    setObjectName("f_open_wiz");
    setWindowTitle("Otwieranie pliku nieznanego formatu...");

    auto* band = new QLabel(
        "Plik ten może zawierać zarówno dane, jak i dodatkowe informacje. Musisz sprecyzować "
        "zakresy wierszy i kolumn z którego mam pobrać poszczególne elementy: dane, jednostki, "
        "oraz komentarz.",
        this);
    band->setObjectName("lab_band");
    band->setWordWrap(true);

    range_choice_ = new QComboBox(this);
    range_choice_->setObjectName("cbx");
    range_choice_->addItems(
        {"Zakres danych", "Zakres nazw zmiennych", "Zakres jednostek", "Zakres komentarza"});
    ed_beg_col_ = NewEdit(this, "ed_beg_col", "1");
    ed_end_col_ = NewEdit(this, "ed_end_col", "1");
    ed_beg_row_ = NewEdit(this, "ed_beg_row", "1");
    ed_end_row_ = NewEdit(this, "ed_end_row", "1");

    QPushButton* btn_cancel = NewButton(this, "&Anuluj", "btn_cancel");
    QPushButton* btn_import = NewButton(this, "&Importuj", "btn_import");
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_import, &QPushButton::clicked, this, &Tf_open_wiz::btn_importClick);

    model_ = new PreviewTableModel(preview_, this);
    preview_table_ = new QTableView(this);
    preview_table_->setObjectName("sg");
    preview_table_->setModel(model_);
    preview_table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    preview_table_->setWordWrap(false);
    preview_table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Qt's minimum follows the font; without a smaller one the rows grow past kRowHeight with a
    // tall default font (Nimbus Sans makes them 21 pixels), unlike the sheet window's.
    preview_table_->verticalHeader()->setMinimumSectionSize(10);
    preview_table_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    preview_table_->horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
    preview_table_->viewport()->installEventFilter(this);

    auto* fields = new QGridLayout;
    auto* cbx_label = new QLabel("Bieżący zakres:", this);
    cbx_label->setBuddy(range_choice_);
    fields->addWidget(cbx_label, 0, 0, 1, 2);
    fields->addWidget(range_choice_, 1, 0, 1, 2);
    AddFormRow(fields, 2, "Numer początkowej kolumny:", ed_beg_col_);
    AddFormRow(fields, 3, "Numer kolumny końcowej:", ed_end_col_);
    AddFormRow(fields, 4, "Numer początkowego wiersza:", ed_beg_row_);
    AddFormRow(fields, 5, "Numer końcowego wiersza:", ed_end_row_);
    fields->setRowStretch(6, 1);
    fields->addLayout(ButtonRow({btn_cancel, btn_import}), 7, 0, 1, 2);

    auto* body = new QHBoxLayout;
    body->addLayout(fields);
    body->addWidget(preview_table_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(band);
    layout->addLayout(body, 1);
    resize(900, 560);

    // The numbering row and column take part in the fitting, as in the preview grid.
    const QFont font = preview_table_->font();
    TextWidths widths;
    const std::vector<QString> widest = model_->WidestTexts(kWidthScanBudget);
    // The grid is not shown yet: with its header's updates off, a resized column is not
    // placed on the screen, which costs as many steps as there are columns before it (a
    // line of 200,000 fields took 14 s).
    QHeaderView* columns = preview_table_->horizontalHeader();
    columns->setUpdatesEnabled(false);
    for (int j = 0; j < static_cast<int>(widest.size()); ++j) {
        int text = std::max(widths.Of(font, widest[j]), widths.Of(font, QString::number(j + 1)));
        columns->resizeSection(j, text + 12);
    }
    columns->setUpdatesEnabled(true);

    range_choice_->setCurrentIndex(kData);
    connect(range_choice_, &QComboBox::currentIndexChanged, this, &Tf_open_wiz::cbxChange);
    for (QLineEdit* field : {ed_beg_col_, ed_end_col_, ed_beg_row_, ed_end_row_}) {
        connect(field, &QLineEdit::editingFinished, this, &Tf_open_wiz::edExit);
    }
}

std::optional<ImportRanges> Tf_open_wiz::Run(QWidget* parent, const DelimitedPreview& preview) {
    Tf_open_wiz dialog(parent, preview);
    if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Ranges();
}

ImportRanges Tf_open_wiz::Ranges() const {
    return {ranges_[kData], ranges_[kNames], ranges_[kUnits], ranges_[kComment]};
}

void Tf_open_wiz::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

bool Tf_open_wiz::eventFilter(QObject* watched, QEvent* event) {
    if (watched == preview_table_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        sgMouseUp();
    }
    return QDialog::eventFilter(watched, event);
}

bool Tf_open_wiz::EndRowEnabled() const {
    return ed_end_row_->isEnabled();
}

void Tf_open_wiz::cbxChange() {
    int item = range_choice_->currentIndex();
    if (item < 0)
        return;
    SelectRange(ranges_[item]);
    ShowRange(ranges_[item]);
    SetFieldEnabled(ed_end_row_, item == kData || item == kComment);
}

void Tf_open_wiz::sgMouseUp() {
    int item = range_choice_->currentIndex();
    const QItemSelection selection = preview_table_->selectionModel()->selection();
    if (item < 0 || selection.isEmpty())
        return;
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (const QItemSelectionRange& part : selection) {
        left = std::min(left, part.left());
        top = std::min(top, part.top());
        right = std::max(right, part.right());
        bottom = std::max(bottom, part.bottom());
    }
    ranges_[item] = {left + 1, top + 1, right + 1, bottom + 1};
    ShowRange(ranges_[item]);
}

void Tf_open_wiz::edExit() {
    // The range is taken as typed and checked only on "&Importuj": typing the start column
    // before the end one must not be refused halfway.
    int item = range_choice_->currentIndex();
    if (item < 0)
        return;
    PreviewRange& range = ranges_[item];
    range = RangeFromFields(Fields());
    if (!EndRowEnabled())
        ed_end_row_->setText(QString::number(range.bottom));
    SelectRange(range);
}

void Tf_open_wiz::btn_importClick() {
    if (checking_)
        return;
    int values[4];
    QLineEdit* fields[4] = {ed_beg_col_, ed_beg_row_, ed_end_col_, ed_end_row_};
    for (int i = 0; i < 4; ++i) {
        std::optional<std::int32_t> value = StrictTextToInt(fields[i]->text());
        if (!value) {
            Prompter::Current().Message(this, "Mirax", NotAnIntegerMessage(fields[i]->text()));
            return;
        }
        values[i] = *value;
    }
    int item = range_choice_->currentIndex();
    if (item >= 0) {
        ranges_[item] = {values[0], values[1], values[2], values[3]};
        if (!EndRowEnabled())
            ranges_[item].bottom = ranges_[item].top;
    }
    // Every range is checked now, in the list's order; a refused one is shown for mending.
    for (int k = kData; k <= kComment; ++k) {
        if (!CheckRange(k)) {
            range_choice_->setCurrentIndex(k);
            return;
        }
    }
    accept();
}

bool Tf_open_wiz::CheckRange(int item) {
    const PreviewRange& range = ranges_[static_cast<std::size_t>(item)];
    RangeFields fields;
    fields.begin_column = std::to_string(range.left);
    fields.end_column = std::to_string(range.right);
    fields.begin_row = std::to_string(range.top);
    fields.end_row = std::to_string(range.bottom);
    fields.end_row_enabled = item == kData || item == kComment;
    checking_ = true;
    // The counts include the numbering row and column.
    std::optional<std::string> refusal =
        CheckPreviewRange(fields, preview_.FieldColumns() + 1, preview_.Lines() + 1);
    if (refusal)
        Prompter::Current().Message(this, "Popraw się!", ToQt(*refusal));
    checking_ = false;
    return !refusal;
}

RangeFields Tf_open_wiz::Fields() const {
    RangeFields fields;
    fields.begin_column = FromQt(ed_beg_col_->text());
    fields.end_column = FromQt(ed_end_col_->text());
    fields.begin_row = FromQt(ed_beg_row_->text());
    fields.end_row = FromQt(ed_end_row_->text());
    fields.end_row_enabled = EndRowEnabled();
    return fields;
}

void Tf_open_wiz::ShowRange(const PreviewRange& range) {
    ed_beg_col_->setText(QString::number(range.left));
    ed_beg_row_->setText(QString::number(range.top));
    ed_end_col_->setText(QString::number(range.right));
    ed_end_row_->setText(QString::number(range.bottom));
}

// The numbering row and column cannot be selected, so a range reaching into them shows
// only its part among the cells.
void Tf_open_wiz::SelectRange(const PreviewRange& range) {
    QItemSelectionModel* selection = preview_table_->selectionModel();
    int left = std::max(range.left, 1) - 1;
    int top = std::max(range.top, 1) - 1;
    int right = std::min(range.right, model_->columnCount()) - 1;
    int bottom = std::min(range.bottom, model_->rowCount()) - 1;
    if (right < left || bottom < top) {
        selection->clearSelection();
    } else {
        selection->select(QItemSelection(model_->index(top, left), model_->index(bottom, right)),
                          QItemSelectionModel::ClearAndSelect);
    }
    preview_table_->viewport()->update();
}

}  // namespace mirax::ui
