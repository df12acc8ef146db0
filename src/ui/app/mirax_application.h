// MiraxApplication: the Qt application object, the last catcher of a command's error.
#pragma once

#include <QApplication>
#include <QTranslator>

namespace mirax::ui {

// An exception that escapes an event handler is shown in a message box (ShowCommandError)
// and the event loop carries on, as it does for every failed command.
class MiraxApplication : public QApplication {
    Q_OBJECT
  public:
    MiraxApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    QTranslator qt_translator_;
};

}  // namespace mirax::ui
