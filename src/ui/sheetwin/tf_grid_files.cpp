// Tf_grid: Open and Save through the file dispatcher.
#include <QFileInfo>
#include <QMdiSubWindow>

#include "core/io/save_target.h"
#include "core/io/sheet_file.h"
#include "core/sheet/transform_operations.h"
#include "core/sheet/undo_history.h"
#include "ui/app/prompter.h"
#include "ui/app/tf_main.h"
#include "ui/sheetwin/file_filters.h"
#include "ui/sheetwin/recovery_copy.h"
#include "ui/sheetwin/tf_grid.h"

namespace mirax::ui {

void Tf_grid::Open() {
    // A sheet that already holds data keeps it: the file then opens in a new window.
    bool keep = !ColumnsWithData(*sheet_).empty();
    QString path = Prompter::Current().OpenFileName(this, "Wczytanie danych z pliku...",
                                                    OpenFileFilter(), nullptr);
    if (path.isEmpty())
        return;
    if (keep && owner_) {
        Tf_grid* window = owner_->CreateSheetWindow(settings_);
        InNewWindow(window, [&] { return window->LoadFile(path); });
    } else {
        LoadFile(path);
    }
}

LoadResult Tf_grid::LoadFile(const QString& path) {
    larger_sheet_.reset();
    SheetText text;
    LoadResult result;
    {
        // An import into the sheet is one step; a sheet opened from its own file has no
        // earlier state to go back to (FinishLoad).
        SheetCommand command(*sheet_, "wczytanie danych");
        result = LoadSheetFile(*this, path.toStdString(), &text);
    }
    return FinishLoad(result, path, text, false);
}

LoadResult Tf_grid::LoadText(const QString& path, const SheetText& text) {
    larger_sheet_.reset();
    LoadResult result;
    {
        SheetCommand command(*sheet_, "wczytanie danych");
        result = LoadSheetText(*this, path.toStdString(), text);
    }
    return FinishLoad(result, path, text, true);
}

LoadResult Tf_grid::FinishLoad(LoadResult result, const QString& path, const SheetText& text,
                               bool handed_over) {
    if (result == LoadResult::kLoaded) {
        modified_ = false;
        if (source_native_)
            sheet_->History().Clear();
        sheet_->History().MarkSaved();
        if (owner_)
            owner_->NoteRecentFile(path);
    }
    // A stopped load leaves the window it began in; one opened for it goes again.
    const bool close_this =
        result == LoadResult::kClosed || (result == LoadResult::kCancelled && handed_over);
    if (!close_this)
        return result;
    if (larger_sheet_ && owner_) {
        const TConfig larger = *larger_sheet_;
        larger_sheet_.reset();
        Tf_grid* window = owner_->CreateSheetWindow(larger);
        InNewWindow(window, [&] { return window->LoadText(path, text); });
    }
    // The file went to a larger window (or was refused); this one has nothing to keep.
    CloseQuietly();
    return result;
}

bool Tf_grid::OpenRecovered(const RecoverableSheet& sheet) {
    larger_sheet_.reset();
    // The window was made as large as the sheet was, so the copy is never handed over; were
    // it, the copy would stay for the next start rather than open unmarked.
    const LoadResult result = LoadSheetFile(*this, sheet.data_path);
    if (result != LoadResult::kLoaded) {
        CloseQuietly();
        return false;
    }
    SetCaption(sheet.caption);
    LoadedFrom(sheet.info.source_path, sheet.info.source_native);
    // Nothing before the recovered state can be taken back, and it is not in any file.
    sheet_->History().Clear();
    modified_ = true;
    if (recovery_)
        recovery_->Refresh();
    return true;
}

void Tf_grid::InNewWindow(Tf_grid* window, const std::function<LoadResult()>& load) {
    // A window made only for the file does not stay behind empty when the file is refused
    // or the load fails (runs out of memory).
    try {
        if (load() == LoadResult::kNotOpened)
            window->CloseQuietly();
    } catch (...) {
        window->CloseQuietly();
        throw;
    }
}

void Tf_grid::CloseQuietly() {
    closing_without_question_ = true;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->close();
    } else {
        close();
    }
}

void Tf_grid::LoadedFrom(const std::string& path, bool native) {
    source_path_ = path;
    source_native_ = native;
}

bool Tf_grid::Save() {
    QString chosen;
    // A sheet from a file of another kind proposes NAME.mrx beside it, never the source.
    const QString proposed = QString::fromStdString(
        ProposedSavePath(source_path_, source_native_, windowTitle().toStdString()));
    QString path = Prompter::Current().SaveFileName(this, "Zapis danych do pliku...", proposed,
                                                    kMiraxFilter + ";;" + kCsvFilter, &chosen);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += chosen == kCsvFilter ? ".csv" : ".mrx";
    if (!SaveSheetFile(*this, path.toStdString()))
        return false;
    modified_ = false;
    sheet_->History().MarkSaved();
    if (recovery_)
        recovery_->Drop();
    if (owner_)
        owner_->NoteRecentFile(path);
    return true;
}

}  // namespace mirax::ui
