// Tf_progress: a borderless window whose bar runs from 0 and stops at 100.
#include "ui/dialogs/tf_progress.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "support/test_app.h"

namespace mirax::ui {
namespace {

TEST(TfProgressTest, ShowsTheCaptionAndAdvancesUpToTheEnd) {
    testing::OffscreenTestApp();
    Tf_progress progress("Generowanie liczb naturalnych...");
    EXPECT_TRUE(progress.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(progress.findChild<QLabel*>("lab")->text(), "Generowanie liczb naturalnych...");
    auto* pb = progress.findChild<QProgressBar*>("pb");
    EXPECT_EQ(pb->minimum(), 0);
    EXPECT_EQ(pb->maximum(), 100);
    progress.Begin();
    EXPECT_TRUE(progress.isVisible());
    EXPECT_EQ(progress.Position(), 0);
    for (int i = 0; i < 150; ++i)
        progress.Advance();  // more steps than the bar has
    EXPECT_EQ(progress.Position(), 100);
    progress.End();
    EXPECT_FALSE(progress.isVisible());
}

TEST(TfProgressTest, StoppableWindowTakesTheInputAndRecordsPrzerwij) {
    testing::OffscreenTestApp();
    Tf_progress plain("Generowanie liczb naturalnych...");
    EXPECT_EQ(plain.findChild<QPushButton*>("btn_stop"), nullptr);
    Tf_progress progress("Wczytywanie danych", nullptr, true);
    auto* stop = progress.findChild<QPushButton*>("btn_stop");
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->text(), "Przerwij");
    EXPECT_EQ(progress.windowModality(), Qt::ApplicationModal);
    progress.Begin();
    progress.SetDone(0.42);
    EXPECT_EQ(progress.Position(), 42);
    EXPECT_FALSE(progress.StopAsked());
    stop->click();
    EXPECT_TRUE(progress.StopAsked());
    progress.End();
}

}  // namespace
}  // namespace mirax::ui
