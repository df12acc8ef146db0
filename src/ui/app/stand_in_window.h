// StandInWindow: a plain text window shown where an analysis window is not yet available.
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace mirax::ui {

class StandInWindow : public QWidget {
    Q_OBJECT
  public:
    StandInWindow(const QString& title, const QString& text, QWidget* parent = nullptr);

    QString Text() const;

  private:
    QPlainTextEdit* text_;
};

}  // namespace mirax::ui
