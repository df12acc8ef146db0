// Tf_splash: a picture of our own drawn at its fixed size.
#include "app/tf_splash.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace mirax::ui {

Tf_splash::Tf_splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(322, 115);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &Tf_splash::TimerTick);
}

void Tf_splash::TimerTick() {
    ++ticks_;
    if (ticks_ >= 3)
        close();
}

void Tf_splash::showEvent(QShowEvent* event) {
    ticks_ = 0;
    timer_.start();
    QWidget::showEvent(event);
}

void Tf_splash::closeEvent(QCloseEvent* event) {
    ticks_ = 0;
    timer_.stop();
    QWidget::closeEvent(event);
}

void Tf_splash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, width(), height());
    sky.setColorAt(0.0, QColor(18, 52, 110));
    sky.setColorAt(1.0, QColor(70, 130, 200));
    painter.fillRect(rect(), sky);
    // A fitted line through measured points: what the program is for.
    painter.setPen(QPen(QColor(255, 210, 80), 2));
    painter.drawLine(QPointF(190, 100), QPointF(310, 20));
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    const QPointF points[] = {{198, 92}, {218, 82}, {236, 66}, {258, 58}, {276, 42}, {298, 30}};
    for (const QPointF& p : points)
        painter.drawEllipse(p, 3, 3);
    painter.setPen(Qt::white);
    QFont title = font();
    title.setPointSize(26);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(14, 8, 200, 50), Qt::AlignLeft | Qt::AlignVCenter, "Mirax 4");
    QFont subtitle = font();
    subtitle.setPointSize(9);
    painter.setFont(subtitle);
    painter.drawText(QRect(16, 60, 190, 40), Qt::AlignLeft | Qt::TextWordWrap,
                     "Program Analizy Danych");
    painter.setPen(QColor(255, 255, 255, 120));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace mirax::ui
