// Tf_main: the multiple-document frame, its menus and the routing of commands to children.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "core/io/recovery_store.h"
#include "core/settings/config.h"
#include "ui/app/app_paths.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;

namespace mirax::ui {

class ChildDocument;
class Tf_grid;

class Tf_main : public QMainWindow {
    Q_OBJECT
  public:
    // `files` are opened at the first showing, each in its own sheet window.
    Tf_main(const AppPaths& paths, const QStringList& files, QWidget* parent = nullptr);
    ~Tf_main() override;

    // The settings in force; null until the first showing loaded them.
    const TConfig* Config() const { return config_.get(); }
    const AppPaths& Paths() const { return paths_; }
    int SheetCounter() const { return sheet_counter_; }
    QMdiArea* MdiArea() const { return mdi_area_; }
    QPrinter* Printer() const { return printer_.get(); }

    // "&Nowy": a new empty sheet window captioned "Dane " + the next number.
    Tf_grid* NewSheet();
    // A sheet window with `settings`, captioned "Dane" (the loader retitles it).
    Tf_grid* CreateSheetWindow(const TConfig& settings);
    // Shows `child` as a child window of the frame; returns its frame window.
    QMdiSubWindow* AddChild(QWidget* child);
    QList<QWidget*> Children() const;
    QWidget* ActiveChild() const;
    // The active child's commands (save, copy, print, menus); null without a child.
    ChildDocument* ActiveDocument() const;

    void mnu_newClick();
    void mnu_loadClick();
    void mnu_saveClick();
    void mnu_copyClick();
    void mnu_closeClick();
    void mnu_printClick();
    void mnu_printersetupClick();
    void mnu_pagesetupClick();
    void mnu_calcClick();
    void mnu_constClick();
    void mnu_configClick();
    void mnu_tilevClick();
    void mnu_tilehClick();
    void mnu_arrangeallClick();
    void mnu_minClick();
    void mnu_f1Click();
    void mnu_aboutClick();
    void UpdateMenuItems();
    // A sheet was opened from or saved to `path`: it heads the recent files of "&Plik".
    void NoteRecentFile(const QString& path);
    // A recent file chosen from "&Plik": opened as from "&Otwórz...", or, when it is gone,
    // named in a message and taken off the list.
    void OpenRecentFile(const QString& path);
    QStringList RecentFiles() const;

    // The recovery folder of this run; null when there is none (no folder given, or it could
    // not be made).
    std::shared_ptr<RecoveryStore> Recovery() const { return recovery_; }

    QMenu* mnu_file;
    QMenu* mnu_tools;
    QMenu* mnu_window;
    QMenu* mnu_help;
    QAction* mnu_new;
    QAction* mnu_load;
    QAction* mnu_save;
    QAction* mnu_copy;
    QAction* mnu_close;
    QAction* mnu_print;
    QAction* mnu_printersetup;
    QAction* mnu_pagesetup;
    QAction* mnu_exit;
    QAction* mnu_calc;
    QAction* mnu_const;
    QAction* mnu_config;
    QAction* mnu_tilev;
    QAction* mnu_tileh;
    QAction* mnu_cascade;
    QAction* mnu_arrangeall;
    QAction* mnu_next;
    QAction* mnu_prev;
    QAction* mnu_min;
    // The open windows at the end of "&Okno", numbered, the active one checked; made afresh
    // each time the menu opens.
    QList<QAction*> window_items_;
    void ListWindows();
    // The recent files above "Za&kończ program", "&1 name" first, with a separator after.
    QList<QAction*> recent_items_;
    QAction* mnu_f1;
    QAction* mnu_about;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Files dropped on the window open as from "&Otwórz...", each in a sheet of its own.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void BuildMenus();
    void FormShow();
    void MergeChildMenus(QMdiSubWindow* window);
    void ApplyConfigToChildren();
    void Tile(bool side_by_side);
    void SetRecentFiles(std::vector<std::string> files);
    void ListRecentFiles();
    // A file of the command line or of a drop, in a sheet of its own.
    void OpenInNewSheet(const QString& file);
    // The sheets an earlier run left behind, offered at the start; true when any opened.
    bool OfferRecovery();

    AppPaths paths_;
    QStringList files_to_open_;
    std::unique_ptr<TConfig> config_;
    std::shared_ptr<RecoveryStore> recovery_;
    std::vector<std::string> recent_files_;
    std::unique_ptr<QPrinter> printer_;
    QMdiArea* mdi_area_;
    int sheet_counter_ = 0;
    bool shown_ = false;
    QList<QPointer<QAction>> merged_;  // the active child's menus while merged
    // The frame's items with their keys, which they give up while the active child uses them.
    QList<QPair<QPointer<QAction>, QKeySequence>> frame_keys_;
};

}  // namespace mirax::ui
