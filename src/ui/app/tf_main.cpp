// Tf_main: start of the frame, its menus, child windows and the routing of commands to them.
#include "ui/app/tf_main.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>
#include <new>
#include <string>

#include "core/error.h"
#include "core/settings/config_file.h"
#include "core/settings/recent_files.h"
#include "core/sheet/transform_operations.h"
#include "ui/app/calculator.h"
#include "ui/app/child_document.h"
#include "ui/app/error_display.h"
#include "ui/app/menu_items.h"
#include "ui/app/permanent_windows.h"
#include "ui/app/prompter.h"
#include "ui/app/tf_about.h"
#include "ui/app/tf_const.h"
#include "ui/dialogs/tf_recover.h"
#include "ui/settings/config_commands.h"
#include "ui/sheetwin/tf_grid.h"

namespace mirax::ui {

namespace {

ChildDocument* DocumentOf(QWidget* child) {
    return dynamic_cast<ChildDocument*>(child);
}

}  // namespace

Tf_main::Tf_main(const AppPaths& paths, const QStringList& files, QWidget* parent)
    : QMainWindow(parent), paths_(paths), files_to_open_(files) {
    setWindowTitle("Mirax 4 - Program Analizy Danych");
    mdi_area_ = new QMdiArea(this);
    mdi_area_->setBackground(QColor(128, 128, 128));
    mdi_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_area_);
    printer_ = std::make_unique<QPrinter>();
    setAcceptDrops(true);
    BuildMenus();
    recent_files_ = LoadRecentFiles(paths_.ini.toStdString());
    ListRecentFiles();
    // A new run's file dialogs start where the last run left off: in the folder of the file
    // it last opened or saved.
    if (!recent_files_.empty())
        RememberFileFolder(QString::fromStdString(recent_files_.front()));
    connect(mdi_area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        MergeChildMenus(window);
        UpdateMenuItems();
    });
    UpdateMenuItems();
}

Tf_main::~Tf_main() {
    // Children are hidden during destruction; the frame no longer follows their activation.
    disconnect(mdi_area_, nullptr, this, nullptr);
}

void Tf_main::BuildMenus() {
    mnu_file = menuBar()->addMenu("&Plik");
    mnu_new = AddItem(mnu_file, "&Nowy", QKeySequence("Ctrl+N"));
    mnu_load = AddItem(mnu_file, "&Otwórz...", QKeySequence("Ctrl+O"));
    mnu_save = AddItem(mnu_file, "&Zapisz...", QKeySequence("Ctrl+S"));
    mnu_copy = AddItem(mnu_file, "Skopiuj &do schowka", QKeySequence("Ctrl+C"));
    mnu_close = AddItem(mnu_file, "Za&mknij", QKeySequence("Ctrl+F4"));
    mnu_file->addSeparator();
    mnu_print = AddItem(mnu_file, "&Drukuj...", QKeySequence("Ctrl+P"));
    mnu_printersetup = AddItem(mnu_file, "&Ustawienia drukarki...", QKeySequence("Ctrl+D"));
    mnu_pagesetup = AddItem(mnu_file, "&Ustawienia &strony...");
    mnu_file->addSeparator();
    mnu_exit = AddItem(mnu_file, "Za&kończ program", QKeySequence("Alt+F4"));

    mnu_tools = menuBar()->addMenu("&Narzędzia");
    mnu_calc = AddItem(mnu_tools, "Ka&lkulator", QKeySequence("Ctrl+K"));
    mnu_const = AddItem(mnu_tools, "&Tablica stałych", QKeySequence("Ctrl+T"));
    mnu_config = AddItem(mnu_tools, "&Konfiguracja programu");

    mnu_window = menuBar()->addMenu("&Okno");
    mnu_tilev = AddItem(mnu_window, "&Sąsiadująco w pionie");
    mnu_tileh = AddItem(mnu_window, "Sąsiadująco w &poziomie");
    mnu_cascade = AddItem(mnu_window, "&Kaskada");
    mnu_arrangeall = AddItem(mnu_window, "&Uporządkuj");
    mnu_window->addSeparator();
    mnu_next = AddItem(mnu_window, "N&astępne");
    mnu_prev = AddItem(mnu_window, "P&oprzednie");
    mnu_window->addSeparator();
    mnu_min = AddItem(mnu_window, "Mi&nimalizuj wszystkie");

    mnu_help = menuBar()->addMenu("Pomo&c");
    mnu_f1 = AddItem(mnu_help, "&Instrukcja do programu", QKeySequence(Qt::Key_F1));
    mnu_about = AddItem(mnu_help, "&O programie...", QKeySequence(Qt::Key_F12));

    auto bind = [this](QAction* action, void (Tf_main::*handler)()) {
        connect(action, &QAction::triggered, this,
                Guarded(this, [this, handler] { (this->*handler)(); }));
    };
    bind(mnu_new, &Tf_main::mnu_newClick);
    bind(mnu_load, &Tf_main::mnu_loadClick);
    bind(mnu_save, &Tf_main::mnu_saveClick);
    bind(mnu_copy, &Tf_main::mnu_copyClick);
    bind(mnu_close, &Tf_main::mnu_closeClick);
    bind(mnu_print, &Tf_main::mnu_printClick);
    bind(mnu_printersetup, &Tf_main::mnu_printersetupClick);
    bind(mnu_pagesetup, &Tf_main::mnu_pagesetupClick);
    connect(mnu_exit, &QAction::triggered, this, &QWidget::close);
    bind(mnu_calc, &Tf_main::mnu_calcClick);
    bind(mnu_const, &Tf_main::mnu_constClick);
    bind(mnu_config, &Tf_main::mnu_configClick);
    bind(mnu_tilev, &Tf_main::mnu_tilevClick);
    bind(mnu_tileh, &Tf_main::mnu_tilehClick);
    connect(mnu_cascade, &QAction::triggered, mdi_area_, &QMdiArea::cascadeSubWindows);
    bind(mnu_arrangeall, &Tf_main::mnu_arrangeallClick);
    connect(mnu_next, &QAction::triggered, mdi_area_, &QMdiArea::activateNextSubWindow);
    connect(mnu_prev, &QAction::triggered, mdi_area_, &QMdiArea::activatePreviousSubWindow);
    bind(mnu_min, &Tf_main::mnu_minClick);
    connect(mnu_window, &QMenu::aboutToShow, this, &Tf_main::ListWindows);
    bind(mnu_f1, &Tf_main::mnu_f1Click);
    bind(mnu_about, &Tf_main::mnu_aboutClick);

    for (QMenu* menu : {mnu_file, mnu_tools, mnu_window, mnu_help}) {
        for (QAction* action : menu->actions()) {
            if (!action->shortcut().isEmpty())
                frame_keys_.append({action, action->shortcut()});
        }
    }
}

void Tf_main::UpdateMenuItems() {
    bool any = !mdi_area_->subWindowList().isEmpty();
    for (QAction* action : {mnu_close, mnu_save, mnu_copy, mnu_print, mnu_pagesetup, mnu_tileh,
                            mnu_tilev, mnu_cascade, mnu_arrangeall, mnu_next, mnu_prev, mnu_min}) {
        action->setEnabled(any);
    }
    mnu_window->menuAction()->setEnabled(any);
}

void Tf_main::ListWindows() {
    for (QAction* item : window_items_) {
        mnu_window->removeAction(item);
        item->deleteLater();
    }
    window_items_.clear();
    const QList<QMdiSubWindow*> windows = mdi_area_->subWindowList();
    if (windows.isEmpty())
        return;
    window_items_.append(mnu_window->addSeparator());
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        ++number;
        // The first nine get their digit as the accelerator, as in other MDI programs.
        QString title = window->windowTitle();
        title.replace('&', "&&");
        QAction* item =
            mnu_window->addAction(number < 10 ? QString("&%1 %2").arg(number).arg(title)
                                              : QString("%1 %2").arg(number).arg(title));
        item->setCheckable(true);
        item->setChecked(window == mdi_area_->activeSubWindow());
        QPointer<QMdiSubWindow> target(window);
        connect(item, &QAction::triggered, this, [this, target] {
            if (target)
                mdi_area_->setActiveSubWindow(target);
        });
        window_items_.append(item);
    }
}

QStringList Tf_main::RecentFiles() const {
    QStringList files;
    for (const std::string& file : recent_files_)
        files << QString::fromStdString(file);
    return files;
}

void Tf_main::NoteRecentFile(const QString& path) {
    SetRecentFiles(WithRecentFile(recent_files_, QFileInfo(path).absoluteFilePath().toStdString()));
}

void Tf_main::SetRecentFiles(std::vector<std::string> files) {
    recent_files_ = std::move(files);
    ListRecentFiles();
    try {
        SaveRecentFiles(recent_files_, paths_.ini.toStdString());
    } catch (const std::exception&) {
        // The list is a convenience: a settings file that cannot be written must not turn
        // every open and save into an error box; the menu keeps the list for this session.
    }
}

void Tf_main::ListRecentFiles() {
    for (QAction* item : recent_items_) {
        mnu_file->removeAction(item);
        item->deleteLater();
    }
    recent_items_.clear();
    int number = 0;
    for (const std::string& file : recent_files_) {
        ++number;
        const QString path = QString::fromStdString(file);
        QString name = QFileInfo(path).fileName();
        name.replace('&', "&&");
        auto* item = new QAction(QString("&%1 %2").arg(number).arg(name), mnu_file);
        item->setToolTip(path);
        item->setStatusTip(path);
        connect(item, &QAction::triggered, this,
                Guarded(this, [this, path] { OpenRecentFile(path); }));
        mnu_file->insertAction(mnu_exit, item);
        recent_items_.append(item);
    }
    if (!recent_items_.isEmpty()) {
        auto* separator = new QAction(mnu_file);
        separator->setSeparator(true);
        mnu_file->insertAction(mnu_exit, separator);
        recent_items_.append(separator);
    }
}

void Tf_main::OpenRecentFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        Prompter::Current().Message(this, "Uwaga!", "Plik " + path + " nie istnieje.");
        SetRecentFiles(WithoutRecentFile(recent_files_, path.toStdString()));
        return;
    }
    // A sheet that already holds data keeps it, as with "&Otwórz...".
    auto* sheet = qobject_cast<Tf_grid*>(ActiveChild());
    if (!sheet || !ColumnsWithData(sheet->Sheet()).empty())
        sheet = NewSheet();
    sheet->LoadFile(path);
}

void Tf_main::MergeChildMenus(QMdiSubWindow* window) {
    for (const QPointer<QAction>& action : merged_) {
        if (action)
            menuBar()->removeAction(action);
    }
    merged_.clear();
    ChildDocument* child = window ? DocumentOf(window->widget()) : nullptr;
    QList<QKeySequence> child_keys;
    if (child) {
        for (QMenu* menu : child->MergedMenus()) {
            menuBar()->insertAction(mnu_tools->menuAction(), menu->menuAction());
            merged_ << menu->menuAction();
            for (QAction* action : menu->actions()) {
                if (!action->shortcut().isEmpty())
                    child_keys << action->shortcut();
            }
        }
    }
    // Two items on one key cancel each other (Qt calls the key ambiguous and runs neither), so
    // the frame gives up a key the active child uses: Ctrl+K fits the parabola in a graph
    // window and starts the calculator everywhere else.
    for (const auto& [action, keys] : frame_keys_) {
        if (action)
            action->setShortcut(child_keys.contains(keys) ? QKeySequence() : keys);
    }
}

void Tf_main::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

namespace {

// The local files a drag carries; empty when it carries anything else too.
QStringList DroppedFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        files << url.toLocalFile();
    }
    return files;
}

}  // namespace

void Tf_main::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Tf_main::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    for (const QString& file : files)
        OpenInNewSheet(file);
}

void Tf_main::OpenInNewSheet(const QString& file) {
    Tf_grid* sheet = NewSheet();
    if (sheet)
        RunCommand(this, [&] { sheet->LoadFile(file); });
}

void Tf_main::FormShow() {
    try {
        config_ = std::make_unique<TConfig>(LoadConfig(paths_.ini.toStdString()));
    } catch (const std::exception& error) {
        // The program goes on with the built-in settings rather than without a sheet.
        config_ = std::make_unique<TConfig>();
        ShowCommandError(this, error);
    }
    if (!paths_.recovery.isEmpty())
        recovery_ = RecoveryStore::Open(paths_.recovery.toStdString());
    const bool recovered = OfferRecovery();
    if (files_to_open_.isEmpty()) {
        if (!recovered)
            NewSheet();
        return;
    }
    for (const QString& file : files_to_open_)
        OpenInNewSheet(file);
}

bool Tf_main::OfferRecovery() {
    if (paths_.recovery.isEmpty())
        return false;
    AbandonedSheets left(paths_.recovery.toStdString(), recovery_ ? recovery_->Folder() : "");
    if (left.Sheets().empty())
        return false;
    const std::optional<std::vector<bool>> chosen = Tf_recover::Run(this, left.Sheets());
    if (!chosen)
        return false;  // "Pomiń": offered again at the next start
    bool opened = false;
    for (std::size_t i = 0; i < left.Sheets().size(); ++i) {
        if (!(*chosen)[i]) {
            left.Drop(i);
            continue;
        }
        const RecoverableSheet sheet = left.Sheets()[i];
        TConfig settings = *config_;
        settings.colcount = std::max(settings.colcount, ClampColCount(sheet.info.colcount));
        settings.rowcount = std::max(settings.rowcount, ClampRowCount(sheet.info.rowcount));
        bool recovered = false;
        RunCommand(this, [&] { recovered = CreateSheetWindow(settings)->OpenRecovered(sheet); });
        // A copy that did not open stays for another try; one that did is in this run's
        // folder now (or, without one, only in its window).
        if (recovered) {
            left.Drop(i);
            opened = true;
        }
    }
    return opened;
}

Tf_grid* Tf_main::CreateSheetWindow(const TConfig& settings) {
    Tf_grid* sheet = nullptr;
    try {
        sheet = new Tf_grid(this, settings);
    } catch (const std::bad_alloc&) {
        // Nothing of the window is left; the open ones are untouched.
        throw Error("Zabrakło pamięci na nowy arkusz (" +
                    std::to_string(ClampColCount(settings.colcount) - 1) + " kolumn, " +
                    std::to_string(ClampRowCount(settings.rowcount)) +
                    " wierszy); otwarte arkusze pozostają bez zmian.");
    }
    AddChild(sheet);
    return sheet;
}

Tf_grid* Tf_main::NewSheet() {
    if (!config_)
        config_ = std::make_unique<TConfig>();
    Tf_grid* sheet = CreateSheetWindow(*config_);
    ++sheet_counter_;
    sheet->setWindowTitle(QString("Dane %1").arg(sheet_counter_));
    return sheet;
}

QMdiSubWindow* Tf_main::AddChild(QWidget* child) {
    QMdiSubWindow* window = mdi_area_->addSubWindow(child);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QObject::destroyed, this, [this] { UpdateMenuItems(); });
    window->showMaximized();
    UpdateMenuItems();
    return window;
}

QList<QWidget*> Tf_main::Children() const {
    QList<QWidget*> children;
    for (QMdiSubWindow* window : mdi_area_->subWindowList())
        children << window->widget();
    return children;
}

QWidget* Tf_main::ActiveChild() const {
    QMdiSubWindow* window = mdi_area_->activeSubWindow();
    return window ? window->widget() : nullptr;
}

ChildDocument* Tf_main::ActiveDocument() const {
    return DocumentOf(ActiveChild());
}

void Tf_main::mnu_newClick() {
    NewSheet();
}

void Tf_main::mnu_loadClick() {
    auto* sheet = qobject_cast<Tf_grid*>(ActiveChild());
    if (!sheet)
        sheet = NewSheet();
    sheet->Open();
}

void Tf_main::mnu_saveClick() {
    if (ChildDocument* document = ActiveDocument())
        document->Save();
}

void Tf_main::mnu_copyClick() {
    if (ChildDocument* document = ActiveDocument())
        document->CopyToClipboard();
}

void Tf_main::mnu_closeClick() {
    if (QMdiSubWindow* window = mdi_area_->activeSubWindow())
        window->close();
}

void Tf_main::mnu_printClick() {
    if (ChildDocument* document = ActiveDocument())
        document->Print();
}

void Tf_main::mnu_printersetupClick() {
    QPrintDialog dialog(printer_.get(), this);
    Prompter::Current().RunDialog(&dialog);
}

void Tf_main::mnu_pagesetupClick() {
    if (config_)
        SetUpPages(this, *config_, paths_.ini.toStdString());
}

void Tf_main::mnu_calcClick() {
    StartCalculator(this);
}

void Tf_main::mnu_constClick() {
    if (Tf_const* table = Permanent().constants) {
        table->show();
        table->raise();
    }
}

void Tf_main::mnu_configClick() {
    if (!config_)
        config_ = std::make_unique<TConfig>();
    ConfigureProgram(this, *config_, paths_.ini.toStdString(),
                     [this](const TConfig&) { ApplyConfigToChildren(); });
}

void Tf_main::ApplyConfigToChildren() {
    QList<QWidget*> children = Children();
    for (int i = children.size() - 1; i >= 0; --i) {
        if (ChildDocument* document = DocumentOf(children[i]))
            document->ApplyConfig(*config_);
    }
}

void Tf_main::Tile(bool side_by_side) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : mdi_area_->subWindowList()) {
        if (!window->isMinimized())
            windows << window;
    }
    if (windows.isEmpty())
        return;
    QRect area = mdi_area_->viewport()->rect();
    int n = windows.size();
    for (int i = 0; i < n; ++i) {
        windows[i]->showNormal();
        if (side_by_side) {
            int left = area.width() * i / n;
            int right = area.width() * (i + 1) / n;
            windows[i]->setGeometry(left, 0, right - left, area.height());
        } else {
            int top = area.height() * i / n;
            int bottom = area.height() * (i + 1) / n;
            windows[i]->setGeometry(0, top, area.width(), bottom - top);
        }
    }
}

void Tf_main::mnu_tilevClick() {
    Tile(true);
}

void Tf_main::mnu_tilehClick() {
    Tile(false);
}

void Tf_main::mnu_arrangeallClick() {
    // Minimised children line up along the bottom edge, as icons do.
    QRect area = mdi_area_->viewport()->rect();
    int x = 0;
    int y = area.bottom();
    for (QMdiSubWindow* window : mdi_area_->subWindowList()) {
        if (!window->isMinimized())
            continue;
        QSize size = window->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= size.height();
        }
        window->move(x, y - size.height() + 1);
        x += size.width();
    }
}

void Tf_main::mnu_minClick() {
    QList<QMdiSubWindow*> windows = mdi_area_->subWindowList();
    for (int i = windows.size() - 1; i >= 0; --i)
        windows[i]->showMinimized();
}

void Tf_main::mnu_f1Click() {
    if (paths_.help.isEmpty() || !QFileInfo(paths_.help).isFile()) {
        Prompter::Current().Message(this, "Niestety...",
                                    QString::fromUtf8("Nie znaleziono instrukcji programu") +
                                        (paths_.help.isEmpty() ? QString() : " " + paths_.help) +
                                        ".");
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(paths_.help))) {
        Prompter::Current().Message(
            this, "Niestety...",
            QString::fromUtf8("Nie udało się otworzyć instrukcji programu ") + paths_.help +
                QString::fromUtf8(": w systemie nie ma programu do przeglądania plików PDF."));
    }
}

void Tf_main::mnu_aboutClick() {
    if (Tf_about* about = Permanent().about)
        Prompter::Current().RunDialog(about);
}

void Tf_main::closeEvent(QCloseEvent* event) {
    // Every sheet with changes asks before it goes; one answer "Anuluj" keeps the program.
    for (QMdiSubWindow* window : mdi_area_->subWindowList()) {
        if (!window->close()) {
            event->ignore();
            return;
        }
    }
    config_.reset();
    event->accept();
}

}  // namespace mirax::ui
