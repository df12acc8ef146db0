// Tf_morph_simple: gathers the transformation, checks it and hands it to the sheet window.
#include "dialogs/tf_morph_simple.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/prompter.h"
#include "dialogs/constants_hook.h"
#include "dialogs/dialog_parts.h"
#include "dialogs/morph_checks.h"
#include "settings/number_text.h"
#include "sheet/transform_names.h"

namespace mirax::ui {

Tf_morph_simple::Tf_morph_simple(QWidget* parent, const TDataSheet& sheet, std::vector<int> columns,
                                 int preselected)
    : QDialog(parent), columns_(std::move(columns)) {
    setObjectName("f_morph_simple");
    setWindowTitle("Proste przekształcanie danych");

    cbx_x_ = new QComboBox(this);
    cbx_x_->setObjectName("cbx_x");
    FillColumnList(cbx_x_, sheet, columns_);
    cbx_fun_ = new QComboBox(this);
    cbx_fun_->setObjectName("cbx_fun");
    for (std::string_view name : kSimpleFunctionNames)
        cbx_fun_->addItem(ToQt(name));
    cbx_fun_->setCurrentIndex(-1);
    ed_a_ = NewEdit(this, "ed_a", "1");
    ed_b_ = NewEdit(this, "ed_b", "0");
    ed_name_ = NewEdit(this, "ed_name");
    ed_unit_ = NewEdit(this, "ed_unit");

    auto* form = new QGridLayout;
    AddFormRow(form, 0, "Zmienna :", cbx_x_);
    AddFormRow(form, 1, "Przekształcenie :", cbx_fun_);
    AddFormRow(form, 2, "Współczynnik A :", ed_a_);
    AddFormRow(form, 3, "Współczynnik B :", ed_b_);
    AddFormRow(form, 4, "Nazwa nowej zmiennej :", ed_name_);
    AddFormRow(form, 5, "Jednostki  :", ed_unit_);

    QPushButton* btn_ok = NewButton(this, "&OK", "btn_ok");
    QPushButton* btn_cancel = NewButton(this, "&Anuluj", "btn_cancel");
    QPushButton* btn_const = NewButton(this, "&Tablica stałych", "btn_const");
    btn_ok->setDefault(true);
    connect(btn_ok, &QPushButton::clicked, this, &Tf_morph_simple::btn_okClick);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_const, &QPushButton::clicked, this, [this] {
        emit ConstantsRequested();
        ShowConstantsTable();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({btn_const, btn_ok, btn_cancel}));

    ChooseColumn(cbx_x_, columns_, preselected);
    ChooseSoleEntry(cbx_x_);
}

std::optional<SimpleTransformChoice> Tf_morph_simple::Run(QWidget* parent, const TDataSheet& sheet,
                                                          const std::vector<int>& columns,
                                                          int preselected) {
    Tf_morph_simple dialog(parent, sheet, columns, preselected);
    if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

SimpleTransformChoice Tf_morph_simple::Choice() const {
    SimpleTransformChoice choice;
    choice.column = ChosenColumn(cbx_x_, columns_);
    choice.code = cbx_fun_->currentIndex() + 1;
    choice.a = PointTextToFloat(FromQt(ed_a_->text()));
    choice.b = PointTextToFloat(FromQt(ed_b_->text()));
    choice.name = FromQt(ed_name_->text());
    choice.unit = FromQt(ed_unit_->text());
    return choice;
}

void Tf_morph_simple::btn_okClick() {
    SimpleTransformFields fields;
    fields.column_chosen = cbx_x_->currentIndex() >= 0;
    fields.function_chosen = cbx_fun_->currentIndex() >= 0;
    fields.a = FromQt(ed_a_->text());
    fields.b = FromQt(ed_b_->text());
    fields.name = FromQt(ed_name_->text());
    fields.unit = FromQt(ed_unit_->text());
    if (!PassIssues(this, CheckSimpleTransform(fields)))
        return;
    ed_a_->setText(ToQt(CoefficientText(fields.a)));
    ed_b_->setText(ToQt(CoefficientText(fields.b)));
    accept();
}

}  // namespace mirax::ui
