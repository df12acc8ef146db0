// TxyGraph over QCustomPlot: series, fitted curve, axes, cross at zero, exports and printing.
#include "draw/xy_graph.h"

#include <qcustomplot.h>
#include <QPicture>
#include <QPrinter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "draw/colour.h"
#include "draw/gdi_drawing.h"
#include "draw/picture_export.h"

namespace mirax::ui {

namespace {

// Fixed steps that would give more ticks than this fall back to automatic stepping.
constexpr double kMaxFixedTicks = 1000.0;
constexpr int kParabolaSamples = 400;

QPen Pen(std::uint32_t colour) {
    QPen pen(ToQColor(colour), 0, Qt::SolidLine);
    pen.setCosmetic(true);
    return pen;
}

}  // namespace

// A graph whose markers show whole at the plot's edge. QCustomPlot clips a graph to the axis
// rectangle, and a point on its edge (the largest x and y under "Punkt (0,0) na ekranie" lie
// in the corner) kept a quarter of its square: the markers' clip reaches half a marker beyond.
class SeriesGraph : public QCPGraph {
  public:
    SeriesGraph(QCPAxis* key_axis, QCPAxis* value_axis) : QCPGraph(key_axis, value_axis) {}

  protected:
    QRect clipRect() const override {
        const QRect area = QCPGraph::clipRect();
        if (scatterStyle().isNone())
            return area;
        const int reach = static_cast<int>(std::ceil(scatterStyle().size() / 2.0)) + 1;
        return area.adjusted(-reach, -reach, reach, reach);
    }
};

// The short unit vectors drawn from the point (0, 0) along both axes, when it is in view.
class CrossAtZero : public QCPLayerable {
  public:
    explicit CrossAtZero(QCustomPlot* plot) : QCPLayerable(plot) {}

    bool on = true;
    int length = 5;
    QColor colour = Qt::red;

  protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override {
        painter->setAntialiasing(false);
    }
    QRect clipRect() const override { return mParentPlot->axisRect()->rect(); }
    void draw(QCPPainter* painter) override {
        if (!on)
            return;
        const double px = mParentPlot->xAxis->coordToPixel(0.0);
        const double py = mParentPlot->yAxis->coordToPixel(0.0);
        if (!mParentPlot->axisRect()->rect().contains(QPoint(qRound(px), qRound(py))))
            return;
        const double sx = mParentPlot->xAxis->rangeReversed() ? -1.0 : 1.0;
        const double sy = mParentPlot->yAxis->rangeReversed() ? 1.0 : -1.0;
        painter->setPen(QPen(colour, 0));
        painter->drawLine(QPointF(px, py), QPointF(px + sx * length, py));
        painter->drawLine(QPointF(px, py), QPointF(px, py + sy * length));
    }
};

TxyGraph::TxyGraph(QWidget* parent) : QWidget(parent) {
    setObjectName("xyg");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    plot_ = new QCustomPlot(this);
    plot_->setMouseTracking(true);
    plot_->setNotAntialiasedElements(QCP::aeAll);
    layout->addWidget(plot_);
    // The margins of the settings are the least: a margin grows to hold its axis's tick
    // labels and title, which were cut at the left under four-digit labels.
    plot_->axisRect()->setAutoMargins(QCP::msLeft | QCP::msBottom);
    off_points_ = new SeriesGraph(plot_->xAxis, plot_->yAxis);
    off_points_->setLineStyle(QCPGraph::lsNone);
    points_ = new SeriesGraph(plot_->xAxis, plot_->yAxis);
    points_->setLineStyle(QCPGraph::lsNone);
    // Error bars belong to the points: the plot pairs them with the points by index.
    x_bars_ = new QCPErrorBars(plot_->xAxis, plot_->yAxis);
    x_bars_->setErrorType(QCPErrorBars::etKeyError);
    y_bars_ = new QCPErrorBars(plot_->xAxis, plot_->yAxis);
    y_bars_->setErrorType(QCPErrorBars::etValueError);
    for (QCPErrorBars* bars : {x_bars_, y_bars_}) {
        bars->setDataPlottable(points_);
        bars->setVisible(false);
        bars->setSymbolGap(0);
    }
    curve_ = plot_->addGraph();
    curve_->setLineStyle(QCPGraph::lsLine);
    curve_->setVisible(false);
    title_ = new QCPItemText(plot_);
    title_->setClipToAxisRect(false);
    title_->position->setType(QCPItemPosition::ptAxisRectRatio);
    title_->position->setCoords(0.5, 0.0);
    title_->setPositionAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    title_->setPadding(QMargins(0, 0, 0, 6));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    cross_ = new CrossAtZero(plot_);
    for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis})
        axis->grid()->setSubGridVisible(false);
    connect(plot_->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this] { UpdateCurve(); });
    connect(plot_, &QCustomPlot::mouseMove, this,
            [this](QMouseEvent* event) { emit MouseMoved(event->pos()); });
    connect(plot_, &QCustomPlot::mousePress, this,
            [this](QMouseEvent* event) { emit MousePressed(event->pos()); });
    SetPointShape(PointShape::kSquare);
    SetMargins(30, 40, 55, 15);
}

TxyGraph::~TxyGraph() = default;

void TxyGraph::Suspend() {
    ++suspended_;
}

void TxyGraph::Resume() {
    if (suspended_ > 0)
        --suspended_;
    Redraw();
}

void TxyGraph::ClearSeries() {
    x_.clear();
    y_.clear();
    ux_.clear();
    uy_.clear();
    off_x_.clear();
    off_y_.clear();
    index_.reset();
    points_dirty_ = true;
    Redraw();
}

void TxyGraph::AddPoint(double x, double y) {
    if (PointCount() >= kMaxPoints) {
        emit TooManyPoints();
        return;
    }
    x_.push_back(x);
    y_.push_back(y);
    index_.reset();
    points_dirty_ = true;
    Redraw();
}

void TxyGraph::SetOffPoints(const std::vector<double>& x, const std::vector<double>& y) {
    const std::size_t n = std::min(x.size(), y.size());
    off_x_.assign(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
    off_y_.assign(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
    points_dirty_ = true;
    Redraw();
}

void TxyGraph::SetUncertainties(const std::vector<double>& ux, const std::vector<double>& uy) {
    // A vector that does not match the points is no uncertainty at all.
    ux_ = ux.size() == x_.size() ? ux : std::vector<double>();
    uy_ = uy.size() == y_.size() ? uy : std::vector<double>();
    points_dirty_ = true;
    Redraw();
}

void TxyGraph::SetErrorBarStyle(bool shown, bool caps, std::uint32_t colour, int width) {
    // Only whether the bars show changes what the points hand over; pen and caps are the bars'.
    if (shown != error_bars_shown_)
        points_dirty_ = true;
    error_bars_shown_ = shown;
    error_caps_ = caps;
    QPen pen(ToQColor(colour), std::clamp(width, 1, 20), Qt::SolidLine);
    for (QCPErrorBars* bars : {x_bars_, y_bars_}) {
        bars->setPen(pen);
        bars->setWhiskerWidth(caps ? std::max(point_size_ * 1.5, 4.0) : 0.0);
    }
    Redraw();
}

TDataExtent TxyGraph::Extent() const {
    TDataExtent e = ExtentOf(x_, y_);
    if (HasErrorBars())
        ExtendToErrorBars(e, x_, y_, ux_, uy_);
    if (off_x_.empty())
        return e;
    const TDataExtent off = ExtentOf(off_x_, off_y_);
    if (x_.empty())
        return off;
    e.x_min = std::min(e.x_min, off.x_min);
    e.x_max = std::max(e.x_max, off.x_max);
    e.y_min = std::min(e.y_min, off.y_min);
    e.y_max = std::max(e.y_max, off.y_max);
    return e;
}

void TxyGraph::FlushPoints() {
    if (!points_dirty_)
        return;
    points_dirty_ = false;
    // The plot keeps its points ordered by x; a series measured in order (the usual one) is
    // handed over as it is instead of being sorted again at every change of the sheet.
    const bool sorted = std::is_sorted(x_.begin(), x_.end());
    const bool bars = error_bars_shown_ && (!ux_.empty() || !uy_.empty());
    if (bars && !sorted) {
        // The error bars follow the points by index, so the points are put in x order here,
        // their uncertainties with them, rather than by the plot.
        std::vector<std::size_t> order(x_.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [this](std::size_t a, std::size_t b) { return x_[a] < x_[b]; });
        auto permuted = [&order](const std::vector<double>& v) {
            QVector<double> out;
            if (v.empty())
                return out;
            out.reserve(static_cast<qsizetype>(order.size()));
            for (std::size_t i : order)
                out.push_back(v[i]);
            return out;
        };
        points_->setData(permuted(x_), permuted(y_), true);
        x_bars_->setData(permuted(ux_));
        y_bars_->setData(permuted(uy_));
    } else {
        points_->setData(QVector<double>(x_.begin(), x_.end()),
                         QVector<double>(y_.begin(), y_.end()), sorted);
        x_bars_->setData(QVector<double>(ux_.begin(), ux_.end()));
        y_bars_->setData(QVector<double>(uy_.begin(), uy_.end()));
    }
    x_bars_->setVisible(bars && !ux_.empty());
    y_bars_->setVisible(bars && !uy_.empty());
    off_points_->setData(QVector<double>(off_x_.begin(), off_x_.end()),
                         QVector<double>(off_y_.begin(), off_y_.end()),
                         std::is_sorted(off_x_.begin(), off_x_.end()));
}

void TxyGraph::UpdateOffStyle() {
    // The same marker as the points, without its fill: a switched-off row stays in view but
    // reads as left out. Shapes with nothing to leave unfilled get a ring.
    QCPScatterStyle::ScatterShape shape = QCPScatterStyle::ssCircle;
    if (point_shape_ == PointShape::kSquare)
        shape = QCPScatterStyle::ssSquare;
    else if (point_shape_ == PointShape::kDiamond)
        shape = QCPScatterStyle::ssDiamond;
    off_points_->setScatterStyle(
        QCPScatterStyle(shape, points_->pen(), Qt::NoBrush, std::max(point_size_, 3)));
}

void TxyGraph::SetPointColour(std::uint32_t colour) {
    QCPScatterStyle style = points_->scatterStyle();
    style.setPen(Pen(colour));
    if (style.brush().style() != Qt::NoBrush)
        style.setBrush(ToQColor(colour));
    points_->setScatterStyle(style);
    points_->setPen(Pen(colour));
    UpdateOffStyle();
    Redraw();
}

void TxyGraph::SetPointSize(int size) {
    point_size_ = std::clamp(size, 1, 200);
    QCPScatterStyle style = points_->scatterStyle();
    style.setSize(point_size_);
    points_->setScatterStyle(style);
    UpdateOffStyle();
    Redraw();
}

void TxyGraph::SetPointShape(PointShape shape) {
    point_shape_ = shape;
    const QPen pen = points_->pen();
    const QBrush fill(pen.color());
    points_->setLineStyle(shape == PointShape::kLines ? QCPGraph::lsLine : QCPGraph::lsNone);
    switch (shape) {
        case PointShape::kSquare:
            points_->setScatterStyle(
                QCPScatterStyle(QCPScatterStyle::ssSquare, pen, fill, point_size_));
            break;
        case PointShape::kCircle:
            points_->setScatterStyle(
                QCPScatterStyle(QCPScatterStyle::ssDisc, pen, fill, point_size_));
            break;
        case PointShape::kDiamond:
            points_->setScatterStyle(
                QCPScatterStyle(QCPScatterStyle::ssDiamond, pen, fill, point_size_));
            break;
        case PointShape::kCross:
            points_->setScatterStyle(
                QCPScatterStyle(QCPScatterStyle::ssCross, pen, Qt::NoBrush, point_size_));
            break;
        default:
            points_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
            break;
    }
    UpdateOffStyle();
    Redraw();
}

void TxyGraph::SetCurve(CurveKind kind, double a, double b, double c) {
    curve_kind_ = kind;
    a_ = a;
    b_ = b;
    c_ = c;
    UpdateCurve();
    Redraw();
}

void TxyGraph::SetCurveColour(std::uint32_t colour) {
    QPen pen = curve_->pen();
    pen.setColor(ToQColor(colour));
    curve_->setPen(pen);
    Redraw();
}

void TxyGraph::SetCurveStyle(LineStyle style) {
    QPen pen = curve_->pen();
    pen.setStyle(PenStyleOf(style));
    pen.setCosmetic(true);
    curve_->setPen(pen);
    Redraw();
}

void TxyGraph::UpdateCurve() {
    if (curve_kind_ == CurveKind::kNone) {
        curve_->data()->clear();
        curve_->setVisible(false);
        return;
    }
    const QCPRange range = plot_->xAxis->range();
    const int samples = curve_kind_ == CurveKind::kLine ? 2 : kParabolaSamples;
    QVector<double> xs, ys;
    for (int i = 0; i < samples; ++i) {
        const double x = range.lower + range.size() * i / (samples - 1);
        xs << x;
        ys << (a_ * x + b_) * x + c_;
    }
    curve_->setData(xs, ys, true);
    curve_->setVisible(true);
}

QCPAxis* TxyGraph::AxisOf(Axis axis) const {
    return axis == Axis::kX ? plot_->xAxis : plot_->yAxis;
}

void TxyGraph::SetAxisTitle(Axis axis, const QString& title) {
    AxisOf(axis)->setLabel(title);
}

QString TxyGraph::AxisTitle(Axis axis) const {
    return AxisOf(axis)->label();
}

void TxyGraph::SetAxisRange(Axis axis, double min, double max) {
    AxisOf(axis)->setRange(min, max);
    Redraw();
}

double TxyGraph::AxisMin(Axis axis) const {
    return AxisOf(axis)->range().lower;
}

double TxyGraph::AxisMax(Axis axis) const {
    return AxisOf(axis)->range().upper;
}

void TxyGraph::SetStepSize(Axis axis, double step) {
    step_[axis == Axis::kX ? 0 : 1] = step;
    Redraw();
}

void TxyGraph::SetAutoSizing(Axis axis, bool on) {
    auto_size_[axis == Axis::kX ? 0 : 1] = on;
    Redraw();
}

void TxyGraph::SetAutoStepping(Axis axis, bool on) {
    auto_step_[axis == Axis::kX ? 0 : 1] = on;
    Redraw();
}

void TxyGraph::SetGridlines(Axis axis, bool on) {
    AxisOf(axis)->grid()->setVisible(on);
    Redraw();
}

void TxyGraph::SetReversed(Axis axis, bool on) {
    AxisOf(axis)->setRangeReversed(on);
    Redraw();
}

void TxyGraph::SetTitle(const QString& title) {
    title_->setText(title);
    Redraw();
}

QString TxyGraph::Title() const {
    return title_->text();
}

void TxyGraph::SetMargins(int top, int bottom, int left, int right) {
    const QMargins margins(std::max(0, left), std::max(0, top), std::max(0, right),
                           std::max(0, bottom));
    plot_->axisRect()->setMinimumMargins(margins);
    plot_->axisRect()->setMargins(margins);
    Redraw();
}

void TxyGraph::SetTickLength(int length) {
    tick_length_ = std::clamp(length, 0, 1000);
    ApplyTicks();
}

void TxyGraph::SetShowTicks(bool on) {
    show_ticks_ = on;
    ApplyTicks();
}

void TxyGraph::ApplyTicks() {
    const int length = show_ticks_ ? tick_length_ : 0;
    for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis}) {
        axis->setTickLength(0, length);
        axis->setSubTickLength(0, length / 2);
    }
    Redraw();
}

void TxyGraph::SetAxesColour(std::uint32_t colour) {
    for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis}) {
        axis->setBasePen(Pen(colour));
        axis->setTickPen(Pen(colour));
        axis->setSubTickPen(Pen(colour));
        axis->setLabelColor(ToQColor(colour));
        axis->setTickLabelColor(ToQColor(colour));
    }
    Redraw();
}

void TxyGraph::SetBackgroundColour(std::uint32_t colour) {
    background_colour_ = colour;
    plot_->axisRect()->setBackground(QBrush(ToQColor(colour)));
    Redraw();
}

void TxyGraph::SetCrossColour(std::uint32_t colour) {
    cross_->colour = ToQColor(colour);
    Redraw();
}

void TxyGraph::SetGridColour(std::uint32_t colour) {
    for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis}) {
        QPen pen = axis->grid()->pen();
        pen.setColor(ToQColor(colour));
        pen.setCosmetic(true);
        axis->grid()->setPen(pen);
    }
    Redraw();
}

void TxyGraph::SetMarginColour(std::uint32_t colour) {
    margin_colour_ = colour;
    plot_->setBackground(QBrush(ToQColor(colour)));
    Redraw();
}

void TxyGraph::SetCross(bool on, int length) {
    cross_->on = on;
    cross_->length = length;
    Redraw();
}

void TxyGraph::SetGridStyle(LineStyle style) {
    for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis}) {
        QPen pen = axis->grid()->pen();
        pen.setStyle(PenStyleOf(style));
        axis->grid()->setPen(pen);
    }
    Redraw();
}

void TxyGraph::SetSteps(int min_steps, int max_steps) {
    min_steps_ = std::clamp(min_steps, 1, 100);
    max_steps_ = std::clamp(max_steps, min_steps_, 100);
    Redraw();
}

void TxyGraph::SetPrintOffsets(int x_percent, int y_percent) {
    print_x_ = x_percent;
    print_y_ = y_percent;
}

void TxyGraph::SetPrintScale(int percent) {
    print_scale_ = percent;
}

void TxyGraph::SetPrintBackground(bool on) {
    print_background_ = on;
}

void TxyGraph::UpdateTickers() {
    for (int i = 0; i < 2; ++i) {
        QCPAxis* axis = AxisOf(i == 0 ? Axis::kX : Axis::kY);
        const double step = std::abs(step_[i]);
        const double span = axis->range().size();
        if (!auto_step_[i] && step > 0.0 && std::isfinite(step) && span / step <= kMaxFixedTicks) {
            auto fixed = QSharedPointer<QCPAxisTickerFixed>::create();
            fixed->setTickStep(step);
            fixed->setScaleStrategy(QCPAxisTickerFixed::ssNone);
            axis->setTicker(fixed);
        } else {
            auto ticker = QSharedPointer<QCPAxisTicker>::create();
            ticker->setTickCount(std::clamp(8, min_steps_, max_steps_));
            axis->setTicker(ticker);
        }
    }
}

void TxyGraph::Redraw() {
    if (suspended_ > 0)
        return;
    FlushPoints();
    if (!x_.empty() || !off_x_.empty()) {
        QCPGraph* first = x_.empty() ? off_points_ : points_;
        if (auto_size_[0]) {
            first->rescaleKeyAxis(false);
            if (!off_x_.empty())
                off_points_->rescaleKeyAxis(true);
        }
        if (auto_size_[1]) {
            first->rescaleValueAxis(false);
            if (!off_x_.empty())
                off_points_->rescaleValueAxis(true);
        }
    }
    UpdateTickers();
    UpdateCurve();
    plot_->replot(QCustomPlot::rpQueuedReplot);
}

TxyGraph::Nearest TxyGraph::NearestPoint(QPoint pixel) const {
    Nearest nearest;
    const QPoint at = plot_->mapFrom(this, pixel);
    nearest.x = plot_->xAxis->pixelToCoord(at.x());
    nearest.y = plot_->yAxis->pixelToCoord(at.y());
    nearest.inside = plot_->axisRect()->rect().contains(at);
    if (x_.empty())
        return nearest;
    if (!index_)
        index_ = std::make_unique<TPointIndex>(x_, y_);
    const QRect area = plot_->axisRect()->rect();
    const double sx = area.width() / std::max(plot_->xAxis->range().size(), 1e-300);
    const double sy = area.height() / std::max(plot_->yAxis->range().size(), 1e-300);
    const long long i = index_->Nearest(nearest.x, nearest.y, sx, sy);
    if (i < 0)
        return nearest;
    nearest.index = i + 1;
    nearest.point_x = x_[static_cast<std::size_t>(i)];
    nearest.point_y = y_[static_cast<std::size_t>(i)];
    return nearest;
}

void TxyGraph::Render(QPaintDevice& device, QSize size) const {
    QCPPainter painter(&device);
    if (IsVectorDevice(device))
        painter.setMode(QCPPainter::pmVectorized);
    plot_->toPainter(&painter, size.width(), size.height());
}

bool TxyGraph::SavePicture(const QString& path) const {
    return ui::SavePicture(path, plot_->size(),
                           [this](QPaintDevice& device, QSize size) { Render(device, size); });
}

void TxyGraph::CopyToClipboard() const {
    CopyPictureToClipboard(plot_->size(),
                           [this](QPaintDevice& device, QSize size) { Render(device, size); });
}

double TxyGraph::SmallestFontPoints() const {
    std::vector<QFont> fonts = {title_->font()};
    for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis})
        fonts.insert(fonts.end(), {axis->tickLabelFont(), axis->labelFont()});
    double smallest = std::numeric_limits<double>::max();
    for (const QFont& font : fonts) {
        // A font given in pixels counts at the screen's 96 pixels per inch.
        const double points =
            font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
        if (points > 0)
            smallest = std::min(smallest, points);
    }
    return smallest == std::numeric_limits<double>::max() ? kMinPrintPoints : smallest;
}

namespace {

// Whether neighbouring tick labels of `axis`, as last laid out, would touch: side by side on
// a horizontal axis, one above the other on a vertical one. Lengths in layout pixels.
bool TickLabelsCrowded(QCPAxis* axis, const QPaintDevice& device) {
    const QVector<double> ticks = axis->tickVector();
    const QVector<QString> labels = axis->tickVectorLabels();
    if (!axis->tickLabels() || ticks.size() < 2 || labels.size() != ticks.size())
        return false;
    const QFontMetricsF metrics(axis->tickLabelFont(), &device);
    const bool across = axis->orientation() == Qt::Horizontal;
    const double gap = metrics.height() * 0.5;
    for (qsizetype i = 1; i < ticks.size(); ++i) {
        const double distance =
            std::abs(axis->coordToPixel(ticks[i]) - axis->coordToPixel(ticks[i - 1]));
        const double needed = across ? (metrics.horizontalAdvance(labels[i]) +
                                        metrics.horizontalAdvance(labels[i - 1])) /
                                               2 +
                                           gap
                                     : metrics.height() + gap * 0.5;
        if (distance < needed)
            return true;
    }
    return false;
}

}  // namespace

void TxyGraph::ThinTickLabels(QSize size) {
    // Lay the plot out at the printed size (into a picture nobody sees) and widen the steps
    // of an axis whose labels would run into each other, a few times at most.
    for (int round = 0; round < 8; ++round) {
        QPicture probe;
        {
            QCPPainter painter(&probe);
            plot_->toPainter(&painter, size.width(), size.height());
        }
        bool crowded = false;
        for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis}) {
            if (!TickLabelsCrowded(axis, probe))
                continue;
            QSharedPointer<QCPAxisTicker> ticker = axis->ticker();
            const int count = ticker->tickCount();
            if (count <= 2)
                continue;
            if (auto fixed = ticker.dynamicCast<QCPAxisTickerFixed>())
                fixed->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
            ticker->setTickCount(std::max(2, count * 2 / 3));
            crowded = true;
        }
        if (!crowded)
            return;
    }
}

bool TxyGraph::Print(QPrinter& printer) {
    QCPPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setMode(QCPPainter::pmVectorized);
    const QSize screen_size = plot_->size().expandedTo(QSize(1, 1));
    const double aspect = static_cast<double>(screen_size.height()) / screen_size.width();
    double width = printer.width() * print_scale_ / 100.0;
    // The plot is laid out at some size and scaled onto its place on the page, and its texts
    // with it: a screen-sized plot at the default 39 % of the page made them 2.4 pt. Lay it
    // out smaller where needed, so that the smallest text comes out at kMinPrintPoints; a
    // plot too small to hold its texts at all prints at the smallest size that does.
    const double scale =
        std::max(width / screen_size.width(), kMinPrintPoints / SmallestFontPoints());
    width = std::max(width, kMinPrintLayoutWidth * scale);
    const double height = width * aspect;
    const QSize plot_size(std::max(1, static_cast<int>(std::lround(width / scale))),
                          std::max(1, static_cast<int>(std::lround(height / scale))));
    ThinTickLabels(plot_size);
    painter.translate(printer.width() * print_x_ / 100.0, printer.height() * print_y_ / 100.0);
    painter.scale(width / plot_size.width(), height / plot_size.height());
    // Without the background the page shows white where the screen shows colours.
    if (!print_background_) {
        plot_->axisRect()->setBackground(QBrush(Qt::white));
        plot_->setBackground(QBrush(Qt::white));
    }
    plot_->toPainter(&painter, plot_size.width(), plot_size.height());
    if (!print_background_) {
        plot_->axisRect()->setBackground(QBrush(ToQColor(background_colour_)));
        plot_->setBackground(QBrush(ToQColor(margin_colour_)));
    }
    painter.end();
    // The screen's own ticks again.
    UpdateTickers();
    plot_->replot(QCustomPlot::rpQueuedReplot);
    return true;
}

}  // namespace mirax::ui
