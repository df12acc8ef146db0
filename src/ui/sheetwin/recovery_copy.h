// RecoveryCopy: the crash-recovery copy of one sheet window.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

#include "core/io/recovery_store.h"

namespace mirax::ui {

class Tf_grid;

// Taken at most the settings' interval after a change while the sheet differs from its file,
// so that a crash or a kill loses a few minutes of work at most; dropped when the sheet is
// saved, taken back to its file's state or closed.
class RecoveryCopy : public QObject {
    Q_OBJECT
  public:
    RecoveryCopy(std::shared_ptr<RecoveryStore> store, Tf_grid& grid);
    ~RecoveryCopy() override;  // drops the copy: the window is gone without a crash

    // Seconds from a change to its copy (the setting); 0 or less takes no copies.
    void SetInterval(int seconds);
    // The sheet or its caption or description changed: a copy is due.
    void Changed();
    // Brings the copy up to date now: written while the sheet has changes, dropped otherwise.
    void Refresh();
    // The sheet was saved or is being closed: no copy of it stays.
    void Drop();
    // The file of this window's copy; "" before the first one.
    std::string CopyPath() const;

  private:
    std::shared_ptr<RecoveryStore> store_;
    Tf_grid& grid_;
    int slot_;
    bool written_ = false;
    QTimer timer_;
};

}  // namespace mirax::ui
