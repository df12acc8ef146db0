// The splash window: its size and its closing at the third tick of its timer.
#include "ui/app/tf_splash.h"

#include <gtest/gtest.h>

#include <QPointer>

#include "support/test_app.h"

namespace mirax::ui {
namespace {

TEST(TfSplashTest, ClosesItselfAtTheThirdTick) {
    testing::OffscreenTestApp();
    QPointer<Tf_splash> splash = new Tf_splash;
    EXPECT_EQ(splash->size(), QSize(322, 115));
    splash->show();
    splash->TimerTick();
    splash->TimerTick();
    EXPECT_TRUE(splash->isVisible());
    splash->TimerTick();
    EXPECT_FALSE(splash->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

}  // namespace
}  // namespace mirax::ui
