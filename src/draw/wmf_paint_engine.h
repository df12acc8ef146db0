// WmfPaintEngine: translates QPainter calls into metafile records on a WmfDevice.
#pragma once

#include <QBrush>
#include <QFont>
#include <QPaintEngine>
#include <QPen>
#include <QTransform>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace mirax::ui {

class WmfWriter;

// Claims every feature so that QPainter hands over raw geometry; the engine applies the
// world transform and clips to the picture's frame and to the (rectangular bound of the)
// painter's clip itself, and writes the same clip as records, so that a player clips the
// texts too. Texts are written in runs of the character set that holds their letters, the
// letters no set holds as glyph outlines. Gradients fall back to their brush colour and
// transparency to opaque colours: the format knows neither.
class WmfPaintEngine : public QPaintEngine {
  public:
    WmfPaintEngine();
    ~WmfPaintEngine() override;

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& changed) override;
    Type type() const override { return QPaintEngine::User; }

    void drawLines(const QLineF* lines, int count) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawEllipse(const QRectF& rect) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawPoints(const QPointF* points, int count) override;
    void drawTextItem(const QPointF& p, const QTextItem& text_item) override;
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override;
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                   Qt::ImageConversionFlags flags) override;

    // Reached through the base class only for the integer overloads.
    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPoints;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;

  private:
    struct PenKey {
        std::uint16_t style;
        int width;
        std::uint32_t colour;
        bool operator==(const PenKey&) const = default;
    };
    struct BrushKey {
        std::uint16_t style;
        std::uint32_t colour;
        bool operator==(const BrushKey&) const = default;
    };
    struct FontKey {
        int height;
        int escapement;
        int weight;
        bool italic;
        bool underline;
        bool strike_out;
        std::uint8_t charset;
        QByteArray face;
        bool operator==(const FontKey&) const = default;
    };

    void UsePen(const QPen& pen);
    void UseBrush(const QBrush& brush);
    void UseFont(const FontKey& key);
    void UseFillMode(bool winding);  // the polygon fill mode, written when it changes
    void UseStroke() { UsePen(pen_); }
    void UseFill() { UseBrush(brush_); }
    bool Axial() const { return transform_.type() <= QTransform::TxScale; }
    // The frame, narrowed by the painter's clip when it has one; device pixels.
    QRectF ClipRect() const;
    bool Visible(const QRectF& device_rect) const;
    void SyncClip();  // writes the painter's clip before a drawing that it affects
    void Reselect();  // the objects, text colour and fill mode again, after RestoreDc
    void Retire(int handle);
    void EmitOutline(const QPainterPath& device_path, std::uint32_t colour);
    void EmitPolyline(const QPolygonF& device_points);
    void EmitPolygon(const QPolygonF& device_points, bool winding);
    void EmitRect(const QRectF& device_rect);
    void EmitImage(const QRectF& device_rect, const QImage& image);
    void UpdateClip(const QRectF& device_rect, Qt::ClipOperation operation);

    std::unique_ptr<WmfWriter> writer_;
    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    QRectF frame_;
    std::optional<QRectF> clip_;
    // The painter's clip as last written (none: only the frame's), the handles selected when
    // it was pushed, and objects whose deletion waits for its end: a player must not find a
    // deleted object when it pops the state that had it selected.
    std::optional<QRect> written_clip_;
    std::vector<int> saved_handles_;
    std::vector<int> retired_;
    bool clip_enabled_ = false;
    bool winding_ = false;
    std::optional<PenKey> pen_key_;
    std::optional<BrushKey> brush_key_;
    std::optional<FontKey> font_key_;
    int pen_handle_ = -1;
    int brush_handle_ = -1;
    int font_handle_ = -1;
    std::optional<std::uint32_t> text_colour_;
};

}  // namespace mirax::ui
