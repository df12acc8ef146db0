// The "&OK" / "&Anuluj" row at the foot of the sheet window's small dialogs.
#pragma once

class QBoxLayout;
class QDialog;
class QPushButton;

namespace mirax::ui {

struct OkCancelButtons {
    QPushButton* ok;
    QPushButton* cancel;
};

// Adds a row under `layout` with "&OK" (the default button) and "&Anuluj" at its right.
// Anuluj rejects the dialog; what OK does is the dialog's own choice.
OkCancelButtons AddOkCancelRow(QDialog* dialog, QBoxLayout* layout);

}  // namespace mirax::ui
