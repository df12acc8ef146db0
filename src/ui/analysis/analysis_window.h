// What the graph and histogram windows share besides their toolbars: the banner that says why a
// window has nothing to show, and the message of a failed save.
#pragma once

#include <QString>

#include <string>

class QLabel;
class QMainWindow;
class QWidget;

namespace mirax::ui {

// Makes `window`'s central widget: a hidden "lab_status" banner over `content`, which takes
// all the spare room. Returns the banner for ShowBanner.
QLabel* SetCentralWithBanner(QMainWindow* window, QWidget* content);

// Shows `text` in the banner; an empty text hides it.
void ShowBanner(QLabel* banner, const std::string& text);

// "Problem": "Próba zapisu danych do pliku <path> nie powiodła się."
void ReportSaveFailure(QWidget* parent, const QString& path);

}  // namespace mirax::ui
