// The analysis windows' status banner and save failure message.
#include "ui/analysis/analysis_window.h"

#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>

#include "draw/qt_text.h"
#include "ui/app/prompter.h"

namespace mirax::ui {

QLabel* SetCentralWithBanner(QMainWindow* window, QWidget* content) {
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* banner = new QLabel;
    banner->setObjectName("lab_status");
    banner->setWordWrap(true);
    banner->setMargin(4);
    banner->setStyleSheet("QLabel { background: #fff3c4; color: #7a3b00; }");
    banner->hide();
    layout->addWidget(banner);
    layout->addWidget(content, 1);
    window->setCentralWidget(central);
    return banner;
}

void ShowBanner(QLabel* banner, const std::string& text) {
    banner->setText(ToQt(text));
    banner->setVisible(!text.empty());
}

void ReportSaveFailure(QWidget* parent, const QString& path) {
    Prompter::Current().Message(
        parent, "Problem",
        QString::fromUtf8("Próba zapisu danych do pliku ") + path + " nie powiodła się.");
}

}  // namespace mirax::ui
