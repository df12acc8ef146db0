// Building blocks of the sheet window's dialogs.
#include "ui/dialogs/dialog_parts.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include "draw/qt_text.h"
#include "ui/app/prompter.h"

namespace mirax::ui {

void ShowRefusal(QWidget* parent, const std::string& text) {
    Prompter::Current().Message(parent, ToQt(kRefusalTitle), ToQt(text));
}

bool PassIssues(QWidget* parent, const std::vector<FieldIssue>& issues) {
    for (const FieldIssue& issue : issues) {
        if (issue.kind == FieldIssue::Kind::kRefusal) {
            ShowRefusal(parent, issue.text);
            return false;
        }
        if (!Prompter::Current().Question(parent, ToQt(kQuestionTitle), ToQt(issue.text)))
            return false;
    }
    return true;
}

QPushButton* NewButton(QWidget* parent, const QString& text, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLineEdit* NewEdit(QWidget* parent, const char* name, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    return edit;
}

QLabel* AddFormRow(QGridLayout* form, int row, const QString& label, QWidget* field) {
    auto* text = new QLabel(label);
    text->setBuddy(field);
    form->addWidget(text, row, 0);
    form->addWidget(field, row, 1);
    return text;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

void SetFieldEnabled(QLineEdit* field, bool enabled) {
    field->setEnabled(enabled);
    QPalette palette = field->palette();
    const QPalette standard = QApplication::palette(field);
    QColor background = enabled ? standard.color(QPalette::Active, QPalette::Base)
                                : standard.color(QPalette::Active, QPalette::Button);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, background);
    }
    field->setPalette(palette);
}

void FillColumnList(QComboBox* list, const TDataSheet& sheet, const std::vector<int>& columns) {
    list->clear();
    for (int column : columns)
        list->addItem(ToQt(sheet.Name(column)));
    list->setCurrentIndex(-1);
}

int ChosenColumn(const QComboBox* list, const std::vector<int>& columns) {
    int index = list->currentIndex();
    if (index < 0 || index >= static_cast<int>(columns.size()))
        return 0;
    return columns[index];
}

void ChooseEntry(QComboBox* list, int selected) {
    list->setCurrentIndex(selected >= 0 && selected < list->count() ? selected : -1);
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

}  // namespace mirax::ui
