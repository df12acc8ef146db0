// Small building blocks the sheet window's dialogs share: buttons, fields, column lists.
#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/sheet/data_sheet.h"
#include "core/sheet/transform_dialog_checks.h"

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mirax::ui {

// Walks the findings of a dialog's check in order: a refusal is shown in a box titled
// "Popraw się!" and fails; a question is asked in a Yes/No box titled "Pytanie" and fails on
// No. True when every finding was passed (none, or only questions answered Yes).
bool PassIssues(QWidget* parent, const std::vector<FieldIssue>& issues);

// A refusal of a dialog's fields or of a command, in the box titled "Popraw się!".
void ShowRefusal(QWidget* parent, const std::string& text);

QPushButton* NewButton(QWidget* parent, const QString& text, const char* name);
QLineEdit* NewEdit(QWidget* parent, const char* name, const QString& text = QString());

// Puts "label" and its field on one row of a two-column form; returns the label.
QLabel* AddFormRow(QGridLayout* form, int row, const QString& label, QWidget* field);

// A row of buttons aligned to the right.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);

// Enables the field with the edit background, or disables it with the button-face one.
void SetFieldEnabled(QLineEdit* field, bool enabled);

// Fills a drop-down list with the names (header row 1) of the given columns, in that order,
// with nothing chosen. Entry i stands for columns[i].
void FillColumnList(QComboBox* list, const TDataSheet& sheet, const std::vector<int>& columns);

// The column of the chosen entry, or 0 when nothing is chosen.
int ChosenColumn(const QComboBox* list, const std::vector<int>& columns);

// Chooses entry `selected` (-1 or an index past the end: nothing).
void ChooseEntry(QComboBox* list, int selected);

// Places a top-level window in the middle of the screen it is on.
void CentreOnScreen(QWidget* window);

}  // namespace mirax::ui
