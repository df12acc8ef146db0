// The sheet window: editing rules, rows, popups, toolbar and the hand-over to analyses.
#include "ui/sheetwin/tf_grid.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "support/grid_typing.h"
#include "support/shell_test_prompter.h"
#include "ui/analysis/tf_hist.h"
#include "ui/dialogs/tf_ccx.h"
#include "ui/dialogs/tf_ccxy.h"
#include "ui/dialogs/tf_getname.h"
#include "ui/sheetwin/sheet_grid_view.h"

namespace mirax::ui {
namespace {

using testing::ShellTestPrompter;

class TfGridTest : public ::testing::Test {
  protected:
    TfGridTest() { settings.rowcount = 20; }

    void Type(int c, int r, const QString& text) { testing::TypeCell(grid(), c, r, text); }
    void TypeHeader(int c, int row, const QString& text) {
        testing::TypeHeaderCell(grid(), c, row, text);
    }
    QString Shown(int c, int r) { return testing::ShownCell(grid(), c, r); }
    void Fill(int c, std::initializer_list<const char*> texts) {
        int r = 0;
        for (const char* text : texts)
            Type(c, r++, text);
    }
    Tf_grid& grid() {
        if (!window)
            window = std::make_unique<Tf_grid>(nullptr, settings);
        return *window;
    }

    ShellTestPrompter prompter;
    TConfig settings;
    std::unique_ptr<Tf_grid> window;
};

TEST_F(TfGridTest, NewWindowShowsNumbersFormatsAndLabels) {
    TDataSheet& sheet = grid().Sheet();
    EXPECT_EQ(grid().windowTitle(), "Dane");
    EXPECT_EQ(sheet.Header(1, kHeaderTitle), "1");
    EXPECT_EQ(sheet.Header(30, kHeaderTitle), "30");
    EXPECT_EQ(sheet.Header(5, kHeaderFormat), "####.##");
    QAbstractItemModel* header = grid().sg1->model();
    EXPECT_EQ(header->headerData(1, Qt::Vertical).toString(), "zmienna: ");
    EXPECT_EQ(header->headerData(2, Qt::Vertical).toString(), "jednostki: ");
    EXPECT_EQ(header->headerData(3, Qt::Vertical).toString(), " format: ");
    QAbstractItemModel* data = grid().sg2->model();
    EXPECT_EQ(data->rowCount(), 20);
    EXPECT_EQ(data->headerData(0, Qt::Vertical).toString(), "1");
    EXPECT_EQ(data->headerData(19, Qt::Vertical).toString(), "20");
    EXPECT_EQ(grid().sg2->verticalHeader()->defaultSectionSize(), 18);
    EXPECT_EQ(grid().ColumnWidth(3), 60);
    EXPECT_FALSE(grid().Modified());
}

// At the largest row count the view shows the rows up to the data and more as the user goes
// on, so that an empty window does not cost a row-header entry for each of 10^8 rows.
TEST_F(TfGridTest, TheLargestRowCountShowsRowsAsTheUserGoesOn) {
    settings.rowcount = kMaxRowCount;
    SheetGridView* sg2 = grid().sg2;
    QAbstractItemModel* data = sg2->model();
    const int shown = data->rowCount();
    EXPECT_LE(shown, 100000);
    EXPECT_EQ(sg2->verticalHeader()->count(), shown);
    // Data written far down are shown, with the row after them.
    grid().Sheet().SetText(1, 200000, "5");
    QApplication::processEvents();
    EXPECT_EQ(data->rowCount(), 200002);
    EXPECT_EQ(Shown(1, 200000), "5.00");
    // Down and Enter on the last row shown go on to the next row.
    const int last = data->rowCount() - 1;
    sg2->setCurrentIndex(data->index(last, 2));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(sg2, &down);
    EXPECT_EQ(sg2->currentIndex().row(), last + 1);
    EXPECT_GT(data->rowCount(), last + 1);
    EXPECT_LE(data->rowCount(), grid().Sheet().RowCount());
    // A small sheet shows every row, as before.
    EXPECT_EQ(Tf_grid(nullptr, TConfig{}).sg2->model()->rowCount(), 300);
}

TEST_F(TfGridTest, TypedValuesAreRoundedByTheColumnFormat) {
    Type(1, 0, "3,14159");
    Type(1, 1, "12345.6");
    EXPECT_EQ(Shown(1, 0), "3.14");
    EXPECT_EQ(Shown(1, 1), "#");
    // The editor gets the full number where the cell shows "#".
    QAbstractItemModel* model = grid().sg2->model();
    EXPECT_EQ(model->data(model->index(1, 1), Qt::EditRole).toString(), "12345.6");
    EXPECT_EQ(model->data(model->index(1, 1), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_TRUE(grid().Modified());
}

TEST_F(TfGridTest, DerivedColumnCellsCannotBeSelectedOrEdited) {
    grid().Sheet().SetRecord(2, {1});
    QAbstractItemModel* model = grid().sg2->model();
    EXPECT_EQ(model->flags(model->index(0, 2)), Qt::NoItemFlags);
    EXPECT_TRUE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
    grid().sg2AfterEdit(2, 0, "5");
    EXPECT_TRUE(grid().Sheet().IsEmpty(2, 0));
}

TEST_F(TfGridTest, EmptyingInsideTheDataSwitchesTheRowOffButNotAtTheEnd) {
    Fill(1, {"1", "2", "3", "4"});
    Type(1, 1, "");
    EXPECT_FALSE(grid().Sheet().IsRowActive(1));
    Type(1, 3, "");
    EXPECT_TRUE(grid().Sheet().IsRowActive(3));
    EXPECT_EQ(grid().Sheet().DataLength(1), 3);
}

TEST_F(TfGridTest, EmptyingTheLastRowOfTheSheetKeepsItOn) {
    Type(1, 18, "1");
    Type(1, 19, "2");
    Type(1, 19, "");
    EXPECT_TRUE(grid().Sheet().IsRowActive(19));
}

TEST_F(TfGridTest, SwitchingOnARowWithAHoleIsRefusedWithAMessageAndTheCursorGoesThere) {
    Fill(1, {"1", "2", "3"});
    Fill(2, {"5", "6", "7"});
    grid().Sheet().SetHeader(2, kHeaderName, "U");
    grid().SwitchRowOff(1);
    Type(2, 1, "");
    prompter.boxes.clear();
    grid().SwitchRowOn(1);
    EXPECT_FALSE(grid().Sheet().IsRowActive(1));
    EXPECT_EQ(grid().sg2->currentIndex().column(), 2);
    EXPECT_EQ(grid().sg2->currentIndex().row(), 1);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Uwaga!");
    EXPECT_EQ(prompter.boxes[0].text.toStdString(),
              "Wiersza 2 nie można włączyć: komórka kolumny \"U\" w tym wierszu jest pusta, a "
              "niżej są dane. Wpisz najpierw wartość w tę komórkę.");
    Type(2, 1, "6");
    grid().SwitchRowOn(1);
    EXPECT_TRUE(grid().Sheet().IsRowActive(1));
    EXPECT_EQ(prompter.boxes.size(), 1u);
}

TEST_F(TfGridTest, RowsOffAreShownInTheDeactiveColour) {
    Fill(1, {"1", "2"});
    grid().SwitchRowOff(0);
    QAbstractItemModel* model = grid().sg2->model();
    QColor off = model->data(model->index(0, 1), Qt::BackgroundRole).value<QColor>();
    QColor on = model->data(model->index(1, 1), Qt::BackgroundRole).value<QColor>();
    EXPECT_EQ(off, QColor(192, 192, 192));
    EXPECT_EQ(on, QColor(255, 255, 255));
    EXPECT_EQ(model->headerData(0, Qt::Vertical, Qt::BackgroundRole).value<QColor>(), off);
}

TEST_F(TfGridTest, FormatCellKeepsOnlyFormatCharacters) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"###,##", "#####"}, {"0.00", "."}, {"abc", "####.##"}, {"@", "@"}, {"##.#", "##.#"}};
    for (const Case& test : cases) {
        TypeHeader(4, kHeaderFormat, test.typed);
        EXPECT_EQ(grid().Sheet().Format(4), test.kept) << test.typed;
    }
}

TEST_F(TfGridTest, NewFormatIsAppliedToTheColumnsData) {
    Fill(1, {"1.25", "2.5"});
    TypeHeader(1, kHeaderFormat, "###.#");
    EXPECT_EQ(Shown(1, 0), "1.3");
    EXPECT_EQ(Shown(1, 1), "2.5");
}

TEST_F(TfGridTest, LongNamesWidenTheColumnInBothGrids) {
    TypeHeader(2, kHeaderName, "przyspieszenie ziemskie zmierzone");
    EXPECT_GT(grid().ColumnWidth(2), 60);
    EXPECT_EQ(grid().sg1->columnWidth(2), grid().ColumnWidth(2));
    EXPECT_EQ(grid().sg2->columnWidth(2), grid().ColumnWidth(2));
}

TEST_F(TfGridTest, AHugeNameIsShownCutAndKeptWhole) {
    // A megabyte of name (a damaged file): shown and fitted as its first 200 characters.
    std::string name;
    for (int i = 0; name.size() < (1u << 20); ++i)
        name += "żółw" + std::to_string(i) + " ";
    grid().Sheet().SetHeader(3, kHeaderName, name);
    grid().FitColumnWidth(3);
    QAbstractItemModel* model = grid().sg1->model();
    const QString shown = model->data(model->index(kHeaderName, 3), Qt::DisplayRole).toString();
    EXPECT_EQ(shown.size(), 201);
    EXPECT_TRUE(shown.endsWith("…"));
    EXPECT_TRUE(QString::fromStdString(name).startsWith(shown.chopped(1)));
    EXPECT_EQ(model->data(model->index(kHeaderName, 3), Qt::EditRole).toString().toStdString(),
              name);
    EXPECT_GT(grid().ColumnWidth(3), 300);
    EXPECT_LT(grid().ColumnWidth(3), 3000);
    EXPECT_EQ(grid().Sheet().Name(3), name);
}

// Every fit keeps a column at least min_col_size wide: the fit of an edited header, the fit of
// a computed column and the later fits that measure only the cells changed since.
TEST_F(TfGridTest, FittedColumnsAreAtLeastTheMinimumWidth) {
    settings.min_col_size = 80;
    TypeHeader(1, kHeaderName, "x");
    EXPECT_EQ(grid().ColumnWidth(1), 80);
    grid().Sheet().SetHeader(1, kHeaderFormat, "@");
    grid().Sheet().SetHeader(2, kHeaderFormat, "@");
    Fill(1, {"1", "2"});
    grid().Sheet().SetRecord(2, {1, 1, 0, 2.0});
    grid().RecomputeColumn(2);
    EXPECT_EQ(grid().ColumnWidth(2), 80);
    Type(1, 0, "5");  // column 2 follows and asks for its width
    QApplication::processEvents();
    EXPECT_EQ(Shown(2, 0), "10");
    for (int c : {1, 2}) {
        EXPECT_EQ(grid().ColumnWidth(c), 80) << c;
        EXPECT_EQ(grid().sg1->columnWidth(c), 80) << c;
        EXPECT_EQ(grid().sg2->columnWidth(c), 80) << c;
    }
    // Wider texts widen the column past the minimum.
    TypeHeader(3, kHeaderName, "przyspieszenie ziemskie zmierzone wahadłem");
    EXPECT_GT(grid().ColumnWidth(3), 80);
    Type(1, 1, "12345678901.2345");
    QApplication::processEvents();
    EXPECT_EQ(Shown(2, 1), "24691357802.469");
    EXPECT_GT(grid().ColumnWidth(2), 80);
}

// A loaded file's columns are as wide as their widest text, measured in the grid's font:
// names with digits and signs, numbers of every length, and a font whose digits differ.
TEST_F(TfGridTest, LoadedColumnsAreAsWideAsTheirWidestText) {
    for (const char* family : {"", "Liberation Sans"}) {
        window.reset();
        if (*family) {
            QFont font(family);
            font.setPointSizeF(QApplication::font().pointSizeF());
            grid().sg2->setFont(font);
        }
        ASSERT_EQ(
            grid().LoadFile(QString(MIRAX_TEST_DATA) + "/lab/voltaro_numbers_of_every_shape.vlt"),
            LoadResult::kLoaded);
        QApplication::processEvents();
        const QFontMetrics metrics(grid().sg2->font());
        QAbstractItemModel* header = grid().sg1->model();
        QAbstractItemModel* data = grid().sg2->model();
        for (int c = 1; c <= 6; ++c) {
            int widest = 0;
            for (int row = 0; row < kHeaderRows; ++row) {
                widest = std::max(widest, metrics.horizontalAdvance(
                                              header->data(header->index(row, c)).toString()));
            }
            for (int r = 0; r < 3; ++r) {
                widest = std::max(
                    widest, metrics.horizontalAdvance(data->data(data->index(r, c)).toString()));
            }
            EXPECT_EQ(grid().ColumnWidth(c), std::max(widest + 10, 60)) << family << " " << c;
            EXPECT_EQ(grid().sg2->columnWidth(c), grid().ColumnWidth(c)) << family << " " << c;
        }
        EXPECT_GT(grid().ColumnWidth(1), 60) << family;
    }
}

TEST_F(TfGridTest, DeletingARowMovesValuesAndFlagsUp) {
    settings.rowcount = 300;
    for (int r = 0; r < 300; ++r)
        grid().Sheet().SetText(1, r, std::to_string(r + 1));
    grid().Sheet().SetText(2, 0, "7");
    grid().Sheet().SetText(2, 1, "8");
    grid().SwitchRowOff(5);
    grid().DeleteRow(0);
    TDataSheet& sheet = grid().Sheet();
    EXPECT_EQ(sheet.GetText(1, 0), "2.00");
    EXPECT_EQ(sheet.GetText(1, 298), "300.00");
    EXPECT_TRUE(sheet.IsEmpty(1, 299));
    EXPECT_EQ(sheet.GetText(2, 0), "8.00");
    EXPECT_TRUE(sheet.IsEmpty(2, 1));
    EXPECT_FALSE(sheet.IsRowActive(4));
    EXPECT_TRUE(sheet.IsRowActive(5));
    EXPECT_TRUE(sheet.IsRowActive(299));
}

TEST_F(TfGridTest, CopyPutsNamesUnitsAndDataOnTheClipboard) {
    Fill(1, {"1", "2", "3"});
    Fill(3, {"10"});
    TypeHeader(1, kHeaderName, "t");
    TypeHeader(1, kHeaderUnit, "s");
    TypeHeader(3, kHeaderName, "U");
    grid().SwitchRowOff(1);
    grid().CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(),
              "t\tU\t\ns\t\t\n1.00\t10.00\t\n2.00\t\t\n3.00\t\t\n");
}

TEST_F(TfGridTest, RowPopupEnablesOnlyTheApplicableSwitch) {
    Fill(1, {"1", "2"});
    grid().SwitchRowOff(1);
    grid().PopupRowMenu(1, QPoint(0, 0));
    EXPECT_TRUE(grid().mnu_pm_row_active->isEnabled());
    EXPECT_FALSE(grid().mnu_pm_row_deactive->isEnabled());
    grid().pm_row->hide();
    grid().PopupRowMenu(0, QPoint(0, 0));
    EXPECT_FALSE(grid().mnu_pm_row_active->isEnabled());
    EXPECT_TRUE(grid().mnu_pm_row_deactive->isEnabled());
    grid().pm_row->hide();
}

TEST_F(TfGridTest, PopupsHoldTheirItemsAndSeparatorsInOrder) {
    auto captions = [](QMenu* menu) {
        QStringList list;
        for (QAction* action : menu->actions())
            list << (action->isSeparator() ? "-" : action->text());
        return list;
    };
    EXPECT_EQ(captions(grid().pm_col),
              QStringList({"&Wyczyść kolumnę", "-", "&Przekształć zmienną",
                           "Przekształć &dwie zmienne", "&Różniczkowanie",
                           "&Zmień parametry przekształcenia", "Średnia &wierszowa kolumn",
                           "&Niepewność zmiennej...", "-", "&Analiza statystyczna zmiennej"}));
    EXPECT_EQ(captions(grid().pm_row),
              QStringList({"&Usuń wiersz", "&Włącz wiersz", "W&yłącz wiersz"}));
    EXPECT_EQ(
        captions(grid().pm_cell),
        QStringList({"Wyczyść &kolumnę", "&Usuń wiersz", "-", "&Włącz wiersz", "W&yłącz wiersz",
                     "-", "&Przekształć zmienną", "Przekształć &dwie zmienne", "&Różniczkowanie",
                     "&Zmień parametry przekształcenia", "Średnia &wierszowa kolumn",
                     "&Niepewność zmiennej...", "-", "&Analiza statystyczna zmiennej"}));
    EXPECT_EQ(captions(grid().mnu_operations),
              QStringList({"&Analiza statystyczna + Histogram", "&Badanie zależności + Wykres",
                           "&Przekształcenia danych...", "&Niepewność zmiennej...",
                           "Pokaż niepewności w &komórkach"}));
    EXPECT_EQ(grid().mnu_hist->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(grid().mnu_pmm_simple_re->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(grid().mnu_comment->shortcut(), QKeySequence(Qt::Key_F2));
}

TEST_F(TfGridTest, ShortToolbarStartsCollapsedAndTogglesBack) {
    settings.tb_short = true;
    EXPECT_EQ(grid().btn_hist->width(), 30);
    EXPECT_EQ(grid().btn_morph->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(grid().mnu_toggle->text(), "Rozwiń pasek narzędzi");
    grid().mnu_toggleClick();
    EXPECT_EQ(grid().btn_graph->width(), 130);
    EXPECT_EQ(grid().btn_graph->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(grid().mnu_toggle->text(), "Zwiń pasek narzędzi");
}

TEST_F(TfGridTest, DownFromTheFormatRowEntersTheDataGridAndUpReturns) {
    grid().show();
    grid().sg1->setCurrentIndex(grid().sg1->model()->index(kHeaderFormat, 4));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(grid().sg1, &down);
    EXPECT_EQ(grid().sg2->currentIndex().column(), 4);
    EXPECT_EQ(grid().sg2->currentIndex().row(), 0);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(grid().sg2, &up);
    EXPECT_EQ(grid().sg1->currentIndex().column(), 4);
    EXPECT_EQ(grid().sg1->currentIndex().row(), kHeaderFormat);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    grid().sg2->setCurrentIndex(grid().sg2->model()->index(2, 4));
    QApplication::sendEvent(grid().sg2, &enter);
    EXPECT_EQ(grid().sg2->currentIndex().row(), 3);
}

TEST_F(TfGridTest, TabAfterTheLastCellGoesBackToTheFirst) {
    settings.colcount = 3;
    settings.rowcount = 2;
    grid().show();
    QAbstractItemModel* model = grid().sg2->model();
    grid().sg2->setCurrentIndex(model->index(1, 2));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(grid().sg2, &tab);
    EXPECT_EQ(grid().sg2->currentIndex(), model->index(0, 1));
}

TEST_F(TfGridTest, NamingStepAsksForEachUnnamedColumnAndRefusesAnEmptyName) {
    Fill(1, {"1"});
    Fill(2, {"2"});
    TypeHeader(1, kHeaderName, "x");
    prompter.on_dialog.push_back([](QDialog* dialog) {
        auto* ask = qobject_cast<Tf_getname*>(dialog);
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->windowTitle(), "Popraw się!");
        EXPECT_EQ(ask->lab->text(), "Podaj nazwę zmiennej z kolumny 2:");
        ask->btn_ok->click();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        ask->ed->setText("y");
        ask->btn_ok->click();
    });
    EXPECT_TRUE(grid().NameColumns());
    EXPECT_EQ(grid().Sheet().Name(2), "y");
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Cóż jest grane?");
    EXPECT_EQ(prompter.boxes[0].text, "Nie podałeś żadnej nazwy!");
}

TEST_F(TfGridTest, CancelledNamingStopsTheAnalysis) {
    Fill(1, {"1", "2"});
    prompter.on_dialog.push_back(
        [](QDialog* dialog) { qobject_cast<Tf_getname*>(dialog)->btn_cancel->click(); });
    grid().mnu_histClick();
    EXPECT_TRUE(prompter.on_dialog.empty());
    EXPECT_EQ(grid().HistogramCounter(), 0);
}

TEST_F(TfGridTest, StatisticsOpensOneHistogramPerChosenColumn) {
    Fill(1, {"1", "2", "3"});
    Fill(2, {"4", "5"});
    TypeHeader(1, kHeaderName, "a");
    TypeHeader(2, kHeaderName, "b");
    prompter.on_dialog.push_back([](QDialog* dialog) {
        auto* choose = qobject_cast<Tf_ccx*>(dialog);
        ASSERT_NE(choose, nullptr);
        EXPECT_EQ(choose->windowTitle(), "Wybór kolumn do analizy");
        EXPECT_EQ(choose->lab3->text(), " zbadać");
        EXPECT_EQ(choose->lb->count(), 2);
        choose->btn_all->click();
        choose->btn_ok->click();
    });
    grid().mnu_histClick();
    EXPECT_EQ(grid().HistogramCounter(), 2);
}

TEST_F(TfGridTest, ARefusedColumnSaysWhyAndTheOtherHistogramsStillOpen) {
    Fill(1, {"1", "2", "3"});
    Fill(2, {"5", "5", "5"});
    Fill(3, {"4", "6"});
    TypeHeader(1, kHeaderName, "a");
    TypeHeader(2, kHeaderName, "b");
    TypeHeader(3, kHeaderName, "c");
    prompter.on_dialog.push_back([](QDialog* dialog) {
        auto* choose = qobject_cast<Tf_ccx*>(dialog);
        choose->btn_all->click();
        choose->btn_ok->click();
    });
    grid().mnu_histClick();
    QList<Tf_hist*> opened = grid().findChildren<Tf_hist*>();
    ASSERT_EQ(opened.size(), 2);
    QStringList names;
    for (Tf_hist* histogram : opened)
        names << QString::fromStdString(histogram->Stats().Name());
    names.sort();
    EXPECT_EQ(names, QStringList({"a", "c"}));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_TRUE(prompter.boxes[0].text.startsWith(
        QString::fromUtf8("Rysowanie histogramu na którym wszystkie punkty mają tę samą")));
}

TEST_F(TfGridTest, GraphOfDifferentLengthsAsksFirstAndStopsOnNo) {
    Fill(1, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    Fill(2, {"1", "2", "3", "4", "5", "6", "7"});
    TypeHeader(1, kHeaderName, "x");
    TypeHeader(2, kHeaderName, "y");
    auto choose = [](QDialog* dialog) {
        auto* xy = qobject_cast<Tf_ccxy*>(dialog);
        ASSERT_NE(xy, nullptr);
        xy->cbx_x->setCurrentIndex(0);
        xy->cbx_y->setCurrentIndex(1);
        xy->btn_ok->click();
    };
    prompter.on_dialog.push_back(choose);
    prompter.answers.push_back(false);
    grid().mnu_graphClick();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Uwaga!");
    EXPECT_TRUE(
        prompter.boxes[0].text.contains("zostanie pominięte 3 ostatnich wartości "
                                        "zmiennej \"x\"]."));
    EXPECT_EQ(grid().GraphCounter(), 0);
    prompter.on_dialog.push_back(choose);
    prompter.answers.push_back(true);
    grid().mnu_graphClick();
    EXPECT_EQ(grid().GraphCounter(), 1);
}

TEST_F(TfGridTest, GraphWithEveryRowOffSaysSoAndOpensNothing) {
    Fill(1, {"1", "2"});
    Fill(2, {"3", "4"});
    TypeHeader(1, kHeaderName, "x");
    TypeHeader(2, kHeaderName, "y");
    grid().SwitchRowOff(0);
    grid().SwitchRowOff(1);
    prompter.on_dialog.push_back([](QDialog* dialog) {
        auto* xy = qobject_cast<Tf_ccxy*>(dialog);
        xy->cbx_x->setCurrentIndex(0);
        xy->cbx_y->setCurrentIndex(1);
        xy->btn_ok->click();
    });
    grid().mnu_graphClick();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Uwaga!");
    EXPECT_EQ(prompter.boxes[0].text.toStdString(),
              "Nie ma ani jednej pary do zbadania: wszystkie wiersze z wartościami zmiennych "
              "\"x\" i \"y\" są wyłączone. Włącz wiersze, które mają wejść do analizy.");
    EXPECT_EQ(grid().GraphCounter(), 0);
}

TEST_F(TfGridTest, DependenceNeedsBothVariablesChosen) {
    Fill(1, {"1", "2"});
    Fill(2, {"3", "4"});
    TypeHeader(1, kHeaderName, "x");
    TypeHeader(2, kHeaderName, "y");
    prompter.on_dialog.push_back([](QDialog* dialog) {
        auto* xy = qobject_cast<Tf_ccxy*>(dialog);
        xy->cbx_x->setCurrentIndex(0);
        xy->btn_ok->click();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        xy->btn_cancel->click();
    });
    grid().mnu_graphClick();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Uwaga!");
    EXPECT_EQ(prompter.boxes[0].text, "Nie wybrałeś zmiennej!");
    EXPECT_EQ(grid().GraphCounter(), 0);
}

TEST_F(TfGridTest, NoAnalysisDialogWithoutData) {
    grid().mnu_histClick();
    grid().mnu_graphClick();
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(grid().HistogramCounter() + grid().GraphCounter(), 0);
}

TEST_F(TfGridTest, ClosingWithChangesAsksAndCancelKeepsTheWindow) {
    grid().show();
    Type(1, 0, "5");
    prompter.answers3.push_back(Prompter::Answer::kCancel);
    EXPECT_FALSE(grid().close());
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Pytanie");
    EXPECT_EQ(prompter.boxes[0].text, "Zapisać zmiany w arkuszu „Dane”?");
    // "Tak" with a cancelled save dialog keeps the window too.
    prompter.answers3.push_back(Prompter::Answer::kYes);
    EXPECT_FALSE(grid().close());
    prompter.answers3.push_back(Prompter::Answer::kNo);
    EXPECT_TRUE(grid().close());
}

TEST_F(TfGridTest, PrintAsksWhichColumnsToPrint) {
    Fill(1, {"1"});
    TypeHeader(1, kHeaderName, "x");
    prompter.on_dialog.push_back([](QDialog* dialog) {
        auto* choose = qobject_cast<Tf_ccx*>(dialog);
        ASSERT_NE(choose, nullptr);
        EXPECT_EQ(choose->windowTitle(), "Wybór kolumn do wydruku");
        EXPECT_EQ(choose->lab3->text(), " wydrukować");
        choose->btn_cancel->click();
    });
    grid().Print();
    EXPECT_TRUE(prompter.on_dialog.empty());
}

TEST_F(TfGridTest, ClosingAnUnchangedSheetAsksNothing) {
    grid().show();
    // A settings change renews the empty columns but changes no data.
    TConfig wider = settings;
    wider.colcount = 40;
    grid().ApplyConfig(wider);
    EXPECT_TRUE(grid().close());
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(TfGridTest, SmallerSizesInTheSettingsNeverCutAnOpenSheet) {
    Fill(3, {"1", "2"});
    Type(5, 15, "7");
    Type(6, 2, "8");
    EXPECT_TRUE(grid().Modified());
    TConfig smaller = settings;
    smaller.colcount = 4;
    smaller.rowcount = 10;
    grid().ApplyConfig(smaller);
    EXPECT_EQ(grid().Sheet().ColCount(), 7);
    EXPECT_EQ(grid().Sheet().RowCount(), 16);
    EXPECT_EQ(Shown(5, 15), "7.00");
    EXPECT_EQ(Shown(6, 2), "8.00");
    EXPECT_EQ(grid().Settings().colcount, 4);  // for the sheets opened from this one
    EXPECT_TRUE(grid().Modified());

    // Where the smaller size cuts nothing, it applies.
    grid().Sheet().SetText(5, 15, "");
    grid().Sheet().SetText(6, 2, "");
    grid().ApplyConfig(smaller);
    EXPECT_EQ(grid().Sheet().ColCount(), 4);
    EXPECT_EQ(grid().Sheet().RowCount(), 10);
    EXPECT_EQ(Shown(3, 1), "2.00");
}

TEST_F(TfGridTest, RightClickAndTypingActOnTheCellUnderTheMouseOnly) {
    grid().show();
    Fill(1, {"1", "2", "3"});
    TypeHeader(1, kHeaderName, "x");
    grid().Sheet().SetRecord(2, {1, 1, 0, 2.0});  // y = 2 x: its cells cannot become current
    grid().RecomputeColumn(2);
    TypeHeader(2, kHeaderName, "y");
    SheetGridView* view = grid().sg2;
    view->setCurrentIndex(view->model()->index(0, 1));
    auto right_click = [&](int r, int c) {
        emit view->customContextMenuRequested(
            view->visualRect(view->model()->index(r, c)).center());
        grid().pm_cell->hide();
    };

    right_click(2, 2);
    grid().mnu_pm_cell_deactive->trigger();
    EXPECT_FALSE(grid().Sheet().IsRowActive(2));
    EXPECT_TRUE(grid().Sheet().IsRowActive(0));

    right_click(1, 2);
    grid().mnu_pm_cell_hist->trigger();
    EXPECT_EQ(grid().HistogramCounter(), 1);
    QStringList titles;
    for (QWidget* widget : grid().findChildren<QWidget*>())
        titles << widget->windowTitle();
    EXPECT_TRUE(titles.contains("Dane.Histogram 1 - y []")) << titles.join("|").toStdString();

    // A left click on a derived cell leaves no cell chosen: typing then changes nothing.
    view->setCurrentIndex(view->model()->index(0, 1));
    const QPoint at = view->visualRect(view->model()->index(1, 2)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    QApplication::sendEvent(view, &seven);
    QApplication::processEvents();
    EXPECT_FALSE(view->currentIndex().isValid());
    EXPECT_EQ(grid().Sheet().GetContent(1, 0), "1.00");
}

TEST_F(TfGridTest, OneVariableTransformFillsTheFirstFreeColumnAndFollowsEdits) {
    Fill(1, {"1", "2", "3"});
    TypeHeader(1, kHeaderName, "x");
    prompter.on_dialog.push_back([](QDialog* dialog) {
        dialog->findChild<QComboBox*>("cbx_fun")->setCurrentIndex(0);
        dialog->findChild<QLineEdit*>("ed_a")->setText("2");
        dialog->findChild<QLineEdit*>("ed_b")->setText("1");
        dialog->findChild<QLineEdit*>("ed_name")->setText("y");
        dialog->findChild<QLineEdit*>("ed_unit")->setText("m");
        dialog->findChild<QPushButton*>("btn_ok")->click();
    });
    grid().mnu_pmm_simple->trigger();
    TDataSheet& sheet = grid().Sheet();
    EXPECT_EQ(sheet.Record(2).code, 1);
    EXPECT_EQ(sheet.Header(2, kHeaderTitle), "[2] = A*[1] + B");
    EXPECT_EQ(sheet.Name(2), "y");
    EXPECT_EQ(Shown(2, 2), "7.00");
    // The cursor waits on the new column's format cell.
    EXPECT_EQ(grid().sg1->currentIndex().column(), 2);
    EXPECT_EQ(grid().sg1->currentIndex().row(), kHeaderFormat);
    Type(1, 0, "10");
    EXPECT_EQ(Shown(2, 0), "21.00");
}

// The submenu, the toolbar button's menu and both popups each start the four transformations;
// only the popups hand their column to the one-column dialogs.
TEST_F(TfGridTest, EveryTransformationItemOpensItsDialog) {
    // x and z typed, y derived from x and w from z: the one-variable list holds x, y, z, w,
    // the list of transformed columns y, w.
    Fill(1, {"1", "2", "3"});
    Fill(3, {"4", "5"});
    grid().Sheet().SetRecord(2, {1, 1, 0, 2.0});
    grid().Sheet().SetRecord(4, {1, 3, 0, 2.0});
    grid().RecomputeColumn(2);
    grid().RecomputeColumn(4);
    int c = 1;
    for (const char* name : {"x", "y", "z", "w"})
        TypeHeader(c++, kHeaderName, name);
    auto morph_items = [](QMenu* menu) {
        QList<QAction*> items;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->menu() == nullptr)
                items << action;
        }
        return items;
    };
    struct Place {
        const char* name;
        std::function<QMenu*()> open;
        int first;         // index of the first transformation item
        int simple_entry;  // the entries preselected in the two one-column dialogs
        int params_entry;
    };
    const Place places[] = {
        {"submenu", [&] { return grid().mnu_morph; }, 0, -1, -1},
        {"toolbar", [&] { return grid().pm_morph; }, 0, -1, -1},
        {"column popup of w",
         [&] {
             grid().PopupColumnMenu(4, QPoint(0, 0));
             return grid().pm_col;
         },
         1, 3, 1},
        {"cell popup of z",
         [&] {
             grid().PopupCellMenu(3, 1, QPoint(0, 0));
             return grid().pm_cell;
         },
         4, 2, -1},
        {"cell popup of y",
         [&] {
             grid().PopupCellMenu(2, 1, QPoint(0, 0));
             return grid().pm_cell;
         },
         4, 1, 0},
    };
    const char* const dialogs[] = {"f_morph_simple", "f_morph_komb", "f_morph_deriv",
                                   "f_morph_simple_re"};
    for (const Place& place : places) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(std::string(place.name) + " " + dialogs[i]);
            QString shown;
            int entry = -2;
            prompter.on_dialog.push_back([&](QDialog* dialog) {
                shown = dialog->objectName();
                if (auto* list = dialog->findChild<QComboBox*>("cbx_x"))
                    entry = list->currentIndex();
                dialog->reject();
            });
            QMenu* menu = place.open();
            morph_items(menu).at(place.first + i)->trigger();
            menu->hide();
            EXPECT_EQ(shown, dialogs[i]);
            if (i == 0) {
                EXPECT_EQ(entry, place.simple_entry);
            }
            if (i == 3) {
                EXPECT_EQ(entry, place.params_entry);
            }
        }
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(TfGridTest, TransformWithoutAFreeColumnIsRefused) {
    settings.colcount = 2;
    Fill(1, {"1"});
    grid().mnu_pmm_simple->trigger();
    grid().mnu_pmm_deriv->trigger();
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[0].title, "Problem");
    EXPECT_TRUE(prompter.boxes[0].text.contains("wyników przekształcenia."));
    EXPECT_TRUE(prompter.boxes[1].text.contains("wyników różniczkowania."));
}

TEST_F(TfGridTest, ColumnPopupClearsTheColumnWithItsDependants) {
    Fill(1, {"1", "2"});
    grid().Sheet().SetRecord(2, {1, 1, 0, 1.0});
    grid().RecomputeColumn(2);
    ASSERT_FALSE(grid().Sheet().IsEmpty(2, 1));
    grid().PopupColumnMenu(1, QPoint(0, 0));
    grid().mnu_pm_col_delcol->trigger();
    grid().pm_col->hide();
    EXPECT_FALSE(grid().Sheet().HasData(1));
    EXPECT_FALSE(grid().Sheet().HasData(2));
    EXPECT_EQ(grid().Sheet().Record(2).code, 0);
}

}  // namespace
}  // namespace mirax::ui
