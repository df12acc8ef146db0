// The main window: menus, enabled states, sheet numbering, merged menus, routing and closing.
#include "ui/app/tf_main.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QUrl>

#include <new>

#include "core/error.h"
#include "support/shell_test_prompter.h"
#include "ui/analysis/tf_graph.h"
#include "ui/analysis/tf_hist.h"
#include "ui/app/error_display.h"
#include "ui/dialogs/tf_ccx.h"
#include "ui/sheetwin/tf_grid.h"

namespace mirax::ui {
namespace {

using testing::ShellTestPrompter;

class TfMainTest : public ::testing::Test {
  protected:
    TfMainTest() {
        AppPaths paths;
        paths.ini = dir.filePath("mirax.ini");
        paths.help = dir.filePath("mirax.pdf");
        paths.constants = dir.filePath("const.txt");
        main = std::make_unique<Tf_main>(paths, QStringList());
    }

    QStringList MenuTitles() {
        QStringList titles;
        for (QAction* action : main->menuBar()->actions())
            titles << action->text();
        return titles;
    }
    QStringList Captions() {
        QStringList titles;
        for (QWidget* child : main->Children())
            titles << child->windowTitle();
        return titles;
    }
    void Process() { QApplication::processEvents(); }
    // Saves a sheet of one value in a column named `name` as <dir>/<name>.mrx; "" when the
    // save fails.
    QString SavedSheet(const char* name) {
        TConfig settings;
        Tf_grid source(nullptr, settings);
        source.Sheet().SetText(1, 0, "1");
        source.Sheet().SetHeader(1, kHeaderName, name);
        const QString path = dir.filePath(QString(name) + ".mrx");
        prompter.file_names.push_back(path);
        return source.Save() ? path : QString();
    }
    // Shows the main window; returns its sheet window, "Dane 1".
    Tf_grid* ShownSheet() {
        main->show();
        Process();
        return qobject_cast<Tf_grid*>(main->ActiveChild());
    }

    ShellTestPrompter prompter;
    QTemporaryDir dir;
    std::unique_ptr<Tf_main> main;
};

TEST_F(TfMainTest, FirstShowingLoadsSettingsAndOpensDane1) {
    EXPECT_EQ(main->windowTitle(), "Mirax 4 - Program Analizy Danych");
    EXPECT_EQ(main->Config(), nullptr);
    main->show();
    Process();
    ASSERT_NE(main->Config(), nullptr);
    EXPECT_EQ(Captions(), QStringList({"Dane 1"}));
    EXPECT_EQ(main->SheetCounter(), 1);
}

TEST_F(TfMainTest, EachFileOfTheCommandLineOpensInItsOwnSheet) {
    QStringList files;
    for (const char* name : {"a", "b"}) {
        const QString path = SavedSheet(name);
        ASSERT_FALSE(path.isEmpty());
        files << path;
    }
    Tf_main started(main->Paths(), files);
    started.show();
    Process();
    QList<QWidget*> children = started.Children();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(qobject_cast<Tf_grid*>(children[0])->Sheet().Name(1), "a");
    EXPECT_EQ(qobject_cast<Tf_grid*>(children[1])->Sheet().Name(1), "b");
    EXPECT_EQ(started.SheetCounter(), 2);
}

TEST_F(TfMainTest, FilesDroppedOnTheWindowOpenEachInItsOwnSheet) {
    main->show();
    Process();
    QList<QUrl> urls;
    for (const char* name : {"a", "b"}) {
        const QString path = SavedSheet(name);
        ASSERT_FALSE(path.isEmpty());
        urls << QUrl::fromLocalFile(path);
    }
    auto drop = [this](const QList<QUrl>& carried) {
        QMimeData data;
        data.setUrls(carried);
        const QPoint at = main->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(main.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(main.get(), &dropped);
        Process();
        return true;
    };
    EXPECT_FALSE(drop({QUrl("https://example.org/a.mrx")}));  // not a file here
    ASSERT_TRUE(drop(urls));
    QList<QWidget*> children = main->Children();
    ASSERT_EQ(children.size(), 3);  // Dane 1 stays as it was
    EXPECT_EQ(qobject_cast<Tf_grid*>(children[1])->Sheet().Name(1), "a");
    EXPECT_EQ(qobject_cast<Tf_grid*>(children[2])->Sheet().Name(1), "b");
}

TEST_F(TfMainTest, MenuItemsCarryTheirCaptionsShortcutsAndSeparators) {
    auto captions = [](QMenu* menu) {
        QStringList list;
        for (QAction* action : menu->actions()) {
            list << (action->isSeparator() ? QString("-")
                                           : action->text() + "|" + action->shortcut().toString());
        }
        return list;
    };
    EXPECT_EQ(captions(main->mnu_file),
              QStringList({"&Nowy|Ctrl+N", "&Otwórz...|Ctrl+O", "&Zapisz...|Ctrl+S",
                           "Skopiuj &do schowka|Ctrl+C", "Za&mknij|Ctrl+F4", "-",
                           "&Drukuj...|Ctrl+P", "&Ustawienia drukarki...|Ctrl+D",
                           "&Ustawienia &strony...|", "-", "Za&kończ program|Alt+F4"}));
    EXPECT_EQ(
        captions(main->mnu_tools),
        QStringList({"Ka&lkulator|Ctrl+K", "&Tablica stałych|Ctrl+T", "&Konfiguracja programu|"}));
    EXPECT_EQ(captions(main->mnu_window),
              QStringList({"&Sąsiadująco w pionie|", "Sąsiadująco w &poziomie|", "&Kaskada|",
                           "&Uporządkuj|", "-", "N&astępne|", "P&oprzednie|", "-",
                           "Mi&nimalizuj wszystkie|"}));
    EXPECT_EQ(captions(main->mnu_help),
              QStringList({"&Instrukcja do programu|F1", "&O programie...|F12"}));
}

// Ctrl+K belongs to the graph window while it is active and to the calculator elsewhere.
TEST_F(TfMainTest, CtrlKFitsTheParabolaInAGraphAndStartsTheCalculatorElsewhere) {
    // A stand-in calculator on the search path records that it was started.
    QTemporaryDir bin;
    const QString started = bin.filePath("started");
    {
        QFile script(bin.filePath("xcalc"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        QTextStream(&script) << "#!/bin/sh\n: > '" << started << "'\n";
    }
    QFile::setPermissions(bin.filePath("xcalc"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray old_path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8());

    main->show();
    QApplication::setActiveWindow(main.get());
    Process();
    TXYData pairs;
    pairs.title = "Dane 1.Wykres 1";
    pairs.x_name = "x";
    pairs.y_name = "y";
    pairs.x_format = pairs.y_format = "####.##";
    pairs.x = {1.0, 2.0, 3.0, 4.0};
    pairs.y = {1.0, 4.1, 8.9, 16.2};
    auto* graph = new Tf_graph(nullptr, pairs, *main->Config());
    main->AddChild(graph);
    Process();
    graph->setFocus();
    Process();
    QString report_title;
    prompter.on_dialog.push_back([&](QDialog* dialog) { report_title = dialog->windowTitle(); });
    QTest::keyClick(graph, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(report_title.contains(QString::fromUtf8("kwadratow")))
        << report_title.toStdString();
    EXPECT_FALSE(QFile::exists(started));
    EXPECT_TRUE(main->mnu_calc->shortcut().isEmpty());

    main->MdiArea()->setActiveSubWindow(main->MdiArea()->subWindowList()[0]);
    Process();
    QWidget* sheet = main->ActiveChild();
    sheet->setFocus();
    Process();
    EXPECT_EQ(main->mnu_calc->shortcut(), QKeySequence("Ctrl+K"));
    QTest::keyClick(sheet, Qt::Key_K, Qt::ControlModifier);
    for (int i = 0; i < 100 && !QFile::exists(started); ++i)
        QTest::qWait(20);
    EXPECT_TRUE(QFile::exists(started));
    EXPECT_TRUE(prompter.boxes.empty());
    qputenv("PATH", old_path);
}

// The calculator and the help document say so when the system cannot open them.
TEST_F(TfMainTest, CalculatorAndHelpThatCannotStartSayWhy) {
    QTemporaryDir empty;
    const QByteArray old_path = qgetenv("PATH");
    qputenv("PATH", empty.path().toUtf8());
    main->mnu_calcClick();
    qputenv("PATH", old_path);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Niestety...");
    EXPECT_TRUE(prompter.boxes[0].text.startsWith(
        QString::fromUtf8("Nie znaleziono żadnego programu kalkulatora.")))
        << prompter.boxes[0].text.toStdString();

    // No help document at all, then one that the offscreen platform has no viewer for.
    main->mnu_f1Click();
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[1].text,
              QString::fromUtf8("Nie znaleziono instrukcji programu ") + main->Paths().help + ".");
    {
        QFile help(main->Paths().help);
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        help.write("%PDF-1.4\n");
    }
    main->mnu_f1Click();
    ASSERT_EQ(prompter.boxes.size(), 3u);
    EXPECT_EQ(prompter.boxes[2].title, "Niestety...");
    EXPECT_TRUE(prompter.boxes[2].text.endsWith(
        QString::fromUtf8(": w systemie nie ma programu do przeglądania plików PDF.")));
}

// A job that cannot start says why, and the next one starts afresh from the printer setup: a
// failed job no longer leaves the one shared printer active and deaf to "Ustawienia drukarki".
TEST_F(TfMainTest, AFailedPrintIsReportedAndTheNextOnePrints) {
    auto* sheet = ShownSheet();
    ASSERT_NE(sheet, nullptr);
    sheet->Sheet().SetHeader(1, kHeaderName, "t");
    for (int r = 0; r < 3; ++r)
        sheet->Sheet().SetText(1, r, std::to_string(r));
    auto choose_all = [](QDialog* dialog) {
        auto* choose = qobject_cast<Tf_ccx*>(dialog);
        ASSERT_NE(choose, nullptr);
        choose->btn_all->click();
        choose->btn_ok->click();
    };
    // What Qt gives without any printer: a PDF file with no name.
    QPrinter* setup = main->Printer();
    setup->setOutputFileName(QString());
    setup->setOutputFormat(QPrinter::PdfFormat);
    prompter.on_dialog.push_back(choose_all);
    main->mnu_printClick();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Problem");
    EXPECT_TRUE(prompter.boxes[0].text.startsWith(QString::fromUtf8("Nie ma dokąd drukować")));

    const QString unwritable = dir.filePath("brak/druk.pdf");
    setup->setOutputFileName(unwritable);
    prompter.on_dialog.push_back(choose_all);
    main->mnu_printClick();
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[1].text, QString::fromUtf8("Nie udało się zacząć wydruku do pliku ") +
                                          unwritable +
                                          QString::fromUtf8(": pliku nie można zapisać."));

    const QString path = dir.filePath("druk.pdf");
    setup->setOutputFileName(path);
    EXPECT_EQ(setup->outputFileName(), path);
    prompter.on_dialog.push_back(choose_all);
    main->mnu_printClick();
    EXPECT_EQ(prompter.boxes.size(), 2u);
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

TEST_F(TfMainTest, WithoutChildrenTheChildCommandsAreDisabled) {
    for (QAction* action : {main->mnu_save, main->mnu_copy, main->mnu_close, main->mnu_print,
                            main->mnu_pagesetup, main->mnu_tilev, main->mnu_min}) {
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    }
    EXPECT_FALSE(main->mnu_window->menuAction()->isEnabled());
    EXPECT_TRUE(main->mnu_new->isEnabled());
    EXPECT_TRUE(main->mnu_load->isEnabled());
    main->mnu_newClick();
    EXPECT_TRUE(main->mnu_save->isEnabled());
    EXPECT_TRUE(main->mnu_window->menuAction()->isEnabled());
}

TEST_F(TfMainTest, SheetNumbersAreNeverReused) {
    main->show();
    Process();
    main->mnu_newClick();
    main->mnu_newClick();
    main->MdiArea()->subWindowList()[1]->close();
    Process();
    main->mnu_newClick();
    EXPECT_EQ(Captions(), QStringList({"Dane 1", "Dane 3", "Dane 4"}));
}

TEST_F(TfMainTest, WindowMenuListsTheOpenWindowsNumberedWithTheActiveChecked) {
    main->show();
    Process();
    main->mnu_newClick();
    main->mnu_newClick();
    Process();
    auto listed = [this] {
        emit main->mnu_window->aboutToShow();
        QStringList list;
        const QList<QAction*> items = main->mnu_window->actions();
        for (qsizetype i = items.indexOf(main->mnu_min) + 2; i < items.size(); ++i)
            list << items[i]->text() + (items[i]->isChecked() ? " *" : "");
        return list;
    };
    EXPECT_EQ(listed(), QStringList({"&1 Dane 1", "&2 Dane 2", "&3 Dane 3 *"}));
    // Chosen from the menu, a window becomes the active one; the list is made afresh.
    main->mnu_window->actions()
        .at(main->mnu_window->actions().indexOf(main->mnu_min) + 2)
        ->trigger();
    Process();
    EXPECT_EQ(main->MdiArea()->activeSubWindow(), main->MdiArea()->subWindowList()[0]);
    EXPECT_EQ(listed(), QStringList({"&1 Dane 1 *", "&2 Dane 2", "&3 Dane 3"}));
}

TEST_F(TfMainTest, RecentFilesHeadTheFileMenuAndAMissingOneIsDropped) {
    auto recent = [](const Tf_main& frame) {
        QStringList list;
        const QList<QAction*> items = frame.mnu_file->actions();
        const qsizetype exit = items.indexOf(frame.mnu_exit);
        for (QAction* item : frame.recent_items_) {
            if (!item->isSeparator())
                list << item->text();
        }
        // The list sits just above "Za&kończ program", with a separator before it.
        if (!list.isEmpty()) {
            EXPECT_TRUE(items[exit - 1]->isSeparator());
            EXPECT_EQ(items.indexOf(frame.recent_items_[0]), exit - 1 - list.size());
        }
        return list;
    };
    main->show();
    Process();
    EXPECT_EQ(recent(*main), QStringList());
    const QString a = dir.filePath("a.mrx");
    const QString b = dir.filePath("b&c.mrx");
    for (const QString& path : {a, b, a}) {
        main->mnu_newClick();
        auto* sheet = qobject_cast<Tf_grid*>(main->ActiveChild());
        sheet->Sheet().SetText(1, 0, "1.5");
        sheet->Sheet().SetHeader(1, kHeaderName, "t");
        prompter.file_names.push_back(path);
        main->mnu_saveClick();
        ASSERT_TRUE(QFileInfo(path).isFile());
    }
    EXPECT_EQ(recent(*main), QStringList({"&1 a.mrx", "&2 b&&c.mrx"}));

    // The next start finds the list in the settings; an opened file goes first.
    Tf_main again(main->Paths(), QStringList());
    again.show();
    Process();
    ASSERT_EQ(again.RecentFiles(), QStringList({a, b}));
    again.recent_items_[1]->trigger();
    Process();
    EXPECT_EQ(again.Children().size(), 1);  // into the empty Dane 1
    EXPECT_EQ(qobject_cast<Tf_grid*>(again.ActiveChild())->Sheet().GetText(1, 0), "1.50");
    EXPECT_EQ(recent(again), QStringList({"&1 b&&c.mrx", "&2 a.mrx"}));

    ASSERT_TRUE(QFile::remove(a));
    prompter.boxes.clear();
    again.recent_items_[1]->trigger();
    Process();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Uwaga!");
    EXPECT_EQ(prompter.boxes[0].text, "Plik " + a + " nie istnieje.");
    EXPECT_EQ(again.Children().size(), 1);
    EXPECT_EQ(recent(again), QStringList({"&1 b&&c.mrx"}));
    EXPECT_EQ(Tf_main(main->Paths(), QStringList()).RecentFiles(), QStringList({b}));
}

TEST_F(TfMainTest, TheFileDialogsOfANewRunStartInTheFolderOfTheLastRecentFile) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("pomiary"));
    const QString last = dir.filePath("pomiary/wahadło.mrx");
    QFile ini(main->Paths().ini);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(
        ("[recent]\r\nfile1=" + last + "\r\nfile2=" + dir.filePath("inny.mrx") + "\r\n").toUtf8());
    ini.close();
    Tf_main started(main->Paths(), QStringList());
    EXPECT_EQ(LastFileFolder(), dir.filePath("pomiary"));
    EXPECT_EQ(SaveDialogStart("Dane 1.mrx"), dir.filePath("pomiary/Dane 1.mrx"));
}

TEST_F(TfMainTest, ActiveSheetMenusJoinBetweenFileAndTools) {
    main->show();
    Process();
    EXPECT_EQ(MenuTitles(),
              QStringList({"&Plik", "Ope&racje", "&Edycja", "&Narzędzia", "&Okno", "Pomo&c"}));
    main->MdiArea()->subWindowList()[0]->close();
    Process();
    EXPECT_EQ(MenuTitles(), QStringList({"&Plik", "&Narzędzia", "&Okno", "Pomo&c"}));
    EXPECT_FALSE(main->mnu_close->isEnabled());
}

TEST_F(TfMainTest, OpenWithoutASheetCreatesOneAndCancelKeepsIt) {
    main->mnu_loadClick();
    EXPECT_EQ(Captions(), QStringList({"Dane 1"}));
}

TEST_F(TfMainTest, CopyGoesToTheActiveSheet) {
    auto* sheet = ShownSheet();
    ASSERT_NE(sheet, nullptr);
    sheet->Sheet().SetText(1, 0, "2");
    sheet->Sheet().SetHeader(1, kHeaderName, "m");
    main->mnu_copyClick();
    EXPECT_EQ(QApplication::clipboard()->text(), "m\t\n\t\n2.00\t\n");
}

// Save, Copy, Print and the merged menus go to the active child, whichever kind it is.
TEST_F(TfMainTest, FileCommandsGoToTheActiveChildOfEachKind) {
    auto* sheet = ShownSheet();
    ASSERT_NE(sheet, nullptr);
    for (int r = 0; r < 5; ++r)
        sheet->Sheet().SetText(1, r, std::to_string(r * r));
    sheet->HistogramOfColumn(1);
    TXYData pairs;
    pairs.title = "Dane 1.Wykres 1";
    pairs.x_name = "x";
    pairs.y_name = "y";
    pairs.x_format = pairs.y_format = "####.##";
    pairs.x = {1.0, 2.0, 3.0};
    pairs.y = {2.0, 4.1, 5.9};
    main->AddChild(new Tf_graph(nullptr, pairs, *main->Config()));
    Process();
    const QList<QMdiSubWindow*> windows = main->MdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 3);

    struct Case {
        int window;
        const char* merged_menu;
        const char* save_title;
        const char* file;
    };
    const Case cases[] = {
        {2, "&Wykres", "Zapis wykresu do pliku...", "w.wmf"},
        {1, "&Histogram", "Zapis histogramu do pliku...", "h.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.merged_menu);
        main->MdiArea()->setActiveSubWindow(windows[c.window]);
        Process();
        QWidget* child = windows[c.window]->widget();
        ASSERT_EQ(main->ActiveChild(), child);
        EXPECT_EQ(MenuTitles(),
                  QStringList({"&Plik", c.merged_menu, "&Narzędzia", "&Okno", "Pomo&c"}));

        prompter.file_names.push_back(dir.filePath(c.file));
        main->mnu_saveClick();
        ASSERT_FALSE(prompter.file_dialog_titles.empty());
        EXPECT_EQ(prompter.file_dialog_titles.back(), QString::fromUtf8(c.save_title));
        EXPECT_TRUE(QFileInfo(dir.filePath(c.file)).size() > 0);

        QApplication::clipboard()->clear();
        main->mnu_copyClick();
        EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasImage());

        QWidget* print_owner = nullptr;
        prompter.on_dialog.push_back(
            [&](QDialog* dialog) { print_owner = dialog->parentWidget(); });
        main->mnu_printClick();
        EXPECT_EQ(print_owner, child);
    }

    main->MdiArea()->setActiveSubWindow(windows[0]);
    Process();
    EXPECT_EQ(MenuTitles(),
              QStringList({"&Plik", "Ope&racje", "&Edycja", "&Narzędzia", "&Okno", "Pomo&c"}));
    main->mnu_copyClick();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("\t\n\t\n0.00\t\n1.00\t\n"))
        << QApplication::clipboard()->text().toStdString();
}

TEST_F(TfMainTest, ClosingTheProgramAsksForEachChangedSheet) {
    auto* sheet = ShownSheet();
    sheet->Sheet().SetText(1, 0, "2");
    prompter.answers3.push_back(Prompter::Answer::kCancel);
    EXPECT_FALSE(main->close());
    EXPECT_EQ(main->Children().size(), 1);
    prompter.answers3.push_back(Prompter::Answer::kNo);
    EXPECT_TRUE(main->close());
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[1].text, "Zapisać zmiany w arkuszu „Dane 1”?");
}

TEST_F(TfMainTest, MinimiseAllAndTileSideBySide) {
    main->resize(800, 600);
    main->show();
    Process();
    main->mnu_newClick();
    main->mnu_tilevClick();
    QList<QMdiSubWindow*> windows = main->MdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0]->geometry().top(), windows[1]->geometry().top());
    EXPECT_LT(windows[0]->geometry().right(), windows[1]->geometry().left());
    main->mnu_tilehClick();
    EXPECT_LT(windows[0]->geometry().bottom(), windows[1]->geometry().top());
    main->mnu_minClick();
    EXPECT_TRUE(windows[0]->isMinimized());
    EXPECT_TRUE(windows[1]->isMinimized());
}

TEST_F(TfMainTest, ACommandsErrorIsShownWithItsPolishTextAndTheProgramGoesOn) {
    bool after = false;
    EXPECT_FALSE(RunCommand(main.get(), [] {
        throw Error("Nastąpiła próba odczytu wartości z nieistniejącej komórki: [0][0]");
    }));
    RunCommand(main.get(), [&] { after = true; });
    EXPECT_TRUE(after);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text,
              "Nastąpiła próba odczytu wartości z nieistniejącej komórki: [0][0]");
}

TEST_F(TfMainTest, RunningOutOfMemoryIsShownInPolish) {
    EXPECT_FALSE(RunCommand(main.get(), [] { throw std::bad_alloc(); }));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_TRUE(prompter.boxes[0].text.startsWith(
        QString::fromUtf8("Zabrakło pamięci na wykonanie tego polecenia")));
}

// A file that is refused leaves no window behind: not the one made for it beside a sheet
// with data, and the sheet with data keeps it.
TEST_F(TfMainTest, ARefusedFileLeavesNoWindowBehind) {
    auto* sheet = ShownSheet();
    ASSERT_NE(sheet, nullptr);
    sheet->Sheet().SetText(1, 0, "5");
    const QString picture = QString(MIRAX_TEST_DATA) + "/native/picture_named_mrx.mrx";
    prompter.file_names = {picture};
    sheet->Open();
    Process();
    EXPECT_EQ(main->Children().size(), 1);
    EXPECT_EQ(sheet->Sheet().GetText(1, 0), "5.00");
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_TRUE(prompter.boxes[0].text.contains(picture)) << prompter.boxes[0].text.toStdString();
}

TEST_F(TfMainTest, HistogramsAreNumberedPerSheetAndCloseWithTheirSheet) {
    auto* sheet = ShownSheet();
    for (int r = 0; r < 5; ++r)
        sheet->Sheet().SetText(1, r, std::to_string(r * r));
    sheet->HistogramOfColumn(1);
    sheet->HistogramOfColumn(1);
    ASSERT_EQ(main->Children().size(), 3);
    auto* hist = qobject_cast<Tf_hist*>(main->Children()[2]);
    ASSERT_NE(hist, nullptr);
    EXPECT_TRUE(hist->windowTitle().startsWith("Dane 1.Histogram 2"))
        << hist->windowTitle().toStdString();
    EXPECT_EQ(main->ActiveChild(), hist);
    // The changed sheet asks first; "Nie" closes it, and its histograms go with it.
    prompter.answers3.push_back(Prompter::Answer::kNo);
    main->MdiArea()->subWindowList()[0]->close();
    Process();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->Children().isEmpty());
}

}  // namespace
}  // namespace mirax::ui
