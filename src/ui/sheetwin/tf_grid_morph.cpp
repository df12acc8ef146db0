// Tf_grid: the transformation operations of the core, their menu items and dialogs, and a
// column's uncertainty.
#include <QAction>
#include <QMenu>

#include "core/sheet/column_naming.h"
#include "core/sheet/transform_commands.h"
#include "core/sheet/transform_dialog_checks.h"
#include "core/sheet/transformations.h"
#include "core/sheet/uncertainty.h"
#include "core/sheet/undo_history.h"
#include "ui/app/error_display.h"
#include "ui/app/prompter.h"
#include "ui/dialogs/dialog_parts.h"
#include "ui/dialogs/tf_getname.h"
#include "ui/dialogs/tf_morph_deriv.h"
#include "ui/dialogs/tf_morph_komb.h"
#include "ui/dialogs/tf_morph_mean.h"
#include "ui/dialogs/tf_morph_simple.h"
#include "ui/dialogs/tf_morph_simple_re.h"
#include "ui/dialogs/tf_uncert.h"
#include "ui/sheetwin/tf_grid.h"

namespace mirax::ui {

namespace {

struct MorphItem {
    Tf_grid::Morph command;
    const char* menu_caption;   // the submenu and the toolbar button's menu
    const char* popup_caption;  // the column and cell popups
    int key;                    // in the submenu only; 0 for none
    bool takes_popup_column;
};

constexpr MorphItem kMorphItems[] = {
    {Tf_grid::Morph::kSimple, "&Wyłącznie wybranej zmiennej", "&Przekształć zmienną", Qt::Key_F5,
     true},
    {Tf_grid::Morph::kCombination, "Wzajemne &dwóch wybranych zmiennych",
     "Przekształć &dwie zmienne", Qt::Key_F6, false},
    {Tf_grid::Morph::kDerivative, "&Różniczkowanie", "&Różniczkowanie", Qt::Key_F7, false},
    {Tf_grid::Morph::kChangeParams, "&Zmiana parametrów istniejącego przekształcenia",
     "&Zmień parametry przekształcenia", Qt::Key_F8, true},
    {Tf_grid::Morph::kRowMean, "Średnia &wierszowa powtórzonych pomiarów",
     "Średnia &wierszowa kolumn", 0, true},
};

class GridTransformDialogs final : public TransformDialogs {
  public:
    explicit GridTransformDialogs(QWidget* window) : window_(window) {}

    void ShowProblem(const std::string& text) override {
        Prompter::Current().Message(window_,
                                    QString::fromUtf8(kProblemTitle.data(), kProblemTitle.size()),
                                    QString::fromStdString(text));
    }
    std::optional<std::string> AskColumnName(int column) override {
        Tf_getname dialog(column, window_);
        if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
            return std::nullopt;
        return dialog.Name().toStdString();
    }
    std::optional<SimpleTransformRequest> RunSimpleTransformDialog(const TDataSheet& sheet,
                                                                   const std::vector<int>& columns,
                                                                   int selected) override {
        return Tf_morph_simple::Run(window_, sheet, columns, selected);
    }
    std::optional<CombinationRequest> RunCombinationDialog(
        const TDataSheet& sheet, const std::vector<int>& columns) override {
        return Tf_morph_komb::Run(window_, sheet, columns);
    }
    std::optional<DerivativeRequest> RunDerivativeDialog(const TDataSheet& sheet,
                                                         const std::vector<int>& columns) override {
        return Tf_morph_deriv::Run(window_, sheet, columns);
    }
    std::optional<ParamsChangeRequest> RunParamsChangeDialog(const TDataSheet& sheet,
                                                             const std::vector<int>& columns,
                                                             int selected) override {
        return Tf_morph_simple_re::Run(window_, sheet, columns, selected);
    }
    std::optional<RowMeanRequest> RunRowMeanDialog(const TDataSheet& sheet,
                                                   const std::vector<int>& columns,
                                                   int selected) override {
        return Tf_morph_mean::Run(window_, sheet, columns, selected);
    }

  private:
    QWidget* window_;
};

}  // namespace

bool Tf_grid::NameColumns() {
    GridTransformDialogs dialogs(this);
    SheetCommand command(*sheet_, "nazwy zmiennych");
    return NameColumnsWithData(*sheet_, [&](int c) { return dialogs.AskColumnName(c); });
}

Tf_grid::MorphActions Tf_grid::AddMorphItems(QMenu* menu, MorphPlace place) {
    MorphActions actions{};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const MorphItem& item = kMorphItems[i];
        const bool popup = place == MorphPlace::kPopup;
        QAction* action = menu->addAction(popup ? item.popup_caption : item.menu_caption);
        if (place == MorphPlace::kOperationsMenu && item.key != 0)
            action->setShortcut(QKeySequence(item.key));
        const bool takes_column = popup && item.takes_popup_column;
        connect(action, &QAction::triggered, this,
                Guarded(this, [this, command = item.command, takes_column] {
                    RunMorph(command, takes_column ? popup_column_ : 0);
                }));
        actions[i] = action;
    }
    return actions;
}

void Tf_grid::RunMorph(Morph command, int preselected) {
    GridTransformDialogs dialogs(this);
    std::optional<FocusHint> focus;
    switch (command) {
        case Morph::kSimple:
            focus = ApplySimpleTransform(*sheet_, preselected, settings_.format, dialogs);
            break;
        case Morph::kCombination:
            focus = ApplyCombination(*sheet_, settings_.format, dialogs);
            break;
        case Morph::kDerivative:
            focus = ApplyDerivative(*sheet_, settings_.format, dialogs);
            break;
        case Morph::kChangeParams:
            focus = ChangeTransformParams(*sheet_, preselected, dialogs);
            break;
        case Morph::kRowMean:
            focus = ApplyRowMean(*sheet_, preselected, settings_.format, dialogs);
            break;
    }
    if (focus)
        FocusFormatCell(focus->column);
}

void Tf_grid::UncertaintyOfColumn(int c) {
    if (std::optional<std::string> problem = CheckColumnTakesUncertainty(*sheet_, c)) {
        ShowRefusal(this, *problem);
        return;
    }
    std::optional<UncertaintyRule> rule = Tf_uncert::Run(this, *sheet_, c);
    if (!rule)
        return;
    SetColumnUncertainty(*sheet_, c, *rule);
    // The "± u" texts and the title's origin widen the column and those derived from it.
    ColumnWidthBatch batch(*this);
    for (int d = 1; d < sheet_->ColCount(); ++d) {
        if (d == c || (sheet_->HasData(d) && IsDerivedCode(sheet_->Record(d).code)))
            FitColumnWidth(d);
    }
}

void Tf_grid::RecomputeColumn(int target) {
    mirax::RecomputeColumn(*sheet_, target);
    FitColumnWidth(target);
}

}  // namespace mirax::ui
