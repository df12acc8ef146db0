// QPainter calls to metafile records: transform, clip, then pick the closest record.
#include "draw/wmf_paint_engine.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

#include <algorithm>
#include <cmath>

#include "draw/colour.h"
#include "draw/rect_clip.h"
#include "draw/wmf_device.h"
#include "draw/wmf_text.h"
#include "draw/wmf_writer.h"

namespace mirax::ui {

namespace {

constexpr std::uint16_t kPsNull = 5;
constexpr std::uint16_t kBsSolid = 0;
constexpr std::uint16_t kBsNull = 1;
constexpr std::uint16_t kTaBaseline = 24;
// Images larger than this are scaled down before they are embedded.
constexpr int kMaxImageSide = 4096;

std::uint16_t PenStyle(Qt::PenStyle style) {
    switch (style) {
        case Qt::NoPen:
            return kPsNull;
        case Qt::DashLine:
        case Qt::CustomDashLine:
            return 1;
        case Qt::DotLine:
            return 2;
        case Qt::DashDotLine:
            return 3;
        case Qt::DashDotDotLine:
            return 4;
        default:
            return 0;
    }
}

QPolygon Rounded(const QPolygonF& points) {
    QPolygon out;
    out.reserve(points.size());
    for (const QPointF& p : points)
        out << QPoint(qRound(p.x()), qRound(p.y()));
    return out;
}

}  // namespace

WmfPaintEngine::WmfPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

WmfPaintEngine::~WmfPaintEngine() = default;

bool WmfPaintEngine::begin(QPaintDevice* device) {
    auto* wmf = static_cast<WmfDevice*>(device);
    writer_ = std::make_unique<WmfWriter>(wmf->Size());
    writer_->SetBkModeTransparent();
    writer_->SetTextAlign(kTaBaseline);
    // Players draw what lies beyond the picture's bounds (LibreOffice shows a wide histogram's
    // 3·dx band sticking out): the frame is the outermost clip.
    frame_ = QRectF(QPointF(0, 0), QSizeF(wmf->Size()));
    writer_->IntersectClipRect(QRect(QPoint(0, 0), wmf->Size()));
    written_clip_.reset();
    saved_handles_.clear();
    retired_.clear();
    pen_ = QPen();
    brush_ = QBrush();
    transform_ = QTransform();
    clip_.reset();
    clip_enabled_ = false;
    winding_ = false;
    writer_->SetPolyFillMode(false);
    pen_key_.reset();
    brush_key_.reset();
    font_key_.reset();
    pen_handle_ = brush_handle_ = font_handle_ = -1;
    text_colour_.reset();
    setActive(true);
    return true;
}

bool WmfPaintEngine::end() {
    auto* wmf = static_cast<WmfDevice*>(paintDevice());
    if (written_clip_) {
        writer_->RestoreDc();
        written_clip_.reset();
    }
    // Leave the object table empty, as players expect of a finished picture.
    for (int handle : retired_)
        writer_->Delete(handle);
    retired_.clear();
    for (int* handle : {&pen_handle_, &brush_handle_, &font_handle_}) {
        if (*handle >= 0)
            writer_->Delete(*handle);
        *handle = -1;
    }
    wmf->data_ = writer_->Finish();
    writer_.reset();
    setActive(false);
    return true;
}

void WmfPaintEngine::updateState(const QPaintEngineState& changed) {
    const DirtyFlags flags = changed.state();
    if (flags & DirtyTransform)
        transform_ = changed.transform();
    if (flags & DirtyPen)
        pen_ = changed.pen();
    if (flags & DirtyBrush)
        brush_ = changed.brush();
    if (flags & DirtyClipEnabled)
        clip_enabled_ = changed.isClipEnabled();
    if (flags & DirtyClipRegion) {
        UpdateClip(transform_.mapRect(QRectF(changed.clipRegion().boundingRect())),
                   changed.clipOperation());
    }
    if (flags & DirtyClipPath) {
        UpdateClip(transform_.mapRect(changed.clipPath().boundingRect()), changed.clipOperation());
    }
}

void WmfPaintEngine::UpdateClip(const QRectF& device_rect, Qt::ClipOperation operation) {
    if (operation == Qt::NoClip) {
        clip_.reset();
        clip_enabled_ = false;
        return;
    }
    if (operation == Qt::IntersectClip && clip_) {
        clip_ = clip_->intersected(device_rect);
    } else {
        clip_ = device_rect;
    }
    clip_enabled_ = true;
}

QRectF WmfPaintEngine::ClipRect() const {
    return clip_enabled_ && clip_ ? frame_.intersected(*clip_) : frame_;
}

bool WmfPaintEngine::Visible(const QRectF& device_rect) const {
    const QRectF clip = ClipRect();
    return device_rect.intersects(clip) || clip.contains(device_rect.topLeft());
}

void WmfPaintEngine::SyncClip() {
    std::optional<QRect> wanted;
    if (clip_enabled_ && clip_)
        wanted = ClipRect().toAlignedRect();
    if (wanted == written_clip_)
        return;
    // A clip can only narrow: a wider or no clip pops the state back to the frame's.
    if (written_clip_) {
        writer_->RestoreDc();
        Reselect();
        for (int handle : retired_)
            writer_->Delete(handle);
        retired_.clear();
    }
    if (wanted) {
        writer_->SaveDc();
        writer_->IntersectClipRect(*wanted);
        saved_handles_ = {pen_handle_, brush_handle_, font_handle_};
    }
    written_clip_ = wanted;
}

void WmfPaintEngine::Reselect() {
    for (int handle : {pen_handle_, brush_handle_, font_handle_}) {
        if (handle >= 0)
            writer_->Select(handle);
    }
    if (text_colour_)
        writer_->SetTextColor(*text_colour_);
    writer_->SetPolyFillMode(winding_);
}

void WmfPaintEngine::Retire(int handle) {
    if (handle < 0)
        return;
    if (written_clip_ &&
        std::find(saved_handles_.begin(), saved_handles_.end(), handle) != saved_handles_.end()) {
        retired_.push_back(handle);
        return;
    }
    writer_->Delete(handle);
}

void WmfPaintEngine::UsePen(const QPen& pen) {
    double width = pen.widthF();
    if (!pen.isCosmetic() && width > 0.0)
        width *= std::sqrt(std::abs(transform_.determinant()));
    PenKey key{PenStyle(pen.style()), std::max(1, static_cast<int>(std::lround(width))),
               FromQColor(pen.color())};
    if (pen.brush().style() == Qt::NoBrush || pen.color().alpha() == 0)
        key.style = kPsNull;
    if (pen_key_ == key)
        return;
    const int old = pen_handle_;
    pen_handle_ = writer_->CreatePen(key.style, key.width, key.colour);
    writer_->Select(pen_handle_);
    Retire(old);
    pen_key_ = key;
}

void WmfPaintEngine::UseBrush(const QBrush& brush) {
    BrushKey key{kBsSolid, FromQColor(brush.color())};
    if (brush.style() == Qt::NoBrush || brush.color().alpha() == 0)
        key = {kBsNull, 0};
    if (brush_key_ == key)
        return;
    const int old = brush_handle_;
    brush_handle_ = writer_->CreateBrush(key.style, key.colour);
    writer_->Select(brush_handle_);
    Retire(old);
    brush_key_ = key;
}

void WmfPaintEngine::UseFillMode(bool winding) {
    if (winding != winding_) {
        writer_->SetPolyFillMode(winding);
        winding_ = winding;
    }
}

void WmfPaintEngine::UseFont(const FontKey& key) {
    if (font_key_ == key)
        return;
    const int old = font_handle_;
    font_handle_ = writer_->CreateFont(key.height, key.escapement, key.weight, key.italic,
                                       key.underline, key.strike_out, key.charset, key.face);
    writer_->Select(font_handle_);
    Retire(old);
    font_key_ = key;
}

void WmfPaintEngine::EmitPolyline(const QPolygonF& device_points) {
    if (device_points.size() < 2 || pen_.style() == Qt::NoPen)
        return;
    const std::vector<QPolygonF> pieces = ClipPolyline(device_points, ClipRect());
    if (pieces.empty())
        return;
    SyncClip();
    UseStroke();
    for (const QPolygonF& piece : pieces)
        writer_->Polyline(Rounded(piece));
}

void WmfPaintEngine::EmitPolygon(const QPolygonF& device_points, bool winding) {
    QPolygonF points = ClipPolygon(device_points, ClipRect());
    if (points.size() < 2)
        return;
    if (brush_.style() == Qt::NoBrush) {
        // An outline only: a closed polyline keeps the pen and touches no fill.
        if (points.first() != points.last())
            points << points.first();
        EmitPolyline(points);
        return;
    }
    SyncClip();
    UseFillMode(winding);
    UseStroke();
    UseFill();
    writer_->Polygon(Rounded(points));
}

void WmfPaintEngine::EmitRect(const QRectF& device_rect) {
    const QRectF rect = device_rect.normalized().intersected(ClipRect());
    if (rect.isEmpty() && !(rect.width() == 0 || rect.height() == 0))
        return;
    if (rect.isNull())
        return;
    SyncClip();
    UseStroke();
    UseFill();
    writer_->Rectangle(QRect(QPoint(qRound(rect.left()), qRound(rect.top())),
                             QPoint(qRound(rect.right()), qRound(rect.bottom())))
                           .adjusted(0, 0, 1, 1));
}

void WmfPaintEngine::drawLines(const QLineF* lines, int count) {
    for (int i = 0; i < count; ++i) {
        EmitPolyline(QPolygonF({transform_.map(lines[i].p1()), transform_.map(lines[i].p2())}));
    }
}

void WmfPaintEngine::drawRects(const QRectF* rects, int count) {
    for (int i = 0; i < count; ++i) {
        if (Axial()) {
            EmitRect(transform_.mapRect(rects[i]));
        } else {
            EmitPolygon(transform_.map(QPolygonF(rects[i])), false);
        }
    }
}

void WmfPaintEngine::drawEllipse(const QRectF& rect) {
    if (!Axial()) {
        QPainterPath path;
        path.addEllipse(rect);
        drawPath(path);
        return;
    }
    const QRectF device = transform_.mapRect(rect).normalized();
    if (!Visible(device))
        return;
    SyncClip();
    UseStroke();
    UseFill();
    writer_->Ellipse(QRect(qRound(device.x()), qRound(device.y()), qRound(device.width()),
                           qRound(device.height())));
}

void WmfPaintEngine::drawPath(const QPainterPath& path) {
    const QList<QPolygonF> subpaths = path.toSubpathPolygons(transform_);
    const bool winding = path.fillRule() == Qt::WindingFill;
    if (brush_.style() == Qt::NoBrush) {
        for (const QPolygonF& sub : subpaths)
            EmitPolyline(sub);
        return;
    }
    const QRectF clip = ClipRect();
    const bool inside = std::all_of(subpaths.begin(), subpaths.end(), [&](const QPolygonF& sub) {
        return clip.contains(sub.boundingRect());
    });
    if (subpaths.size() == 1 || !inside) {
        for (const QPolygonF& sub : subpaths)
            EmitPolygon(sub, winding);
        return;
    }
    // Several subpaths in one record keep the holes of the shape.
    std::vector<QPolygon> polygons;
    for (const QPolygonF& sub : subpaths)
        polygons.push_back(Rounded(sub));
    SyncClip();
    UseFillMode(winding);
    UseStroke();
    UseFill();
    writer_->PolyPolygon(polygons);
}

void WmfPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
    QPolygonF device;
    device.reserve(count);
    for (int i = 0; i < count; ++i)
        device << transform_.map(points[i]);
    if (mode == PolylineMode) {
        EmitPolyline(device);
    } else {
        EmitPolygon(device, mode == WindingMode);
    }
}

void WmfPaintEngine::drawPoints(const QPointF* points, int count) {
    if (pen_.style() == Qt::NoPen)
        return;
    const std::uint32_t colour = FromQColor(pen_.color());
    const QRectF clip = ClipRect();
    for (int i = 0; i < count; ++i) {
        const QPointF p = transform_.map(points[i]);
        if (!clip.contains(p))
            continue;
        SyncClip();
        writer_->SetPixel(
            QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))),
            colour);
    }
}

void WmfPaintEngine::drawTextItem(const QPointF& p, const QTextItem& text_item) {
    const QFont font = text_item.font();
    const QString text = text_item.text();
    const QFontMetricsF metrics(font, paintDevice());
    // A text that reaches into the clip is written whole; the player clips it.
    const QRectF extent(p.x(), p.y() - metrics.ascent(), metrics.horizontalAdvance(text),
                        metrics.height());
    if (text.isEmpty() || !Visible(transform_.mapRect(extent)))
        return;
    SyncClip();
    double pixels = font.pixelSize() > 0 ? font.pixelSize()
                                         : font.pointSizeF() * WmfWriter::kUnitsPerInch / 72.0;
    pixels *= std::sqrt(std::abs(transform_.determinant()));
    const double angle = std::atan2(transform_.m12(), transform_.m11()) * 180.0 / M_PI;
    const std::uint32_t colour = FromQColor(pen_.color());
    std::optional<WmfCharset> current;
    if (font_key_)
        current = static_cast<WmfCharset>(font_key_->charset);
    for (const WmfTextRun& run : SplitIntoCharsetRuns(text, current)) {
        // Each run starts where the letters before it end, along the (turned) baseline.
        const QPointF at = p + QPointF(metrics.horizontalAdvance(text.left(run.first)), 0.0);
        if (run.outline) {
            QPainterPath glyphs;
            glyphs.addText(at, font, text.mid(run.first, run.length));
            EmitOutline(transform_.map(glyphs), colour);
            continue;
        }
        const bool symbol = run.charset == WmfCharset::kSymbol;
        FontKey key{-std::max(1, static_cast<int>(std::lround(pixels))),
                    static_cast<int>(std::lround(-angle * 10.0)),
                    font.weight(),
                    font.italic(),
                    font.underline(),
                    font.strikeOut(),
                    static_cast<std::uint8_t>(run.charset),
                    symbol ? QByteArray("Symbol") : font.family().toLatin1()};
        UseFont(key);
        if (text_colour_ != colour) {
            writer_->SetTextColor(colour);
            text_colour_ = colour;
        }
        const QPointF origin = transform_.map(at);
        writer_->TextOut(QPoint(qRound(origin.x()), qRound(origin.y())), run.bytes);
    }
}

void WmfPaintEngine::EmitOutline(const QPainterPath& device_path, std::uint32_t colour) {
    std::vector<QPolygon> polygons;
    const QRectF clip = ClipRect();
    for (const QPolygonF& sub : device_path.toSubpathPolygons()) {
        const QPolygonF inside = ClipPolygon(sub, clip);
        if (inside.size() >= 3)
            polygons.push_back(Rounded(inside));
    }
    if (polygons.empty())
        return;
    SyncClip();
    const bool winding = device_path.fillRule() == Qt::WindingFill;
    UseFillMode(winding);
    UsePen(QPen(Qt::NoPen));
    UseBrush(QBrush(ToQColor(colour)));
    writer_->PolyPolygon(polygons);
}

void WmfPaintEngine::EmitImage(const QRectF& device_rect, const QImage& image) {
    if (image.isNull() || !Visible(device_rect))
        return;
    SyncClip();
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.width() > kMaxImageSide || rgb.height() > kMaxImageSide) {
        rgb = rgb.scaled(kMaxImageSide, kMaxImageSide, Qt::KeepAspectRatio);
    }
    const int stride = (rgb.width() * 3 + 3) & ~3;
    QByteArray rows(static_cast<qsizetype>(stride) * rgb.height(), '\0');
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* source = rgb.constScanLine(rgb.height() - 1 - y);
        char* target = rows.data() + static_cast<qsizetype>(y) * stride;
        for (int x = 0; x < rgb.width(); ++x) {
            target[3 * x] = static_cast<char>(source[3 * x + 2]);
            target[3 * x + 1] = static_cast<char>(source[3 * x + 1]);
            target[3 * x + 2] = static_cast<char>(source[3 * x]);
        }
    }
    writer_->StretchDib(device_rect.toRect(), rgb.width(), rgb.height(), rows);
}

void WmfPaintEngine::drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) {
    EmitImage(transform_.mapRect(r), pm.toImage().copy(sr.toRect()));
}

void WmfPaintEngine::drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                               Qt::ImageConversionFlags) {
    EmitImage(transform_.mapRect(r), image.copy(sr.toRect()));
}

}  // namespace mirax::ui
