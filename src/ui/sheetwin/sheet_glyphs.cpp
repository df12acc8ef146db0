// Sheet toolbar glyphs: f(x), a fitted line through points, histogram bars.
#include "sheetwin/sheet_glyphs.h"

#include <QPainter>
#include <QPixmap>

namespace mirax::ui {

QIcon MakeSheetGlyph(SheetGlyph glyph) {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (glyph) {
        case SheetGlyph::kMorph: {
            QFont font = painter.font();
            font.setPixelSize(12);
            font.setItalic(true);
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(QColor(20, 60, 140));
            painter.drawText(pixmap.rect(), Qt::AlignCenter, "f(x)");
            break;
        }
        case SheetGlyph::kGraph:
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLine(3, 21, 22, 21);
            painter.drawLine(3, 21, 3, 2);
            painter.setPen(QPen(QColor(200, 30, 30), 2));
            painter.drawLine(4, 19, 21, 4);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(20, 60, 140));
            for (QPointF p : {QPointF(7, 15), QPointF(11, 13), QPointF(15, 8), QPointF(19, 7)}) {
                painter.drawEllipse(p, 1.8, 1.8);
            }
            break;
        case SheetGlyph::kHistogram: {
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(QColor(120, 170, 230));
            const int heights[] = {5, 11, 17, 12, 6};
            for (int i = 0; i < 5; ++i)
                painter.drawRect(2 + i * 4, 21 - heights[i], 4, heights[i]);
            break;
        }
    }
    return QIcon(pixmap);
}

}  // namespace mirax::ui
