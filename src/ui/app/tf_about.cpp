// Tf_about: name, version and purpose of the program.
#include "app/tf_about.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mirax::ui {

Tf_about::Tf_about(QWidget* parent) : QDialog(parent) {
    setWindowTitle("O programie");
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QString("<h2>Mirax 4</h2><p>Program Analizy Danych</p>"
                                    "<p>Wersja %1</p><p>Analiza serii pomiarowych "
                                    "pracowni fizycznej: statystyka, histogramy, "
                                    "dopasowanie prostej i paraboli.</p>")
                                .arg(MIRAX_VERSION),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* ok = new QPushButton("&OK", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

}  // namespace mirax::ui
