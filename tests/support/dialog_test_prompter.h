// A Prompter for dialog tests: records every box, answers questions from a queue and lets
// the test work the dialog it was asked to run.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <functional>

#include "support/recording_prompter.h"
#include "support/test_app.h"

namespace mirax::ui::testing {

class DialogTestPrompter final : public RecordingPrompter {
  public:
    // Works every dialog while it is shown; RunDialog then returns the dialog's result.
    std::function<void(QDialog*)> on_dialog;

    QString OpenFileName(QWidget*, const QString&, const QString&, QString*) override { return {}; }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&,
                         QString*) override {
        return {};
    }

  private:
    void WorkDialog(QDialog* dialog) override {
        if (on_dialog)
            on_dialog(dialog);
    }
};

// Working a dialog's components by their names.
inline QLineEdit* Edit(QWidget* dialog, const char* name) {
    return dialog->findChild<QLineEdit*>(name);
}
inline QComboBox* List(QWidget* dialog, const char* name) {
    return dialog->findChild<QComboBox*>(name);
}
inline void SetText(QWidget* dialog, const char* name, const QString& text) {
    Edit(dialog, name)->setText(text);
}
inline void Choose(QWidget* dialog, const char* name, int index) {
    List(dialog, name)->setCurrentIndex(index);
}
inline void Click(QWidget* dialog, const char* name) {
    dialog->findChild<QPushButton*>(name)->click();
}

}  // namespace mirax::ui::testing
