// Tf_getname: "&OK" accepts only a non-empty name.
#include "sheetwin/tf_getname.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/prompter.h"

namespace mirax::ui {

Tf_getname::Tf_getname(int column, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Popraw się!");
    auto* layout = new QVBoxLayout(this);
    lab = new QLabel(QString("Podaj nazwę zmiennej z kolumny %1:").arg(column), this);
    ed = new QLineEdit(this);
    layout->addWidget(lab);
    layout->addWidget(ed);
    auto* buttons = new QHBoxLayout;
    btn_ok = new QPushButton("&OK", this);
    btn_ok->setDefault(true);
    btn_cancel = new QPushButton("&Anuluj", this);
    buttons->addStretch();
    buttons->addWidget(btn_ok);
    buttons->addWidget(btn_cancel);
    layout->addLayout(buttons);
    connect(btn_ok, &QPushButton::clicked, this, &Tf_getname::btn_okClick);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString Tf_getname::Name() const {
    return ed->text();
}

void Tf_getname::btn_okClick() {
    if (ed->text().isEmpty()) {
        Prompter::Current().Message(this, "Cóż jest grane?", "Nie podałeś żadnej nazwy!");
        return;
    }
    accept();
}

}  // namespace mirax::ui
