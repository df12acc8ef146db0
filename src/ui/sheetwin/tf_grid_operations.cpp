// Tf_grid: the whole-column operations of "&Edycja": generation, sorting and clearing.
#include <QApplication>
#include <memory>

#include "app/prompter.h"
#include "dialogs/tf_ccxs.h"
#include "dialogs/tf_gen.h"
#include "dialogs/tf_progress.h"
#include "sheet/generation.h"
#include "sheet/shell_sort.h"
#include "sheet/transformations.h"
#include "sheetwin/tf_ccx.h"
#include "sheetwin/tf_grid.h"

namespace mirax::ui {

namespace {

// The progress window and hourglass of a fill, closed however the fill ends.
class WindowProgress final : public GenerationProgress {
  public:
    explicit WindowProgress(QWidget* parent) : parent_(parent) {}
    ~WindowProgress() override { End(); }

    void Begin(const std::string& caption) override {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busy_ = true;
        window_ = std::make_unique<Tf_progress>(QString::fromStdString(caption), parent_);
        window_->Begin();
    }
    void Advance() override {
        if (window_)
            window_->Advance();
    }
    void End() override {
        if (window_) {
            window_->End();
            window_.reset();
        }
        if (busy_) {
            QApplication::restoreOverrideCursor();
            busy_ = false;
        }
    }

  private:
    QWidget* parent_;
    std::unique_ptr<Tf_progress> window_;
    bool busy_ = false;
};

}  // namespace

void Tf_grid::mnu_generationClick() {
    std::optional<GenerationChoice> choice = Tf_gen::Run(this);
    if (!choice)
        return;
    WindowProgress progress(this);
    GenerationResult result;
    try {
        result = GenerateSequence(*sheet_, static_cast<SequenceKind>(choice->kind),
                                  choice->count_text, progress);
    } catch (...) {
        // The fill ends as it was interrupted: the window closes and the width still fits.
        progress.End();
        FitColumnWidth(sheet_->FirstFreeColumn(1));
        throw;
    }
    progress.End();
    if (result.no_free_column) {
        Prompter::Current().Message(this, kNoFreeColumnTitle, kNoFreeColumnMessage);
    }
    if (result.column > 0)
        FitColumnWidth(result.column);
}

void Tf_grid::mnu_sortClick() {
    if (!NameColumns())
        return;
    std::vector<int> columns;
    for (int c : ColumnsWithData()) {
        if (sheet_->GetKind(c) == 0)
            columns.push_back(c);
    }
    if (columns.empty())
        return;
    std::optional<SortChoice> choice = Tf_ccxs::Run(this, *sheet_, columns);
    if (!choice)
        return;
    int key = choice->key;
    int n = sheet_->DataLength(key);
    std::vector<double> keys(n);
    std::vector<std::uint8_t> flags(n);
    std::vector<std::vector<double>> carried(choice->carried.size(), std::vector<double>(n));
    for (int r = 0; r < n; ++r) {
        keys[r] = sheet_->GetValue(key, r);
        flags[r] = sheet_->IsRowActive(r) ? 1 : 0;
        for (std::size_t k = 0; k < carried.size(); ++k) {
            carried[k][r] = sheet_->GetValue(choice->carried[k], r);
        }
    }
    ShellSortWithFlags(keys, flags, carried);
    for (int r = 0; r < n; ++r) {
        sheet_->SetValue(key, r, keys[r]);
        sheet_->SetRowActive(r, flags[r] != 0);
        PropagateChange(*sheet_, key, r, true);
        for (std::size_t k = 0; k < carried.size(); ++k) {
            sheet_->SetValue(choice->carried[k], r, carried[k][r]);
            PropagateChange(*sheet_, choice->carried[k], r, true);
        }
    }
}

void Tf_grid::mnu_clearClick() {
    if (!NameColumns())
        return;
    std::vector<int> columns;
    for (int c = 1; c < sheet_->ColCount(); ++c) {
        if (sheet_->HasData(c) || !sheet_->Name(c).empty() || !sheet_->Unit(c).empty()) {
            columns.push_back(c);
        }
    }
    if (columns.empty())
        return;
    Tf_ccx dialog("Czyszczenie kolumn", " wyczyścić", this);
    dialog.SetItems(NamesOf(columns));
    if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
        return;
    for (int index : dialog.SelectedIndices())
        ClearColumnCommand(columns[index]);
}

}  // namespace mirax::ui
