// The generation command: the fill through the dialog, the missing free column, cancel.
#include "dialogs/generation_command.h"

#include <gtest/gtest.h>

#include <QRadioButton>

#include "dialog_test_prompter.h"

namespace mirax::ui {
namespace {

using namespace testing;

TConfig SmallSheet(int colcount) {
    TConfig config;
    config.colcount = colcount;
    config.rowcount = 20;
    return config;
}

void Fill(TDataSheet& sheet, int c, int rows) {
    sheet.SetHeader(c, kHeaderFormat, "####.##");
    for (int r = 0; r < rows; ++r)
        sheet.SetText(c, r, "7");
}

TEST(GenerationCommandTest, NaturalNumbersGoIntoTheFirstFreeColumn) {
    DialogTestPrompter prompter;
    TDataSheet sheet(SmallSheet(31));
    Fill(sheet, 1, 3);
    Fill(sheet, 2, 3);
    sheet.SetHeader(3, kHeaderFormat, "####.##");
    prompter.on_dialog = [](QDialog* d) {
        SetText(d, "ed", "5");
        Click(d, "btn_ok");
    };
    RunGeneration(nullptr, sheet);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(sheet.Name(3), "N");
    EXPECT_EQ(sheet.DataLength(3), 5);
    EXPECT_EQ(sheet.GetContent(3, 0), "1.00");
    EXPECT_EQ(sheet.GetContent(3, 4), "5.00");
}

TEST(GenerationCommandTest, TheFixedRandomSetRepeatsAndAFullSheetIsReported) {
    DialogTestPrompter prompter;
    prompter.on_dialog = [](QDialog* d) {
        d->findChild<QRadioButton*>("rg_2")->setChecked(true);
        SetText(d, "ed", "4");
        Click(d, "btn_ok");
    };
    TDataSheet first(SmallSheet(2));
    TDataSheet second(SmallSheet(2));
    RunGeneration(nullptr, first);
    RunGeneration(nullptr, second);
    EXPECT_EQ(first.Name(1), "random");
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(first.GetValue(1, r), second.GetValue(1, r));
    EXPECT_TRUE(prompter.boxes.empty());

    RunGeneration(nullptr, first);  // its only data column is now taken
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Niestety!");
    EXPECT_EQ(prompter.boxes[0].text,
              "Zabrakło wolnych kolumn do umieszczenia wyników tej operacji!");
}

TEST(GenerationCommandTest, CancelLeavesTheSheetAlone) {
    DialogTestPrompter prompter;
    TDataSheet sheet(SmallSheet(4));
    prompter.on_dialog = [](QDialog* d) {
        SetText(d, "ed", "5");
        Click(d, "btn_cancel");
    };
    RunGeneration(nullptr, sheet);
    EXPECT_FALSE(sheet.HasData(1));
    EXPECT_EQ(sheet.Name(1), "");
}

}  // namespace
}  // namespace mirax::ui
