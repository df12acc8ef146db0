// Tf_grid: creating derived columns and changing their coefficients through the dialogs.
#include "app/prompter.h"
#include "dialogs/tf_morph_deriv.h"
#include "dialogs/tf_morph_komb.h"
#include "dialogs/tf_morph_simple.h"
#include "dialogs/tf_morph_simple_re.h"
#include "sheet/transformations.h"
#include "sheetwin/tf_grid.h"

namespace mirax::ui {

namespace {

const char kNoColumnForTransform[] =
    "Niestety, w arkuszu zabrakło pustych kolumn dla umieszczenia wyników przekształcenia. "
    "Wyczyść którąś kolumnę i spróbuj jeszcze raz.";
const char kNoColumnForDerivative[] =
    "Niestety, w arkuszu zabrakło pustych kolumn dla umieszczenia wyników różniczkowania. "
    "Wyczyść którąś kolumnę i spróbuj jeszcze raz.";

}  // namespace

void Tf_grid::RunMorph(int kind, int preselected) {
    switch (kind) {
        case 1:
            ApplySimpleTransform(preselected);
            break;
        case 2:
            ApplyCombination();
            break;
        case 3:
            ApplyDerivative();
            break;
        default:
            ChangeTransformParams(preselected);
            break;
    }
}

void Tf_grid::SetUpDerivedColumn(int target, const std::string& name, const std::string& unit) {
    sheet_->SetHeader(target, kHeaderTitle, HeaderText(*sheet_, target));
    sheet_->SetHeader(target, kHeaderName, name);
    sheet_->SetHeader(target, kHeaderUnit, unit);
    sheet_->SetHeader(target, kHeaderFormat, settings_.format);
    RecomputeColumn(target);
}

void Tf_grid::RecomputeColumn(int target) {
    int length = sheet_->DataLength(sheet_->GetParent1(target));
    for (int r = 0; r < length; ++r) ComputeCell(*sheet_, target, r, false);
    FitColumnWidth(target);
}

void Tf_grid::SetRecord(int target, int code, int parent1, int parent2, double a, double b,
                        double c) {
    sheet_->SetKind(target, code);
    sheet_->SetParent1(target, parent1);
    sheet_->SetParent2(target, parent2);
    sheet_->SetParamA(target, a);
    sheet_->SetParamB(target, b);
    sheet_->SetParamC(target, c);
}

void Tf_grid::ApplySimpleTransform(int preselected) {
    int target = sheet_->FirstFreeColumn(1);
    if (target == 0) {
        Prompter::Current().Message(this, "Problem", kNoColumnForTransform);
        return;
    }
    if (!NameColumns()) return;
    std::vector<int> columns = ColumnsWithData();
    if (columns.empty()) return;
    std::optional<SimpleTransformChoice> choice =
        Tf_morph_simple::Run(this, *sheet_, columns, preselected);
    if (!choice) return;
    SetRecord(target, choice->code, choice->column, 0, choice->a, choice->b, 0.0);
    SetUpDerivedColumn(target, choice->name, choice->unit);
    FocusFormatCell(target);
}

void Tf_grid::ApplyCombination() {
    int target = sheet_->FirstFreeColumn(1);
    if (target == 0) {
        Prompter::Current().Message(this, "Problem", kNoColumnForTransform);
        return;
    }
    if (!NameColumns()) return;
    std::vector<int> columns = ColumnsWithData();
    if (columns.empty()) return;
    std::optional<CombinationChoice> choice = Tf_morph_komb::Run(this, *sheet_, columns);
    if (!choice) return;
    SetRecord(target, choice->code, choice->u, choice->v, choice->a, choice->b, choice->c);
    SetUpDerivedColumn(target, choice->name, choice->unit);
    FocusFormatCell(target);
}

void Tf_grid::ApplyDerivative() {
    int first = sheet_->FirstFreeColumn(1);
    int second = first == 0 ? 0 : sheet_->FirstFreeColumn(first + 1);
    if (second == 0) {
        Prompter::Current().Message(this, "Problem", kNoColumnForDerivative);
        return;
    }
    if (!NameColumns()) return;
    std::vector<int> columns = ColumnsWithData();
    if (columns.empty()) return;
    std::optional<DerivativeChoice> choice = Tf_morph_deriv::Run(this, *sheet_, columns);
    if (!choice) return;
    int target = first;
    if (choice->method == 0) {
        SetRecord(first, 201, choice->x, 0, 0.0, 0.0, 0.0);
        SetUpDerivedColumn(first, choice->name_x, choice->unit_x);
        target = second;
    }
    SetRecord(target, choice->method == 0 ? 202 : 203, choice->x, choice->fx, 0.0, 0.0, 0.0);
    SetUpDerivedColumn(target, choice->name, choice->unit);
    FocusFormatCell(target);
}

void Tf_grid::ChangeTransformParams(int preselected) {
    if (!NameColumns()) return;
    std::vector<int> columns;
    for (int c : ColumnsWithData()) {
        int kind = sheet_->GetKind(c);
        if (kind >= 1 && kind <= 200) columns.push_back(c);
    }
    if (columns.empty()) return;
    std::optional<ParamsChangeChoice> choice =
        Tf_morph_simple_re::Run(this, *sheet_, columns, preselected);
    if (!choice) return;
    sheet_->SetParamA(choice->column, choice->a);
    sheet_->SetParamB(choice->column, choice->b);
    sheet_->SetParamC(choice->column, choice->c);
    sheet_->SetHeader(choice->column, kHeaderName, choice->name);
    sheet_->SetHeader(choice->column, kHeaderUnit, choice->unit);
    RecomputeColumn(choice->column);
    FocusFormatCell(choice->column);
}

}  // namespace mirax::ui
