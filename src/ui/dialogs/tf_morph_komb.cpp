// Tf_morph_komb: gathers the combination, checks it and hands it to the sheet window.
#include "dialogs/tf_morph_komb.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/prompter.h"
#include "dialogs/constants_hook.h"
#include "dialogs/dialog_parts.h"
#include "sheet/transform_dialog_checks.h"
#include "sheet/transform_names.h"
#include "sheet/transform_operations.h"

namespace mirax::ui {

Tf_morph_komb::Tf_morph_komb(QWidget* parent, const TDataSheet& sheet, std::vector<int> columns)
    : QDialog(parent), columns_(std::move(columns)) {
    setObjectName("f_morph_komb");
    setWindowTitle("Złożone przekształcanie danych");

    const CombinationRequest initial;
    cbx_u_ = new QComboBox(this);
    cbx_u_->setObjectName("cbx_u");
    FillColumnList(cbx_u_, sheet, columns_);
    cbx_v_ = new QComboBox(this);
    cbx_v_->setObjectName("cbx_v");
    FillColumnList(cbx_v_, sheet, columns_);
    cbx_fun_ = new QComboBox(this);
    cbx_fun_->setObjectName("cbx_fun");
    for (std::string_view name : kCombineFunctionNames)
        cbx_fun_->addItem(ToQt(name));
    cbx_fun_->setCurrentIndex(-1);
    ed_a_ = NewEdit(this, "ed_a", ToQt(initial.a));
    ed_b_ = NewEdit(this, "ed_b", ToQt(initial.b));
    ed_c_ = NewEdit(this, "ed_c", ToQt(initial.c));
    ed_name_ = NewEdit(this, "ed_name");
    ed_unit_ = NewEdit(this, "ed_unit");

    auto* form = new QGridLayout;
    AddFormRow(form, 0, "Zmienna \"u\" :", cbx_u_);
    AddFormRow(form, 1, "Zmienna \"v\" :", cbx_v_);
    AddFormRow(form, 2, "Przekształcenie F(u,v) :", cbx_fun_);
    AddFormRow(form, 3, "Współczynnik A :", ed_a_);
    AddFormRow(form, 4, "Współczynnik B :", ed_b_);
    AddFormRow(form, 5, "Współczynnik C :", ed_c_);
    AddFormRow(form, 6, "Nazwa nowej zmiennej :", ed_name_);
    AddFormRow(form, 7, "Nowe jednostki  :", ed_unit_);

    QPushButton* btn_ok = NewButton(this, "&OK", "btn_ok");
    QPushButton* btn_cancel = NewButton(this, "&Anuluj", "btn_cancel");
    QPushButton* btn_const = NewButton(this, "&Tablica stałych", "btn_const");
    btn_ok->setDefault(true);
    connect(btn_ok, &QPushButton::clicked, this, &Tf_morph_komb::btn_okClick);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_const, &QPushButton::clicked, this, [this] {
        emit ConstantsRequested();
        ShowConstantsTable();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({btn_const, btn_ok, btn_cancel}));

    ChooseEntry(cbx_u_, PreselectedEntry(columns_, 0));
    ChooseEntry(cbx_v_, PreselectedEntry(columns_, 0));
}

std::optional<CombinationRequest> Tf_morph_komb::Run(QWidget* parent, const TDataSheet& sheet,
                                                     const std::vector<int>& columns) {
    Tf_morph_komb dialog(parent, sheet, columns);
    if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Request();
}

CombinationRequest Tf_morph_komb::Request() const {
    CombinationRequest request;
    request.column_u = ChosenColumn(cbx_u_, columns_);
    request.column_v = ChosenColumn(cbx_v_, columns_);
    request.function_index = cbx_fun_->currentIndex();
    request.a = FromQt(ed_a_->text());
    request.b = FromQt(ed_b_->text());
    request.c = FromQt(ed_c_->text());
    request.name = FromQt(ed_name_->text());
    request.unit = FromQt(ed_unit_->text());
    return request;
}

void Tf_morph_komb::btn_okClick() {
    CombinationRequest request = Request();
    if (!PassIssues(this, CheckCombinationFields(request)))
        return;
    ed_a_->setText(ToQt(CoefficientText(request.a)));
    ed_b_->setText(ToQt(CoefficientText(request.b)));
    ed_c_->setText(ToQt(CoefficientText(request.c)));
    accept();
}

}  // namespace mirax::ui
