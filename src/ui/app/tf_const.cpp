// Tf_const: pairs of lines (name, value with unit) in a two-column grid.
#include "app/tf_const.h"

#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/prompter.h"

namespace mirax::ui {

namespace {

const QColor kFixedColour(227, 227, 227);
constexpr int kMaxLine = 999;

QString ReadLine(QFile& file) {
    QByteArray line = file.readLine();
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    if (line.size() > kMaxLine) line.truncate(kMaxLine);
    return QString::fromUtf8(line);
}

}  // namespace

Tf_const::Tf_const(const QString& path, QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle("Tablica stałych");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    sg_ = new QTableWidget(0, 2, this);
    sg_->horizontalHeader()->hide();
    sg_->verticalHeader()->hide();
    sg_->horizontalHeader()->setDefaultSectionSize(280);
    sg_->verticalHeader()->setDefaultSectionSize(20);
    sg_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sg_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(sg_);
    resize(2 * 280 + 24, 420);
    loaded_ = Load(path);
    if (!loaded_) {
        Prompter::Current().Message(
            this, "Błąd", "Otwarcie pliku ze stałymi: " + path + " nie powiodło się!");
    }
}

bool Tf_const::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    int row = 0;
    // A file is read to its end whatever its lines hold; a line is at most kMaxLine long.
    while (!file.atEnd()) {
        QString name = ReadLine(file);
        QString value = file.atEnd() ? QString() : ReadLine(file);
        sg_->insertRow(row);
        auto* name_item = new QTableWidgetItem(name);
        name_item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        name_item->setBackground(kFixedColour);
        auto* value_item = new QTableWidgetItem(value);
        value_item->setBackground(value.isEmpty() ? kFixedColour : QColor(Qt::white));
        sg_->setItem(row, 0, name_item);
        sg_->setItem(row, 1, value_item);
        ++row;
    }
    return true;
}

}  // namespace mirax::ui
