// Tf_recover: a checked list of the abandoned sheets and two buttons.
#include "ui/dialogs/tf_recover.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "draw/qt_text.h"
#include "ui/app/prompter.h"

namespace mirax::ui {

QString RecoverableSheetText(const RecoverableSheet& sheet) {
    const QDateTime written = QDateTime::fromSecsSinceEpoch(sheet.info.written_at);
    QString text =
        ToQt(sheet.caption) + " (kopia z " + written.toString("yyyy-MM-dd HH:mm:ss") + ")";
    if (!sheet.info.source_path.empty())
        text += " – " + ToQt(sheet.info.source_path);
    return text;
}

Tf_recover::Tf_recover(const std::vector<RecoverableSheet>& sheets, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("Odzyskiwanie arkuszy");
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(
        "Poprzednio Mirax nie został zamknięty zwyczajnie (awaria lub przerwanie programu). "
        "Zostały kopie arkuszy ze zmianami, których nie zapisano.\n"
        "Zaznaczone arkusze zostaną otwarte (jako zmienione, do zapisania), a kopie "
        "niezaznaczonych usunięte. „Pomiń” zostawia wszystkie kopie do następnego "
        "uruchomienia.",
        this);
    text->setWordWrap(true);
    layout->addWidget(text);
    lb_sheets = new QListWidget(this);
    lb_sheets->setObjectName("lb_sheets");
    for (const RecoverableSheet& sheet : sheets) {
        auto* item = new QListWidgetItem(RecoverableSheetText(sheet), lb_sheets);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Checked);
    }
    layout->addWidget(lb_sheets);
    auto* buttons = new QDialogButtonBox(this);
    btn_open = buttons->addButton("&Otwórz zaznaczone", QDialogButtonBox::AcceptRole);
    btn_skip = buttons->addButton("&Pomiń", QDialogButtonBox::RejectRole);
    btn_open->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 300);
}

std::vector<bool> Tf_recover::Chosen() const {
    std::vector<bool> chosen;
    for (int i = 0; i < lb_sheets->count(); ++i)
        chosen.push_back(lb_sheets->item(i)->checkState() == Qt::Checked);
    return chosen;
}

std::optional<std::vector<bool>> Tf_recover::Run(QWidget* parent,
                                                 const std::vector<RecoverableSheet>& sheets) {
    Tf_recover dialog(sheets, parent);
    if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

}  // namespace mirax::ui
