// Tf_progress: the borderless progress window of a long fill.
#pragma once

#include <QWidget>

#include "sheet/generation.h"

class QLabel;
class QProgressBar;

namespace mirax::ui {

class Tf_progress : public QWidget, public GenerationProgress {
    Q_OBJECT

  public:
    explicit Tf_progress(QWidget* parent = nullptr);

    // The hourglass cursor and the window centred on the screen, its bar at 0.
    void Begin(const std::string& caption) override;
    // Moves the bar one step (up to 100) and lets the user interface process its events.
    void Advance() override;
    // Closes the window and restores the cursor.
    void End() override;

    int Position() const;

  private:
    QLabel* lab_;
    QProgressBar* pb_;
    bool busy_ = false;
};

}  // namespace mirax::ui
