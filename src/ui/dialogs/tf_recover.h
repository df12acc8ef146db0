// Tf_recover: the sheets a crashed or killed run left, offered at the start.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "core/io/recovery_store.h"

class QListWidget;
class QPushButton;

namespace mirax::ui {

class Tf_recover : public QDialog {
    Q_OBJECT
  public:
    // Lists each sheet with its caption and the time of its copy, every one checked.
    Tf_recover(const std::vector<RecoverableSheet>& sheets, QWidget* parent = nullptr);

    // Which sheets to open (the others are to be removed); nullopt when the user put the
    // choice off ("Pomiń"), which keeps every copy for the next start.
    static std::optional<std::vector<bool>> Run(QWidget* parent,
                                                const std::vector<RecoverableSheet>& sheets);

    std::vector<bool> Chosen() const;

    QListWidget* lb_sheets;
    QPushButton* btn_open;
    QPushButton* btn_skip;
};

// "Dane 1 (kopia z 2026-12-24 13:05:42)", the time the user's own clock shows.
QString RecoverableSheetText(const RecoverableSheet& sheet);

}  // namespace mirax::ui
