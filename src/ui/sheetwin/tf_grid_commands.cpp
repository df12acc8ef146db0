// Tf_grid: analyses, clipboard, files, the SheetHost services and closing with unsaved data.
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMdiSubWindow>
#include <QPrinter>

#include "core/analysis/collect.h"
#include "core/io/sheet_clipboard_text.h"
#include "core/settings/number_text.h"
#include "core/sheet/transform_operations.h"
#include "core/sheet/transformations.h"
#include "core/sheet/undo_history.h"
#include "draw/qt_text.h"
#include "ui/analysis/tf_graph.h"
#include "ui/analysis/tf_hist.h"
#include "ui/app/error_display.h"
#include "ui/app/print_job.h"
#include "ui/app/prompter.h"
#include "ui/app/tf_main.h"
#include "ui/dialogs/print_sheet_columns.h"
#include "ui/dialogs/tf_ccx.h"
#include "ui/dialogs/tf_ccxy.h"
#include "ui/dialogs/tf_comment.h"
#include "ui/dialogs/tf_open_wiz.h"
#include "ui/dialogs/tf_progress.h"
#include "ui/sheetwin/recovery_copy.h"
#include "ui/sheetwin/sheet_grid_view.h"
#include "ui/sheetwin/tf_grid.h"

namespace mirax::ui {

std::string Tf_grid::Caption() const {
    return windowTitle().toStdString();
}

void Tf_grid::SetCaption(const std::string& caption) {
    setWindowTitle(ToQt(caption));
}

QStringList Tf_grid::NamesOf(const std::vector<int>& columns) const {
    QStringList names;
    for (int c : columns)
        names << ToQt(sheet_->Name(c));
    return names;
}

void Tf_grid::mnu_histClick() {
    if (!NameColumns())
        return;
    std::vector<int> columns = ColumnsWithData(*sheet_);
    if (columns.empty())
        return;
    Tf_ccx dialog("Wybór kolumn do analizy", " zbadać", this);
    dialog.SetItems(NamesOf(columns));
    if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
        return;
    // A column the statistics refuse says why; the other chosen columns still open.
    for (int index : dialog.SelectedIndices())
        RunCommand(this, [&] { HistogramOfColumn(columns[index]); });
}

void Tf_grid::HistogramOfColumn(int c) {
    if (c < 1 || c >= sheet_->ColCount() || sheet_->DataLength(c) == 0)
        return;
    std::optional<TVarData> column_data =
        CollectColumn(*sheet_, c, HistogramTitle(Caption(), histogram_counter_ + 1));
    if (!column_data)
        return;
    ++histogram_counter_;
    auto* window = new Tf_hist(this, *column_data, settings_);
    followers_.AddHistogram(window, c, *column_data);
    AddChildWindow(window);
}

void Tf_grid::mnu_graphClick() {
    if (!NameColumns())
        return;
    std::vector<int> columns = ColumnsWithData(*sheet_);
    if (columns.empty())
        return;
    Tf_ccxy dialog(this);
    dialog.SetItems(NamesOf(columns));
    if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
        return;
    int cx = columns[dialog.XIndex()];
    int cy = columns[dialog.YIndex()];
    int nx = sheet_->DataLength(cx);
    int ny = sheet_->DataLength(cy);
    if (nx != ny &&
        !Prompter::Current().Question(
            this, "Uwaga!",
            ToQt(DifferentLengthsQuestion(nx, ny, sheet_->Name(cx), sheet_->Name(cy))))) {
        return;
    }
    std::optional<TXYData> pairs =
        CollectPairs(*sheet_, cx, cy, GraphTitle(Caption(), graph_counter_ + 1));
    if (!pairs)
        return;
    if (pairs->x.empty()) {
        Prompter::Current().Message(this, "Uwaga!",
                                    ToQt(NoActivePairsText(sheet_->Name(cx), sheet_->Name(cy))));
        return;
    }
    ++graph_counter_;
    auto* window = new Tf_graph(this, *pairs, settings_);
    followers_.AddGraph(window, cx, cy, *pairs);
    AddChildWindow(window);
}

void Tf_grid::AddChildWindow(QWidget* child) {
    if (owner_) {
        analysis_windows_ << QPointer<QWidget>(owner_->AddChild(child));
    } else {
        child->setParent(this, Qt::Window);
        child->setAttribute(Qt::WA_DeleteOnClose);
        child->show();
        analysis_windows_ << QPointer<QWidget>(child);
    }
}

void Tf_grid::CopyToClipboard() {
    // A block of more than one selected data cell is copied alone, as a spreadsheet would.
    const QItemSelection selection =
        sg2->selectionModel() ? sg2->selectionModel()->selection() : QItemSelection();
    if (!selection.isEmpty()) {
        int left = selection.front().left(), top = selection.front().top();
        int right = selection.front().right(), bottom = selection.front().bottom();
        for (const QItemSelectionRange& range : selection) {
            left = std::min(left, range.left());
            top = std::min(top, range.top());
            right = std::max(right, range.right());
            bottom = std::max(bottom, range.bottom());
        }
        if (right > left || bottom > top) {
            QApplication::clipboard()->setText(
                ToQt(BlockClipboardText(*sheet_, left, top, right, bottom, settings_.copy_comma)));
            return;
        }
    }
    QApplication::clipboard()->setText(ToQt(SheetClipboardText(*sheet_)));
}

void Tf_grid::Print() {
    if (!NameColumns())
        return;
    std::vector<int> columns = ColumnsWithData(*sheet_);
    if (columns.empty())
        return;
    Tf_ccx dialog("Wybór kolumn do wydruku", " wydrukować", this);
    dialog.SetItems(NamesOf(columns));
    if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
        return;
    std::vector<int> chosen;
    for (int index : dialog.SelectedIndices())
        chosen.push_back(columns[index]);
    std::unique_ptr<QPrinter> printer = NewJobPrinter(owner_ ? owner_->Printer() : nullptr);
    if (!PrinterProblem(*printer).isEmpty() ||
        !PrintSheetColumns(*printer, *sheet_, chosen, windowTitle())) {
        ReportPrintFailure(this, *printer);
    }
}

void Tf_grid::ClearColumnCommand(int c) {
    SheetCommand command(*sheet_, "czyszczenie kolumny");
    ClearColumnCascade(*sheet_, c, settings_.format);
}

void Tf_grid::NewSheetFromToolbar() {
    if (owner_)
        owner_->NewSheet();
}

void Tf_grid::OpenInLargerSheet(const TConfig& settings, const std::string& /*path*/) {
    // LoadFile opens the larger window once the reader has returned.
    larger_sheet_ = settings;
}

std::optional<ImportRanges> Tf_grid::RunImportWizard(const DelimitedPreview& preview) {
    return Tf_open_wiz::Run(this, preview);
}

void Tf_grid::ShowDescription() {
    mnu_commentClick();
}

void Tf_grid::mnu_commentClick() {
    std::optional<SheetDescription> edited = Tf_comment::Run(this, {Caption(), comment_});
    if (!edited)
        return;
    comment_ = edited->comment;
    SetCaption(edited->name);
    modified_ = true;
    if (recovery_)
        recovery_->Changed();
}

void Tf_grid::ShowMessage(const std::string& title, const std::string& text) {
    Prompter::Current().Message(this, ToQt(title), ToQt(text));
}

void Tf_grid::SetBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busy_clock_.start();
    } else {
        QApplication::restoreOverrideCursor();
        if (progress_) {
            progress_->End();
            progress_->deleteLater();
            progress_ = nullptr;
        }
    }
}

bool Tf_grid::ReportProgress(const char* title, double done) {
    constexpr qint64 kShowAfterMs = 500;
    constexpr qint64 kRepaintEveryMs = 50;
    if (!busy_clock_.isValid())
        return true;
    const qint64 now = busy_clock_.elapsed();
    if (!progress_) {
        if (now < kShowAfterMs || done >= 0.5)
            return true;
        progress_ = new Tf_progress(QString::fromUtf8(title), this, true);
        progress_->Begin();
        progress_shown_at_ = now;
    }
    if (now - progress_shown_at_ >= kRepaintEveryMs || done >= 1.0) {
        progress_shown_at_ = now;
        progress_->SetDone(done);
    }
    return !progress_->StopAsked();
}

bool Tf_grid::AskToKeepChanges() {
    if (!Modified() || closing_without_question_)
        return true;
    Prompter::Answer answer = Prompter::Current().QuestionWithCancel(
        this, "Pytanie", "Zapisać zmiany w arkuszu „" + windowTitle() + "”?");
    if (answer == Prompter::Answer::kNo)
        return true;
    if (answer == Prompter::Answer::kCancel)
        return false;
    return Save();
}

void Tf_grid::closeEvent(QCloseEvent* event) {
    if (!AskToKeepChanges()) {
        event->ignore();
        return;
    }
    for (const QPointer<QWidget>& window : analysis_windows_) {
        if (window)
            window->close();
    }
    if (recovery_)
        recovery_->Drop();
    event->accept();
}

}  // namespace mirax::ui
