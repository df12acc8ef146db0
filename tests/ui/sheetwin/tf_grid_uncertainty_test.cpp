// The sheet window's uncertainties: the dialog, the row mean command and what the cells show.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <cmath>

#include "core/analysis/rounding.h"
#include "core/sheet/transform_names.h"
#include "core/sheet/transform_operations.h"
#include "core/sheet/uncertainty.h"
#include "core/sheet/undo_history.h"
#include "support/grid_typing.h"
#include "support/shell_test_prompter.h"
#include "ui/analysis/tf_graph.h"
#include "ui/dialogs/tf_ccxy.h"
#include "ui/dialogs/tf_morph_mean.h"
#include "ui/dialogs/tf_uncert.h"
#include "ui/sheetwin/sheet_grid_view.h"
#include "ui/sheetwin/tf_grid.h"

namespace mirax::ui {
namespace {

using testing::ShellTestPrompter;

template <class T>
T* Child(QDialog* dialog, const char* name) {
    T* child = dialog->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class TfGridUncertaintyTest : public ::testing::Test {
  protected:
    TfGridUncertaintyTest() {
        settings.rowcount = 20;
        window = std::make_unique<Tf_grid>(nullptr, settings);
    }
    void Type(int c, int r, const QString& text) { testing::TypeCell(*window, c, r, text); }
    void TypeHeader(int c, int row, const QString& text) {
        testing::TypeHeaderCell(*window, c, row, text);
    }
    QVariant Data(int c, int r, int role) {
        QAbstractItemModel* model = window->sg2->model();
        return model->data(model->index(r, c), role);
    }
    // Five readings of the period in each of three rows, in columns 1..5.
    void Pendulum() {
        const char* readings[3][5] = {{"1.41", "1.43", "1.42", "1.40", "1.44"},
                                      {"2.01", "1.99", "2.00", "2.02", "1.98"},
                                      {"2.45", "2.44", "2.46", "2.45", "2.45"}};
        for (int c = 1; c <= 5; ++c) {
            TypeHeader(c, kHeaderName, QString("T%1").arg(c));
            TypeHeader(c, kHeaderUnit, "s");
            for (int r = 0; r < 3; ++r)
                Type(c, r, readings[r][c - 1]);
        }
    }
    TDataSheet& sheet() { return window->Sheet(); }

    ShellTestPrompter prompter;
    TConfig settings;
    std::unique_ptr<Tf_grid> window;
};

TEST_F(TfGridUncertaintyTest, TheDialogRefusesBadInputWithTheCoresMessagesAndKeepsAnAccuracy) {
    Pendulum();
    struct Case {
        int kind;
        const char* delta;
        const char* digits;
        const char* message;  // "" when accepted
    };
    const Case cases[] = {
        {1, "", "0", "Dokładność przyrządu musi być liczbą, np. 0.01 (z kropką dziesiętną)!"},
        {1, "0.0x", "0", "Dokładność przyrządu musi być liczbą, np. 0.01 (z kropką dziesiętną)!"},
        {2, "-1", "0", "Dokładność przyrządu nie może być ujemna!"},
        {3, "0.5", "1.5", "Liczba cyfr w klasie przyrządu musi być liczbą całkowitą, np. 2!"},
        {3, "0.5", "-2", "Liczba cyfr w klasie przyrządu nie może być ujemna!"},
        {4, "", "0", "Nie wybrałeś kolumny z niepewnościami!"},
        {1, "0.01", "0", ""},
    };
    for (const Case& c : cases) {
        prompter.boxes.clear();
        bool accepted = false;
        prompter.on_dialog.push_back([&](QDialog* dialog) {
            Child<QComboBox>(dialog, "cbx_kind")->setCurrentIndex(c.kind);
            Child<QLineEdit>(dialog, "ed_delta")->setText(c.delta);
            Child<QLineEdit>(dialog, "ed_digits")->setText(c.digits);
            Child<QPushButton>(dialog, "btn_ok")->click();
            accepted = dialog->result() == QDialog::Accepted;
        });
        window->UncertaintyOfColumn(1);
        if (*c.message == 0) {
            EXPECT_TRUE(accepted);
            EXPECT_TRUE(prompter.boxes.empty());
        } else {
            EXPECT_FALSE(accepted) << c.delta;
            ASSERT_EQ(prompter.boxes.size(), 1u) << c.delta;
            EXPECT_EQ(prompter.boxes[0].title, "Popraw się!");
            EXPECT_EQ(prompter.boxes[0].text, c.message);
        }
    }
    const UncertaintyRule& rule = sheet().Uncertainty(1);
    EXPECT_EQ(rule.kind, UncertaintyKind::kAbsolute);
    EXPECT_DOUBLE_EQ(rule.delta, 0.01);
    EXPECT_FALSE(rule.standard);
    EXPECT_NEAR(CellUncertainty(sheet(), 1, 0), 0.01 / std::sqrt(3.0), 1e-15);

    // The dialog shows the present rule again, says u_B = Δ/√3 and can take Δ as standard;
    // the change is one undo step.
    prompter.on_dialog.push_back([&](QDialog* dialog) {
        EXPECT_EQ(Child<QComboBox>(dialog, "cbx_kind")->currentIndex(), 1);
        EXPECT_EQ(Child<QLineEdit>(dialog, "ed_delta")->text(), "0.01");
        EXPECT_TRUE(Child<QLabel>(dialog, "lab_note")->text().contains("u_B = Δ/√3"));
        Child<QCheckBox>(dialog, "chk_standard")->setChecked(true);
        EXPECT_TRUE(Child<QLabel>(dialog, "lab_note")->text().contains("u_B = Δ."));
        Child<QPushButton>(dialog, "btn_ok")->click();
    });
    window->UncertaintyOfColumn(1);
    EXPECT_NEAR(CellUncertainty(sheet(), 1, 0), 0.01, 1e-15);
    window->mnu_undoClick();
    EXPECT_NEAR(CellUncertainty(sheet(), 1, 0), 0.01 / std::sqrt(3.0), 1e-15);
}

TEST_F(TfGridUncertaintyTest, AnUncertaintyColumnMustNotBeTheColumnOrDerivedFromIt) {
    Pendulum();
    // Column 6 = 2·[1]: derived from column 1, so it cannot give column 1's uncertainties.
    prompter.on_dialog.push_back([](QDialog* dialog) {
        auto* mean = qobject_cast<Tf_morph_mean*>(dialog);
        ASSERT_NE(mean, nullptr);
        auto* list = Child<QListWidget>(dialog, "lst_columns");
        list->item(0)->setCheckState(Qt::Checked);
        list->item(1)->setCheckState(Qt::Checked);
        Child<QLineEdit>(dialog, "ed_name")->setText("T12");
        Child<QLineEdit>(dialog, "ed_unit")->setText("s");
        Child<QPushButton>(dialog, "btn_ok")->click();
    });
    window->mnu_pmm_mean->trigger();
    ASSERT_EQ(sheet().Record(6).code, kRowMeanCode);
    prompter.on_dialog.push_back([](QDialog* dialog) {
        auto* kind = Child<QComboBox>(dialog, "cbx_kind");
        kind->setCurrentIndex(4);
        auto* columns = Child<QComboBox>(dialog, "cbx_column");
        EXPECT_EQ(columns->findText("T1"), -1);
        columns->setCurrentIndex(columns->findText("T12"));
        Child<QPushButton>(dialog, "btn_ok")->click();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    });
    window->UncertaintyOfColumn(1);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text,
              "Kolumna niepewności nie może być wyliczona z tej kolumny, której niepewności "
              "podaje! Wybierz inną kolumnę.");

    // A derived column takes none: refused before any dialog.
    prompter.boxes.clear();
    window->UncertaintyOfColumn(6);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_TRUE(prompter.boxes[0].text.startsWith("Niepewność kolumny wyliczonej"));
    EXPECT_EQ(sheet().Uncertainty(1).kind, UncertaintyKind::kNone);
}

TEST_F(TfGridUncertaintyTest, RowMeanFromTheColumnPopupPreselectsItsColumnAndRefusesOne) {
    Pendulum();
    window->PopupColumnMenu(3, QPoint());
    window->pm_col->hide();
    QAction* item = nullptr;
    for (QAction* action : window->pm_col->actions()) {
        if (action->text() == "Średnia &wierszowa kolumn")
            item = action;
    }
    ASSERT_NE(item, nullptr);
    prompter.on_dialog.push_back([&](QDialog* dialog) {
        auto* list = Child<QListWidget>(dialog, "lst_columns");
        ASSERT_EQ(list->count(), 5);
        EXPECT_EQ(list->item(0)->text(), "[1] T1");
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(list->item(i)->checkState(), i == 2 ? Qt::Checked : Qt::Unchecked);
        Child<QLineEdit>(dialog, "ed_name")->setText("T");
        Child<QLineEdit>(dialog, "ed_unit")->setText("s");
        Child<QPushButton>(dialog, "btn_ok")->click();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        for (int i = 0; i < 5; ++i)
            list->item(i)->setCheckState(Qt::Checked);
        Child<QPushButton>(dialog, "btn_ok")->click();
    });
    item->trigger();
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text,
              "Średnia wierszowa potrzebuje co najmniej dwóch kolumn z powtórzonymi pomiarami! "
              "Wybierz dwie lub więcej kolumn.");
    ASSERT_EQ(sheet().Record(6).code, kRowMeanCode);
    EXPECT_EQ(sheet().MeanSources(6), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_NEAR(sheet().GetValue(6, 0), 1.42, 1e-12);
    // s = 0.0158114 for 1.40 ... 1.44, u_A = s/√5 = 0.00707107.
    EXPECT_NEAR(CellUncertainty(sheet(), 6, 0), std::sqrt(0.001 / 4 / 5), 1e-12);
}

TEST_F(TfGridUncertaintyTest, CellsShowTheirUncertaintyTheHeaderItsOriginAndAGapItsReason) {
    TypeHeader(1, kHeaderName, "x");
    for (int r = 0; r < 3; ++r)
        Type(1, r, QString::number(r) + ".00");
    SetColumnUncertainty(sheet(), 1, UncertaintyRule{UncertaintyKind::kAbsolute, 0.1});
    // Column 2 = sqrt([1]): no derivative at 0, so row 0 has a value but no uncertainty.
    SimpleTransformRequest sqrt_request;
    sqrt_request.column = 1;
    sqrt_request.function_index = 3;
    sqrt_request.name = "r";
    CreateSimpleTransform(sheet(), FindTransformTarget(sheet()), sqrt_request, "###.####");
    ASSERT_EQ(sheet().Record(2).code, 4);
    QApplication::processEvents();

    const double u1 = 0.1 / std::sqrt(3.0);  // 0.0577 -> "0.058"
    EXPECT_EQ(Data(1, 1, Qt::DisplayRole).toString(), "1.00 ± 0.058");
    EXPECT_FALSE(Data(1, 1, Qt::ToolTipRole).isValid());
    EXPECT_FALSE(Data(2, 0, Qt::DisplayRole).toString().contains("±"));
    EXPECT_EQ(Data(2, 0, Qt::ToolTipRole).toString().toStdString(),
              UncertaintyGapText(UncertaintyGap::kNoDerivative));
    const double u2 = u1 / (2.0 * std::sqrt(2.0));
    EXPECT_TRUE(Data(2, 2, Qt::DisplayRole)
                    .toString()
                    .endsWith(" ± " + QString::fromStdString(
                                          RoundedWithUncertaintyTexts(u2, u2).uncertainty)));

    QAbstractItemModel* header = window->sg1->model();
    EXPECT_TRUE(header->data(header->index(kHeaderTitle, 1)).toString().endsWith("(u: delta)"));
    EXPECT_EQ(header->data(header->index(kHeaderTitle, 1), Qt::ToolTipRole).toString(),
              "Niepewność: " + QString::fromStdString(UncertaintyOriginText(sheet(), 1)));
    EXPECT_TRUE(
        header->data(header->index(kHeaderTitle, 2)).toString().endsWith("(u: propagowana)"));
    EXPECT_EQ(header->data(header->index(kHeaderTitle, 3)).toString(), "3");

    // Switched off, the cells show their values only.
    window->mnu_show_uncert->trigger();
    EXPECT_EQ(Data(1, 1, Qt::DisplayRole).toString(), "1.00");
    window->mnu_show_uncert->trigger();
    EXPECT_EQ(Data(1, 1, Qt::DisplayRole).toString(), "1.00 ± 0.058");
}

TEST_F(TfGridUncertaintyTest, ThePendulumFromReadingsToAGraphWithErrorBars) {
    // L in column 1, five readings of the period in columns 2..6, the stopwatch's Δ = 0.01 s.
    const char* lengths[] = {"0.400", "0.600", "0.800"};
    const char* readings[3][5] = {{"1.27", "1.26", "1.28", "1.27", "1.26"},
                                  {"1.55", "1.56", "1.55", "1.54", "1.56"},
                                  {"1.80", "1.79", "1.79", "1.80", "1.78"}};
    TypeHeader(1, kHeaderName, "L");
    TypeHeader(1, kHeaderUnit, "m");
    for (int r = 0; r < 3; ++r)
        Type(1, r, lengths[r]);
    for (int c = 2; c <= 6; ++c) {
        TypeHeader(c, kHeaderName, QString("T%1").arg(c - 1));
        TypeHeader(c, kHeaderUnit, "s");
        for (int r = 0; r < 3; ++r)
            Type(c, r, readings[r][c - 2]);
        prompter.on_dialog.push_back([](QDialog* dialog) {
            Child<QComboBox>(dialog, "cbx_kind")->setCurrentIndex(1);
            Child<QLineEdit>(dialog, "ed_delta")->setText("0.01");
            Child<QPushButton>(dialog, "btn_ok")->click();
        });
        window->UncertaintyOfColumn(c);
    }
    prompter.on_dialog.push_back([](QDialog* dialog) {
        auto* list = Child<QListWidget>(dialog, "lst_columns");
        for (int i = 1; i <= 5; ++i)
            list->item(i)->setCheckState(Qt::Checked);
        Child<QLineEdit>(dialog, "ed_name")->setText("T");
        Child<QLineEdit>(dialog, "ed_unit")->setText("s");
        Child<QPushButton>(dialog, "btn_ok")->click();
    });
    window->mnu_pmm_mean->trigger();
    ASSERT_EQ(sheet().Record(7).code, kRowMeanCode);
    SimpleTransformRequest square;
    square.column = 7;
    square.function_index = 2;  // (Ax + B)^2
    square.name = "T^2";
    square.unit = "s^2";
    CreateSimpleTransform(sheet(), FindTransformTarget(sheet()), square, "#.####");
    ASSERT_EQ(sheet().Record(8).code, 3);
    QApplication::processEvents();
    for (int r = 0; r < 3; ++r) {
        const double t = sheet().GetValue(7, r);
        EXPECT_NEAR(CellUncertainty(sheet(), 8, r), 2 * t * CellUncertainty(sheet(), 7, r), 1e-12);
        EXPECT_TRUE(Data(8, r, Qt::DisplayRole).toString().contains(" ± "));
    }
    // Length has no uncertainty: the graph of T² against L has bars in y only.
    prompter.on_dialog.push_back([](QDialog* dialog) {
        auto* xy = qobject_cast<Tf_ccxy*>(dialog);
        ASSERT_NE(xy, nullptr);
        xy->cbx_x->setCurrentIndex(0);
        xy->cbx_y->setCurrentIndex(7);
        xy->btn_ok->click();
    });
    window->mnu_graphClick();
    QList<Tf_graph*> graphs = window->findChildren<Tf_graph*>();
    ASSERT_EQ(graphs.size(), 1);
    EXPECT_TRUE(graphs[0]->Graph()->HasErrorBars());

    // Under a display, MIRAX_SHOTS names a folder for pictures of the two windows.
    const QString shots = qEnvironmentVariable("MIRAX_SHOTS");
    if (!shots.isEmpty()) {
        window->resize(900, 260);
        window->show();
        graphs[0]->resize(640, 480);
        graphs[0]->show();
        QApplication::processEvents();
        window->grab().save(shots + "/uncertainties_pendulum_sheet.png");
        graphs[0]->grab().save(shots + "/uncertainties_pendulum_graph.png");
    }
}

}  // namespace
}  // namespace mirax::ui
