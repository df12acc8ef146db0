// Tf_grid: the sheet window, two grids over one TDataSheet with its menus and popups.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/io/recovery_store.h"
#include "core/io/sheet_file.h"
#include "core/io/sheet_host.h"
#include "core/settings/config.h"
#include "core/sheet/data_sheet.h"
#include "ui/app/child_document.h"
#include "ui/app/text_widths.h"
#include "ui/sheetwin/analysis_followers.h"

class QAction;
class QMenu;
class QToolBar;
class QToolButton;

namespace mirax::ui {

class RecoveryCopy;
class Tf_progress;

class HeaderTableModel;
class SheetGridView;
class SheetTableModel;
class Tf_main;

class Tf_grid : public QMainWindow, public SheetHost, public SheetObserver, public ChildDocument {
    Q_OBJECT
  public:
    // `owner` is the main window that creates further windows for this one (may be null in
    // tests of a lone window). Runs ApplyConfig(settings), which creates the sheet.
    Tf_grid(Tf_main* owner, const TConfig& settings, QWidget* parent = nullptr);
    ~Tf_grid() override;

    // SheetHost.
    TDataSheet& Sheet() override { return *sheet_; }
    const TConfig& Settings() const override { return settings_; }
    void ApplyConfig(const TConfig& settings) override;
    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;
    std::string Comment() const override { return comment_; }
    void SetComment(const std::string& comment) override { comment_ = comment; }
    void OpenInLargerSheet(const TConfig& settings, const std::string& path) override;
    std::optional<ImportRanges> RunImportWizard(const DelimitedPreview& preview) override;
    bool NameColumns() override;
    void ShowDescription() override;
    void ShowMessage(const std::string& title, const std::string& text) override;
    void SetBusy(bool busy) override;
    // A load or save that runs for half a second and is not half done by then shows the
    // progress window with "Przerwij"; pressing it stops the work.
    bool ReportProgress(const char* title, double done) override;
    void LoadedFrom(const std::string& path, bool native) override;

    // ChildDocument (ApplyConfig above serves both interfaces); the merged menus are
    // "Ope&racje" and "&Edycja".
    bool Save() override;
    void CopyToClipboard() override;
    void Print() override;
    QList<QMenu*> MergedMenus() const override;

    // "&Otwórz..." of the main window and the toolbar.
    void Open();
    // Loads `path` into this window (the file dispatcher). The window closes itself when the
    // file went to a larger window.
    LoadResult LoadFile(const QString& path);
    // The same for a text already read from `path`: the hand-over from a smaller window.
    LoadResult LoadText(const QString& path, const SheetText& text);
    // Opens a sheet a crashed or killed program left: its caption and source file as they
    // were, its switched-off rows kept, marked changed, and copied into this program's own
    // recovery folder at once. False when its copy could not be read (the message was shown;
    // the window then closes itself).
    bool OpenRecovered(const RecoverableSheet& sheet);
    // The file the sheet was loaded from ("" for a new sheet) and whether it was a native one.
    const std::string& SourcePath() const { return source_path_; }
    bool SourceNative() const { return source_native_; }
    // The crash-recovery copy of this window; null without a recovery folder.
    RecoveryCopy* Recovery() const { return recovery_.get(); }

    // Fits column c of both grids to their texts, at least min_col_size wide.
    void FitColumnWidth(int c);
    int ColumnWidth(int c) const;
    // Recomputes a derived column over its first source's data, then fits its width.
    void RecomputeColumn(int target);
    // Puts the header grid's cursor on the format cell of column c and gives it the focus.
    void FocusFormatCell(int c);
    // True once the sheet changed since it was created, opened or saved, and not taken back
    // to that state by "&Cofnij" and "&Ponów".
    bool Modified() const;

    // Edits as the grids hand them over (text as typed).
    void sg1AfterEdit(int c, int r, const std::string& text);
    void sg2AfterEdit(int c, int r, const std::string& text);
    void sg1SelectCell(int c, int r);
    void sg2SelectCell(int c, int r);

    // Row operations of the popups.
    void SwitchRowOn(int r);
    void SwitchRowOff(int r);
    void DeleteRow(int r);

    // The transformation commands, in the order of their menus.
    enum class Morph { kSimple, kCombination, kDerivative, kChangeParams, kRowMean };
    // "&Niepewność zmiennej...": the uncertainty dialog for column c, then the column's new
    // rule with its dependants recomputed, one step; a derived column is refused.
    void UncertaintyOfColumn(int c);

    // Analyses.
    void mnu_histClick();
    void mnu_graphClick();
    void HistogramOfColumn(int c);

    // "&Cofnij" and "&Ponów": the last command on the sheet taken back, or done again.
    void mnu_undoClick();
    void mnu_redoClick();
    // "&Wklej" (Ctrl+V): the clipboard's block of numbers from the data grid's current cell.
    void mnu_pasteClick();
    // Delete in the data grid: the selected cells emptied, one step.
    void ClearSelectedCells();
    void mnu_commentClick();
    void mnu_generationClick();
    void mnu_sortClick();
    void mnu_clearClick();
    void mnu_toggleClick();
    void PopupColumnMenu(int c, const QPoint& global);
    void PopupRowMenu(int r, const QPoint& global);
    // The cell popup of cell (c, r) of the data grid, the one under the mouse.
    void PopupCellMenu(int c, int r, const QPoint& global);

    SheetGridView* sg1;
    SheetGridView* sg2;
    QToolBar* tb_tools;
    QToolBar* tb_file;
    QToolButton* btn_morph;
    QToolButton* btn_graph;
    QToolButton* btn_hist;
    QToolButton* btn_new;
    QToolButton* btn_open;
    QToolButton* btn_save;
    QMenu* mnu_operations;
    QMenu* mnu_edit;
    QAction* mnu_paste;
    QMenu* mnu_morph;
    QMenu* pm_morph;
    QMenu* pm_toggle;
    QMenu* pm_col;
    QMenu* pm_row;
    QMenu* pm_cell;
    QAction* mnu_hist;
    QAction* mnu_graph;
    QAction* mnu_pmm_simple;
    QAction* mnu_pmm_komb;
    QAction* mnu_pmm_deriv;
    QAction* mnu_pmm_simple_re;
    QAction* mnu_pmm_mean;
    QAction* mnu_uncert;
    QAction* mnu_show_uncert;
    QAction* mnu_pm_col_uncert;
    QAction* mnu_pm_cell_uncert;
    QAction* mnu_undo;
    QAction* mnu_redo;
    QAction* mnu_sort;
    QAction* mnu_clear;
    QAction* mnu_generation;
    QAction* mnu_comment;
    QAction* mnu_toggle;
    QAction* mnu_pm_col_delcol;
    QAction* mnu_pm_col_hist;
    QAction* mnu_pm_row_delrow;
    QAction* mnu_pm_row_active;
    QAction* mnu_pm_row_deactive;
    QAction* mnu_pm_cell_delcol;
    QAction* mnu_pm_cell_delrow;
    QAction* mnu_pm_cell_active;
    QAction* mnu_pm_cell_deactive;
    QAction* mnu_pm_cell_hist;

    int GraphCounter() const { return graph_counter_; }
    int HistogramCounter() const { return histogram_counter_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    LoadResult FinishLoad(LoadResult result, const QString& path, const SheetText& text,
                          bool handed_over);
    // Runs `load` into `window`, made for it, and closes that window again when the file is
    // not opened or the load fails.
    static void InNewWindow(Tf_grid* window, const std::function<LoadResult()>& load);
    // Closes the window without asking to keep its changes.
    void CloseQuietly();
    // SheetObserver: changes are gathered and shown once the current command returns.
    void CellChanged(int column, int row) override;
    void ColumnChanged(int column) override;
    void RowActivityChanged(int row) override;
    void HeaderChanged(int column, int header_row) override;
    void HistoryChanged() override;
    void FitColumnWidthRequested(int column) override;
    void SheetResized() override;

    void BuildGrids();
    void BuildMenus();
    void BuildToolbars();
    void BuildPopups();
    void ApplyColours();
    void ApplySizes();
    // Column widths set while one lives reach the headers without a repaint for each.
    class ColumnWidthBatch {
      public:
        explicit ColumnWidthBatch(Tf_grid& grid);
        ~ColumnWidthBatch();
        ColumnWidthBatch(const ColumnWidthBatch&) = delete;
        ColumnWidthBatch& operator=(const ColumnWidthBatch&) = delete;

      private:
        Tf_grid& grid_;
    };
    void SetColumnWidth(int c, int width);
    void MarkCell(int column, int row);
    void ScheduleFlush();
    void FlushChanges();
    int ContentWidth(int c) const;
    int TextWidth(const std::string& text) const;
    // The fit the core asks for after writing cells: when only a few cells of the column
    // changed since its last fit, only they are measured (the column then only widens).
    void FitColumnAfterChanges(int c);
    void AddChildWindow(QWidget* child);
    QStringList NamesOf(const std::vector<int>& columns) const;
    bool AskToKeepChanges();
    void ClearColumnCommand(int c);
    // Where a set of the four items is shown: the "&Przekształcenia danych..." submenu with
    // its keys F5..F8 (the row mean has none), the toolbar button's menu with the same captions and
    // no keys, or a grid popup with its own captions, whose one-column commands take the popup's
    // column.
    enum class MorphPlace { kOperationsMenu, kToolbarMenu, kPopup };
    // Appends the transformation items to `menu` and wires them; returns them in order.
    using MorphActions = std::array<QAction*, 5>;
    MorphActions AddMorphItems(QMenu* menu, MorphPlace place);
    // The preselected column comes from a popup (0 from the menus).
    void RunMorph(Morph command, int preselected);
    void NewSheetFromToolbar();

    Tf_main* owner_;
    TConfig settings_;
    std::unique_ptr<TDataSheet> sheet_;
    std::string comment_;
    SheetTableModel* data_model_;
    HeaderTableModel* header_model_;
    std::vector<int> widths_;
    bool tools_collapsed_ = false;
    int graph_counter_ = 0;
    int histogram_counter_ = 0;
    bool modified_ = false;  // the caption or description changed; the cells have History()
    bool closing_without_question_ = false;
    std::string source_path_;  // the file the sheet was loaded from, "" for a new sheet
    bool source_native_ = false;
    std::optional<TConfig> larger_sheet_;  // where a reader handed the file being loaded
    QElapsedTimer busy_clock_;             // since the file work began
    Tf_progress* progress_ = nullptr;      // its progress window, once shown
    qint64 progress_shown_at_ = 0;
    int popup_column_ = 0;
    int popup_row_ = 0;
    QList<QPointer<QWidget>> analysis_windows_;
    AnalysisFollowers followers_;
    std::unique_ptr<RecoveryCopy> recovery_;

    // Changes waiting for the next repaint.
    bool flush_pending_ = false;
    bool reset_pending_ = false;
    int dirty_left_ = 0, dirty_right_ = -1, dirty_top_ = 0, dirty_bottom_ = -1;
    int dirty_row_top_ = 0, dirty_row_bottom_ = -1;
    int dirty_header_left_ = 0, dirty_header_right_ = -1;
    // The columns waiting for a fit, each once: a load asks for every column of the sheet,
    // and a tree of 100,000 of them took longer to fill and walk than the fits of the few
    // columns that hold data.
    std::vector<int> fit_pending_;
    std::vector<bool> fit_marked_;
    // Per column: its content width at the last fit (-1 unknown) and the rows changed since.
    static constexpr std::size_t kFewChangedCells = 256;
    std::vector<int> content_width_;
    std::vector<std::vector<int>> changed_rows_;
    std::vector<bool> many_changed_;
    mutable TextWidths text_widths_;
};

}  // namespace mirax::ui
