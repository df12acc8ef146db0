// StandInWindow: the collected values as text.
#include "app/stand_in_window.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace mirax::ui {

StandInWindow::StandInWindow(const QString& title, const QString& text, QWidget* parent)
    : QWidget(parent) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    text_ = new QPlainTextEdit(text, this);
    text_->setReadOnly(true);
    layout->addWidget(text_);
    resize(360, 300);
}

QString StandInWindow::Text() const {
    return text_->toPlainText();
}

}  // namespace mirax::ui
