// The interactive Prompter: Qt's message boxes and file dialogs with Polish buttons.
#include "app/prompter.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace mirax::ui {

namespace {

class InteractivePrompter final : public Prompter {
public:
    void Message(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
        box.button(QMessageBox::Ok)->setText("OK");
        box.exec();
    }
    bool Question(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                        parent);
        box.button(QMessageBox::Yes)->setText("&Tak");
        box.button(QMessageBox::No)->setText("&Nie");
        return box.exec() == QMessageBox::Yes;
    }
    Answer QuestionWithCancel(QWidget* parent, const QString& title,
                              const QString& text) override {
        QMessageBox box(QMessageBox::Question, title, text,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
        box.button(QMessageBox::Yes)->setText("&Tak");
        box.button(QMessageBox::No)->setText("&Nie");
        box.button(QMessageBox::Cancel)->setText("&Anuluj");
        int result = box.exec();
        if (result == QMessageBox::Yes) return Answer::kYes;
        if (result == QMessageBox::No) return Answer::kNo;
        return Answer::kCancel;
    }
    QString OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                         QString* selected_filter) override {
        return QFileDialog::getOpenFileName(parent, title, QString(), filter, selected_filter);
    }
    QString SaveFileName(QWidget* parent, const QString& title, const QString& proposed,
                         const QString& filter, QString* selected_filter) override {
        return QFileDialog::getSaveFileName(parent, title, proposed, filter, selected_filter);
    }
    int RunDialog(QDialog* dialog) override { return dialog->exec(); }
};

InteractivePrompter& Interactive() {
    static InteractivePrompter prompter;
    return prompter;
}

Prompter* installed = nullptr;

}  // namespace

Prompter& Prompter::Current() { return installed ? *installed : Interactive(); }

void Prompter::Install(Prompter* prompter) { installed = prompter; }

}  // namespace mirax::ui
