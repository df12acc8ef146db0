// Settings colours (0x00BBGGRR) as Qt colours.
#pragma once

#include <QColor>
#include <cstdint>

namespace mirax::ui {

inline QColor ColourFromSetting(std::uint32_t bgr) {
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

}  // namespace mirax::ui
