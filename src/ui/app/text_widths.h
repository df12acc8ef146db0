// TextWidths: the widths of the grid's texts in its font, each distinct text measured once.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <string>
#include <unordered_map>

namespace mirax::ui {

// Fitting the columns of a wide sheet measures hundreds of thousands of texts, most of
// them alike (units, formats, numbers of one shape); shaping each took most of the time
// a wide file needed to open. Results are those of QFontMetrics::horizontalAdvance.
class TextWidths {
  public:
    // The width in pixels of UTF-8 `text` in `font`; a new font forgets what was measured.
    int Of(const QFont& font, const std::string& text);
    int Of(const QFont& font, const QString& text) { return Of(font, text.toStdString()); }

  private:
    void UseFont(const QFont& font);

    QFont font_;
    QFontMetrics metrics_{QFont()};
    bool measured_font_ = false;
    // Every digit can stand for any other in a text of printable ASCII without changing its
    // width (equal advances, no kerning or ligature that tells them apart), so texts of one
    // shape ("1234.56", "7089.01") share one measurement.
    bool digits_alike_ = false;
    std::unordered_map<std::string, int> widths_;
};

}  // namespace mirax::ui
