// Tf_uncert: the kind of uncertainty, its accuracy or column, checked by the core's rules.
#include "ui/dialogs/tf_uncert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/sheet/transform_dialog_checks.h"
#include "core/sheet/uncertainty.h"
#include "draw/qt_text.h"
#include "ui/app/prompter.h"
#include "ui/dialogs/dialog_parts.h"

namespace mirax::ui {

namespace {

// The entries of cbx_kind, in the order of UncertaintyKind.
const char* const kKindNames[] = {
    "brak niepewności",
    "dokładność przyrządu Δ (w jednostkach kolumny)",
    "procent odczytu (Δ = p % · |x|)",
    "klasa miernika: p % odczytu + k cyfr",
    "inna kolumna z niepewnościami w każdym wierszu",
};

QString NumberText(double value) {
    return QString::number(value, 'g', 12);
}

}  // namespace

Tf_uncert::Tf_uncert(QWidget* parent, const TDataSheet& sheet, int c)
    : QDialog(parent), sheet_(sheet), column_(c) {
    setObjectName("f_uncert");
    setWindowTitle(QString("Niepewność zmiennej %1").arg(ToQt(sheet.Name(c))));
    const UncertaintyRule& rule = sheet.Uncertainty(c);

    cbx_kind_ = new QComboBox(this);
    cbx_kind_->setObjectName("cbx_kind");
    for (const char* name : kKindNames)
        cbx_kind_->addItem(name);
    ed_delta_ = NewEdit(this, "ed_delta", rule.Any() ? NumberText(rule.delta) : QString());
    ed_digits_ = NewEdit(this, "ed_digits", QString::number(rule.digits));
    for (int u = 1; u < sheet.ColCount(); ++u) {
        if (u != c && sheet.HasData(u))
            columns_.push_back(u);
    }
    cbx_column_ = new QComboBox(this);
    cbx_column_->setObjectName("cbx_column");
    FillColumnList(cbx_column_, sheet, columns_);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (rule.kind == UncertaintyKind::kColumn && columns_[i] == rule.column)
            cbx_column_->setCurrentIndex(static_cast<int>(i));
    }
    chk_standard_ =
        new QCheckBox("Δ jest już niepewnością standardową (u = Δ, bez dzielenia przez √3)", this);
    chk_standard_->setObjectName("chk_standard");
    chk_standard_->setChecked(rule.standard);
    lab_note_ = new QLabel(this);
    lab_note_->setObjectName("lab_note");
    lab_note_->setWordWrap(true);

    auto* form = new QGridLayout(this);
    AddFormRow(form, 0, "Niepewność :", cbx_kind_);
    lab_delta_ = AddFormRow(form, 1, "Dokładność Δ :", ed_delta_);
    AddFormRow(form, 2, "Cyfry k :", ed_digits_);
    AddFormRow(form, 3, "Kolumna niepewności :", cbx_column_);
    form->addWidget(chk_standard_, 4, 0, 1, 2);
    form->addWidget(lab_note_, 5, 0, 1, 2);
    QPushButton* btn_ok = NewButton(this, "&OK", "btn_ok");
    QPushButton* btn_cancel = NewButton(this, "&Anuluj", "btn_cancel");
    btn_ok->setDefault(true);
    connect(btn_ok, &QPushButton::clicked, this, [this] { btn_okClick(); });
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    form->addLayout(ButtonRow({btn_ok, btn_cancel}), 6, 0, 1, 2);

    cbx_kind_->setCurrentIndex(static_cast<int>(rule.kind));
    connect(cbx_kind_, &QComboBox::currentIndexChanged, this, [this] { KindChanged(); });
    connect(chk_standard_, &QCheckBox::toggled, this, [this] { KindChanged(); });
    KindChanged();
}

std::optional<UncertaintyRule> Tf_uncert::Run(QWidget* parent, const TDataSheet& sheet, int c) {
    Tf_uncert dialog(parent, sheet, c);
    if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Rule();
}

void Tf_uncert::KindChanged() {
    const auto kind = static_cast<UncertaintyKind>(cbx_kind_->currentIndex());
    const bool instrument = kind == UncertaintyKind::kAbsolute ||
                            kind == UncertaintyKind::kPercent ||
                            kind == UncertaintyKind::kMeterClass;
    SetFieldEnabled(ed_delta_, instrument);
    SetFieldEnabled(ed_digits_, kind == UncertaintyKind::kMeterClass);
    cbx_column_->setEnabled(kind == UncertaintyKind::kColumn);
    chk_standard_->setEnabled(instrument);
    lab_delta_->setText(kind == UncertaintyKind::kAbsolute ? "Dokładność Δ :" : "Procent p :");
    QString note;
    switch (kind) {
        case UncertaintyKind::kNone:
            note = "Kolumna nie ma niepewności: liczy się i zapisuje jak dotąd.";
            break;
        case UncertaintyKind::kAbsolute:
        case UncertaintyKind::kPercent:
        case UncertaintyKind::kMeterClass:
            note = chk_standard_->isChecked()
                       ? "Podana Δ jest niepewnością standardową: u_B = Δ."
                       : "Dokładność przyrządu Δ to granica rozkładu prostokątnego: niepewność "
                         "standardowa typu B u_B = Δ/√3.";
            if (kind == UncertaintyKind::kMeterClass) {
                note += QString(
                            " Jedna cyfra to jednostka ostatniego miejsca odczytu (wg "
                            "formatu kolumny, tu %1).")
                            .arg(NumberText(ReadingResolution(sheet_, column_, 0)));
            }
            break;
        case UncertaintyKind::kColumn:
            note = "Wybrana kolumna podaje w każdym wierszu niepewność standardową odczytu.";
            break;
    }
    lab_note_->setText(note);
}

UncertaintyRule Tf_uncert::Rule() const {
    UncertaintyRule rule;
    rule.kind = static_cast<UncertaintyKind>(cbx_kind_->currentIndex());
    std::string error;
    switch (rule.kind) {
        case UncertaintyKind::kNone:
            break;
        case UncertaintyKind::kMeterClass:
            rule.digits = ed_digits_->text().trimmed().toInt();
            [[fallthrough]];
        case UncertaintyKind::kAbsolute:
        case UncertaintyKind::kPercent:
            if (std::optional<UncertaintyRule> read =
                    ParseAccuracy(FromQt(ed_delta_->text().trimmed()), error)) {
                rule.delta = read->delta;
            }
            rule.standard = chk_standard_->isChecked();
            break;
        case UncertaintyKind::kColumn:
            rule.column = ChosenColumn(cbx_column_, columns_);
            break;
    }
    return rule;
}

void Tf_uncert::btn_okClick() {
    const auto kind = static_cast<UncertaintyKind>(cbx_kind_->currentIndex());
    std::optional<std::string> problem;
    if (kind == UncertaintyKind::kAbsolute || kind == UncertaintyKind::kPercent ||
        kind == UncertaintyKind::kMeterClass) {
        problem = CheckAccuracyText(FromQt(ed_delta_->text().trimmed()));
    }
    if (!problem && kind == UncertaintyKind::kMeterClass)
        problem = CheckClassDigitsText(FromQt(ed_digits_->text().trimmed()));
    if (!problem && kind == UncertaintyKind::kColumn)
        problem = CheckUncertaintyColumn(sheet_, column_, ChosenColumn(cbx_column_, columns_));
    if (problem) {
        ShowRefusal(this, *problem);
        return;
    }
    accept();
}

}  // namespace mirax::ui
