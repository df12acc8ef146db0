// The colour swatch button of the settings dialog.
#include "settings/colour_button.h"

#include <QColorDialog>
#include <QPixmap>

#include "app/prompter.h"

namespace mirax::ui {

QColor ToQColor(std::uint32_t colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

std::uint32_t FromQColor(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return static_cast<std::uint32_t>(rgb.red()) | (static_cast<std::uint32_t>(rgb.green()) << 8) |
           (static_cast<std::uint32_t>(rgb.blue()) << 16);
}

ColourButton::ColourButton(QWidget* parent) : QPushButton(parent) {
    setMinimumWidth(60);
    setIconSize(QSize(40, 14));
    SetColour(0);
    connect(this, &QPushButton::clicked, this, &ColourButton::Choose);
}

void ColourButton::SetColour(std::uint32_t colour) {
    colour_ = colour & 0x00FFFFFF;
    QPixmap swatch(iconSize());
    swatch.fill(ToQColor(colour_));
    setIcon(QIcon(swatch));
}

void ColourButton::Choose() {
    QColorDialog dialog(ToQColor(colour_), this);
    if (Prompter::Current().RunDialog(&dialog) == QDialog::Accepted) {
        SetColour(FromQColor(dialog.currentColor()));
    }
}

}  // namespace mirax::ui
