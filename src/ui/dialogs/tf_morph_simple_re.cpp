// Tf_morph_simple_re: shows a column's transformation, checks the changes, hands them back.
#include "dialogs/tf_morph_simple_re.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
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

namespace {

// The name of a code from its table; codes without a name show nothing.
QString TransformName(int code) {
    std::string_view name = code <= 100 ? SimpleFunctionName(code) : CombineFunctionName(code);
    return ToQt(name);
}

}  // namespace

Tf_morph_simple_re::Tf_morph_simple_re(QWidget* parent, const TDataSheet& sheet,
                                       std::vector<int> columns, int preselected)
    : QDialog(parent), sheet_(sheet), columns_(std::move(columns)) {
    setObjectName("f_morph_simple_re");
    setWindowTitle("Zmiana parametrów przekształcenia");

    cbx_x_ = new QComboBox(this);
    cbx_x_->setObjectName("cbx_x");
    FillColumnList(cbx_x_, sheet, columns_);
    lab_morph_ = new QLabel(this);
    lab_morph_->setObjectName("lab_morph");
    ed_a_ = NewEdit(this, "ed_a");
    ed_b_ = NewEdit(this, "ed_b");
    ed_c_ = NewEdit(this, "ed_c");
    ed_name_ = NewEdit(this, "ed_name");
    ed_unit_ = NewEdit(this, "ed_unit");

    auto* form = new QGridLayout;
    AddFormRow(form, 0, "Zmienna :", cbx_x_);
    AddFormRow(form, 1, "Przekształcenie :", lab_morph_);
    AddFormRow(form, 2, "Współczynnik A :", ed_a_);
    AddFormRow(form, 3, "Współczynnik B :", ed_b_);
    AddFormRow(form, 4, "Współczynnik C :", ed_c_);
    AddFormRow(form, 5, "Nazwa zmiennej :", ed_name_);
    AddFormRow(form, 6, "Jednostki  :", ed_unit_);

    QPushButton* btn_ok = NewButton(this, "&OK", "btn_ok");
    QPushButton* btn_cancel = NewButton(this, "&Anuluj", "btn_cancel");
    QPushButton* btn_const = NewButton(this, "&Tablica stałych", "btn_const");
    btn_ok->setDefault(true);
    connect(btn_ok, &QPushButton::clicked, this, &Tf_morph_simple_re::btn_okClick);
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
    cbx_xChange();
    connect(cbx_x_, &QComboBox::currentIndexChanged, this, &Tf_morph_simple_re::cbx_xChange);
}

std::optional<ParamsChangeChoice> Tf_morph_simple_re::Run(QWidget* parent, const TDataSheet& sheet,
                                                          const std::vector<int>& columns,
                                                          int preselected) {
    Tf_morph_simple_re dialog(parent, sheet, columns, preselected);
    if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

ParamsChangeChoice Tf_morph_simple_re::Choice() const {
    ParamsChangeChoice choice;
    choice.column = ChosenColumn(cbx_x_, columns_);
    choice.a = PointTextToFloat(FromQt(ed_a_->text()));
    choice.b = PointTextToFloat(FromQt(ed_b_->text()));
    choice.c = PointTextToFloat(FromQt(ed_c_->text()));
    choice.name = FromQt(ed_name_->text());
    choice.unit = FromQt(ed_unit_->text());
    return choice;
}

void Tf_morph_simple_re::cbx_xChange() {
    int column = ChosenColumn(cbx_x_, columns_);
    if (column == 0)
        return;
    int code = sheet_.GetKind(column);
    lab_morph_->setText(TransformName(code));
    ed_a_->setText(ToQt(FloatToPointText(sheet_.GetParamA(column))));
    ed_b_->setText(ToQt(FloatToPointText(sheet_.GetParamB(column))));
    bool two_columns = code >= 101 && code <= 200;
    ed_c_->setText(two_columns ? ToQt(FloatToPointText(sheet_.GetParamC(column))) : QString());
    SetFieldEnabled(ed_c_, two_columns);
    ed_name_->setText(ToQt(sheet_.Name(column)));
    ed_unit_->setText(ToQt(sheet_.Unit(column)));
}

void Tf_morph_simple_re::btn_okClick() {
    ParamsChangeFields fields;
    fields.column_chosen = cbx_x_->currentIndex() >= 0;
    fields.c_enabled = ed_c_->isEnabled();
    fields.a = FromQt(ed_a_->text());
    fields.b = FromQt(ed_b_->text());
    fields.c = FromQt(ed_c_->text());
    fields.name = FromQt(ed_name_->text());
    fields.unit = FromQt(ed_unit_->text());
    if (!PassIssues(this, CheckParamsChange(fields)))
        return;
    ed_a_->setText(ToQt(CoefficientText(fields.a)));
    ed_b_->setText(ToQt(CoefficientText(fields.b)));
    ed_c_->setText(ToQt(CoefficientText(fields.c)));
    accept();
}

}  // namespace mirax::ui
