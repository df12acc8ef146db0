// Tf_about: the about box.
#pragma once

#include <QDialog>

namespace mirax::ui {

class Tf_about : public QDialog {
    Q_OBJECT
  public:
    explicit Tf_about(QWidget* parent = nullptr);
};

}  // namespace mirax::ui
