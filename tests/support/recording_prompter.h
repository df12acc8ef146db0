// What the test prompters share: every box recorded, questions answered from queues, and each
// modal dialog shown, worked by the test and hidden again.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QString>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "support/test_app.h"
#include "ui/app/prompter.h"

namespace mirax::ui::testing {

class RecordingPrompter : public Prompter {
  public:
    struct Box {
        QString kind;  // "message", "question" (Yes/No) or "question3" (Yes/No/Cancel)
        QString title;
        QString text;
    };
    using DialogWork = std::function<void(QDialog*)>;

    RecordingPrompter(const RecordingPrompter&) = delete;
    RecordingPrompter& operator=(const RecordingPrompter&) = delete;

    std::vector<Box> boxes;
    std::deque<bool> answers;            // Question; Yes when empty
    std::deque<Answer> answers3;         // QuestionWithCancel; Cancel when empty
    std::vector<QString> dialog_titles;  // of every dialog run, in turn

    void Message(QWidget*, const QString& title, const QString& text) override {
        boxes.push_back({"message", title, text});
    }
    bool Question(QWidget*, const QString& title, const QString& text) override {
        boxes.push_back({"question", title, text});
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    Answer QuestionWithCancel(QWidget*, const QString& title, const QString& text) override {
        boxes.push_back({"question3", title, text});
        if (answers3.empty())
            return Answer::kCancel;
        const Answer answer = answers3.front();
        answers3.pop_front();
        return answer;
    }
    int RunDialog(QDialog* dialog) final {
        dialog_titles.push_back(dialog->windowTitle());
        dialog->setResult(QDialog::Rejected);
        dialog->show();
        QApplication::processEvents();
        WorkDialog(dialog);
        const int result = dialog->result();
        if (dialog->isVisible())
            dialog->hide();
        return result;
    }

  protected:
    RecordingPrompter() {
        OffscreenTestApp();
        Install(this);
    }
    ~RecordingPrompter() override { Install(nullptr); }

    // What the test does with a dialog while it is shown; a dialog left alone is rejected.
    virtual void WorkDialog(QDialog* dialog) = 0;

    // Works `dialog` with the first of `works`, taken off the queue; an empty queue leaves it
    // alone.
    static void WorkWithNext(std::deque<DialogWork>& works, QDialog* dialog) {
        if (works.empty())
            return;
        DialogWork work = std::move(works.front());
        works.pop_front();
        work(dialog);
    }
};

}  // namespace mirax::ui::testing
