// RecoveryCopy: when a sheet window's copy is written and when it goes.
#include "ui/sheetwin/recovery_copy.h"

#include <algorithm>
#include <utility>

#include "ui/sheetwin/tf_grid.h"

namespace mirax::ui {

namespace {

// A day at most: beyond that a copy would protect nothing and QTimer's milliseconds overflow.
constexpr int kMaxSeconds = 24 * 60 * 60;

}  // namespace

RecoveryCopy::RecoveryCopy(std::shared_ptr<RecoveryStore> store, Tf_grid& grid)
    : store_(std::move(store)), grid_(grid), slot_(store_->NewSlot()) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryCopy::Refresh);
}

RecoveryCopy::~RecoveryCopy() {
    Drop();
}

void RecoveryCopy::SetInterval(int seconds) {
    if (seconds <= 0) {
        Drop();
        timer_.setInterval(0);
        return;
    }
    const int interval = std::min(seconds, kMaxSeconds) * 1000;
    // A shorter interval applies to the copy already due.
    if (timer_.isActive() && timer_.remainingTime() > interval)
        timer_.start(interval);
    timer_.setInterval(interval);
}

void RecoveryCopy::Changed() {
    if (timer_.interval() > 0 && !timer_.isActive())
        timer_.start();
}

void RecoveryCopy::Refresh() {
    timer_.stop();
    if (!grid_.Modified()) {
        Drop();
        return;
    }
    RecoveryInfo info;
    info.source_path = grid_.SourcePath();
    info.source_native = grid_.SourceNative();
    info.colcount = grid_.Sheet().ColCount();
    info.rowcount = grid_.Sheet().RowCount();
    // A copy that could not be written (a full disk) is tried again at the next change; the
    // user's own save reports such failures.
    written_ = store_->Write(slot_, grid_, info) || written_;
}

void RecoveryCopy::Drop() {
    timer_.stop();
    // Also after a failed write, which may have left the sheet without its info.
    store_->Remove(slot_);
    written_ = false;
}

std::string RecoveryCopy::CopyPath() const {
    return written_ ? store_->DataPath(slot_) : std::string();
}

}  // namespace mirax::ui
