// Tf_morph_deriv: proposes the names of the new columns, checks them, hands them back.
#include "dialogs/tf_morph_deriv.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/prompter.h"
#include "dialogs/constants_hook.h"
#include "dialogs/dialog_parts.h"
#include "dialogs/morph_checks.h"
#include "sheet/transform_names.h"

namespace mirax::ui {

Tf_morph_deriv::Tf_morph_deriv(QWidget* parent, const TDataSheet& sheet, std::vector<int> columns)
    : QDialog(parent), sheet_(sheet), columns_(std::move(columns)) {
    setObjectName("f_morph_deriv");
    setWindowTitle("Różniczkowanie danych");

    cbx_x_ = new QComboBox(this);
    cbx_x_->setObjectName("cbx_x");
    FillColumnList(cbx_x_, sheet, columns_);
    cbx_fx_ = new QComboBox(this);
    cbx_fx_->setObjectName("cbx_fx");
    FillColumnList(cbx_fx_, sheet, columns_);
    cbx_fun_ = new QComboBox(this);
    cbx_fun_->setObjectName("cbx_fun");
    for (std::string_view name : kDerivativeMethodNames) {
        cbx_fun_->addItem(ToQt(name));
    }
    ed_name_ = NewEdit(this, "ed_name");
    ed_unit_ = NewEdit(this, "ed_unit");
    ed_name_x_ = NewEdit(this, "ed_name_x");
    ed_unit_x_ = NewEdit(this, "ed_unit_x");

    auto* form = new QGridLayout;
    AddFormRow(form, 0, "Zmienna \"x\" :", cbx_x_);
    AddFormRow(form, 1, "Zmienna \"F(x)\" :", cbx_fx_);
    AddFormRow(form, 2, "Sposób różniczkowania :", cbx_fun_);
    AddFormRow(form, 3, "Nazwa zmiennej dF(x)/dx :", ed_name_);
    AddFormRow(form, 4, "Nowe jednostki :", ed_unit_);
    AddFormRow(form, 5, "Nazwa zmiennej x' :", ed_name_x_);
    AddFormRow(form, 6, "Jednostki [x'] :", ed_unit_x_);

    QPushButton* btn_ok = NewButton(this, "&OK", "btn_ok");
    QPushButton* btn_cancel = NewButton(this, "&Anuluj", "btn_cancel");
    QPushButton* btn_const = NewButton(this, "&Tablica stałych", "btn_const");
    btn_ok->setDefault(true);
    connect(btn_ok, &QPushButton::clicked, this, &Tf_morph_deriv::btn_okClick);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_const, &QPushButton::clicked, this, [this] {
        emit ConstantsRequested();
        ShowConstantsTable();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({btn_const, btn_ok, btn_cancel}));

    ChooseSoleEntry(cbx_x_);
    ChooseSoleEntry(cbx_fx_);
    cbx_fun_->setCurrentIndex(0);
    ChoiceChange();
    for (QComboBox* list : {cbx_x_, cbx_fx_, cbx_fun_}) {
        connect(list, &QComboBox::currentIndexChanged, this, &Tf_morph_deriv::ChoiceChange);
    }
}

std::optional<DerivativeChoice> Tf_morph_deriv::Run(QWidget* parent, const TDataSheet& sheet,
                                                    const std::vector<int>& columns) {
    Tf_morph_deriv dialog(parent, sheet, columns);
    if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

DerivativeChoice Tf_morph_deriv::Choice() const {
    DerivativeChoice choice;
    choice.x = ChosenColumn(cbx_x_, columns_);
    choice.fx = ChosenColumn(cbx_fx_, columns_);
    choice.method = cbx_fun_->currentIndex();
    choice.name = FromQt(ed_name_->text());
    choice.unit = FromQt(ed_unit_->text());
    choice.name_x = FromQt(ed_name_x_->text());
    choice.unit_x = FromQt(ed_unit_x_->text());
    return choice;
}

// Proposes the names and units from the chosen columns; the midpoint column exists only
// for the difference quotient, so its boxes are usable only then.
void Tf_morph_deriv::ChoiceChange() {
    int x = ChosenColumn(cbx_x_, columns_);
    int fx = ChosenColumn(cbx_fx_, columns_);
    int method = cbx_fun_->currentIndex();
    if (x == 0 || fx == 0 || method < 0)
        return;
    QString xn = ToQt(sheet_.Name(x));
    QString xu = ToQt(sheet_.Unit(x));
    QString fn = ToQt(sheet_.Name(fx));
    QString fu = ToQt(sheet_.Unit(fx));
    ed_name_->setText("d(" + fn + ")/d(" + xn + (method == 0 ? "')" : ")"));
    ed_unit_->setText(fu + "/" + xu);
    ed_name_x_->setText(xn + "'");
    ed_unit_x_->setText(xu);
    SetFieldEnabled(ed_name_x_, method == 0);
    SetFieldEnabled(ed_unit_x_, method == 0);
}

void Tf_morph_deriv::btn_okClick() {
    DerivativeFields fields;
    fields.x_chosen = cbx_x_->currentIndex() >= 0;
    fields.fx_chosen = cbx_fx_->currentIndex() >= 0;
    fields.method = cbx_fun_->currentIndex();
    fields.name = FromQt(ed_name_->text());
    fields.unit = FromQt(ed_unit_->text());
    fields.name_x = FromQt(ed_name_x_->text());
    fields.unit_x = FromQt(ed_unit_x_->text());
    if (PassIssues(this, CheckDerivative(fields)))
        accept();
}

}  // namespace mirax::ui
