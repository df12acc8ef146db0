// A Prompter for the shell and sheet window tests: records every box, answers from queues, works
// modal dialogs.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QString>
#include <deque>
#include <vector>

#include "support/recording_prompter.h"
#include "support/test_app.h"

namespace mirax::ui::testing {

class ShellTestPrompter final : public RecordingPrompter {
  public:
    std::deque<QString> file_names;  // open and save dialogs; cancelled when empty
    std::deque<QString> filters;     // selected filter of the next file dialog
    std::vector<QString> file_dialog_titles;
    std::vector<QString> proposed_names;
    // Works each modal dialog in turn while it is shown; a dialog without one is rejected.
    std::deque<DialogWork> on_dialog;

    QString OpenFileName(QWidget*, const QString& title, const QString&,
                         QString* selected_filter) override {
        file_dialog_titles.push_back(title);
        return NextFile(selected_filter);
    }
    QString SaveFileName(QWidget*, const QString& title, const QString& proposed, const QString&,
                         QString* selected_filter) override {
        file_dialog_titles.push_back(title);
        proposed_names.push_back(proposed);
        return NextFile(selected_filter);
    }

  private:
    void WorkDialog(QDialog* dialog) override { WorkWithNext(on_dialog, dialog); }

    QString NextFile(QString* selected_filter) {
        if (!filters.empty()) {
            if (selected_filter)
                *selected_filter = filters.front();
            filters.pop_front();
        }
        if (file_names.empty())
            return QString();
        QString name = file_names.front();
        file_names.pop_front();
        return name;
    }
};

}  // namespace mirax::ui::testing
