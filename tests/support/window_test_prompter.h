// A Prompter for the analysis windows' and settings dialog's tests: records every box,
// answers save dialogs from a queue and lets the test work each modal dialog.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QString>

#include <deque>
#include <utility>

#include "support/recording_prompter.h"
#include "support/test_app.h"

namespace mirax::ui::testing {

class WindowTestPrompter final : public RecordingPrompter {
  public:
    // Answers of save dialogs: (path, chosen filter); cancelled when the queue is empty.
    std::deque<std::pair<QString, QString>> save_answers;
    QString last_save_proposed;
    QString last_save_filter;
    // Works each modal dialog in turn (the first callback for the first dialog ...);
    // a dialog without a callback is rejected.
    std::deque<DialogWork> on_dialogs;

    QString OpenFileName(QWidget*, const QString&, const QString&, QString*) override { return {}; }
    QString SaveFileName(QWidget*, const QString&, const QString& proposed, const QString& filter,
                         QString* selected_filter) override {
        last_save_proposed = proposed;
        last_save_filter = filter;
        if (save_answers.empty())
            return {};
        auto [path, chosen] = save_answers.front();
        save_answers.pop_front();
        if (selected_filter)
            *selected_filter = chosen;
        return path;
    }

  private:
    void WorkDialog(QDialog* dialog) override { WorkWithNext(on_dialogs, dialog); }
};

}  // namespace mirax::ui::testing
