// The column-choice dialog: all, none, invert, the only item made current, OK on nothing.
#include "ui/dialogs/tf_ccx.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "support/shell_test_prompter.h"

namespace mirax::ui {
namespace {

TEST(TfCcxTest, AllNoneAndInvertWorkOnTheWholeList) {
    testing::OffscreenTestApp();
    Tf_ccx dialog("Czyszczenie kolumn", " wyczyścić");
    EXPECT_EQ(dialog.windowTitle(), "Czyszczenie kolumn");
    EXPECT_EQ(dialog.lab1->text(), "Uważnie wybierz z listy ");
    EXPECT_EQ(dialog.lab2->text(), "te kolumny, które chcesz ");
    EXPECT_EQ(dialog.lab3->text(), " wyczyścić");
    dialog.SetItems({"t", "x", "v"});
    dialog.btn_all->click();
    EXPECT_EQ(dialog.SelectedIndices(), QList<int>({0, 1, 2}));
    dialog.btn_none->click();
    EXPECT_TRUE(dialog.SelectedIndices().isEmpty());
    dialog.lb->item(1)->setSelected(true);
    dialog.btn_invert->click();
    EXPECT_EQ(dialog.SelectedIndices(), QList<int>({0, 2}));
}

TEST(TfCcxTest, AnOnlyItemBecomesCurrentWhenShown) {
    testing::OffscreenTestApp();
    Tf_ccx dialog("Wybór kolumn do wydruku", " wydrukować");
    dialog.SetItems({"U"});
    dialog.show();
    EXPECT_EQ(dialog.lb->currentRow(), 0);
    dialog.hide();
}

TEST(TfCcxTest, OkWithNothingChosenSaysSoAndStays) {
    testing::ShellTestPrompter prompter;
    Tf_ccx dialog("Wybór kolumn do analizy", " zbadać");
    dialog.SetItems({"U"});
    prompter.on_dialog.push_back([&](QDialog*) {
        // The only item is preselected; a click on it takes it back.
        ASSERT_EQ(dialog.SelectedIndices(), QList<int>({0}));
        const QRect item = dialog.lb->visualItemRect(dialog.lb->item(0));
        QTest::mouseClick(dialog.lb->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_TRUE(dialog.SelectedIndices().isEmpty());
        dialog.btn_ok->click();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].title, "Uwaga!");
        EXPECT_EQ(prompter.boxes[0].text, QString::fromUtf8("Nie wybrałeś żadnej kolumny!"));
        dialog.lb->item(0)->setSelected(true);
        dialog.btn_ok->click();
    });
    EXPECT_EQ(prompter.RunDialog(&dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.SelectedIndices(), QList<int>({0}));
}

}  // namespace
}  // namespace mirax::ui
