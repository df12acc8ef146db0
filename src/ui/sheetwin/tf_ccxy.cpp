// Tf_ccxy: two drop-down lists; "&OK" needs both chosen.
#include "sheetwin/tf_ccxy.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/prompter.h"

namespace mirax::ui {

Tf_ccxy::Tf_ccxy(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Wybór danych do zbadania zależności");
    auto* layout = new QVBoxLayout(this);
    lab = new QLabel(
        "Aby zbadać zależność potrzebuję zmiennej niezależnej (x), oraz zmiennej zależnej (y). "
        "Wybierz z poniższych list te zmienne, które mam traktować jako x i y w zależności "
        "y=f(x).",
        this);
    lab->setWordWrap(true);
    layout->addWidget(lab);
    auto* form = new QFormLayout;
    cbx_x = new QComboBox(this);
    cbx_y = new QComboBox(this);
    form->addRow("Zmienna niezależna:", cbx_x);
    form->addRow("Zmienna zależna:", cbx_y);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    btn_ok = new QPushButton("&OK", this);
    btn_ok->setDefault(true);
    btn_cancel = new QPushButton("&Anuluj", this);
    buttons->addStretch();
    buttons->addWidget(btn_ok);
    buttons->addWidget(btn_cancel);
    layout->addLayout(buttons);
    connect(btn_ok, &QPushButton::clicked, this, &Tf_ccxy::btn_okClick);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, sizeHint().height());
}

void Tf_ccxy::SetItems(const QStringList& items) {
    for (QComboBox* list : {cbx_x, cbx_y}) {
        list->clear();
        list->addItems(items);
        list->setCurrentIndex(items.size() == 1 ? 0 : -1);
    }
}

int Tf_ccxy::XIndex() const {
    return cbx_x->currentIndex();
}
int Tf_ccxy::YIndex() const {
    return cbx_y->currentIndex();
}

void Tf_ccxy::btn_okClick() {
    if (XIndex() < 0 || YIndex() < 0) {
        Prompter::Current().Message(this, "Uwaga!", "Nie wybrałeś zmiennej!");
        return;
    }
    accept();
}

}  // namespace mirax::ui
