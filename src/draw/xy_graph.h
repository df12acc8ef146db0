// TxyGraph: the plotting component of the graph windows, on top of QCustomPlot.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/analysis/graph_ranges.h"
#include "core/analysis/point_index.h"
#include "core/settings/styles.h"

class QCustomPlot;
class QCPAxis;
class QCPErrorBars;
class QCPGraph;
class QCPItemText;
class QPrinter;

namespace mirax::ui {

class CrossAtZero;

// Series 1 holds the points; its fitted curve is none, a straight line B * x + C or a parabola
// A * x^2 + B * x + C. Colours are 0x00BBGGRR. While suspended nothing is redrawn.
class TxyGraph : public QWidget {
    Q_OBJECT
  public:
    enum class Axis { kX, kY };
    enum class CurveKind { kNone, kLine, kParabola };
    // More points than this are refused with TooManyPoints().
    static constexpr long long kMaxPoints = 20'000'000;

    explicit TxyGraph(QWidget* parent = nullptr);
    ~TxyGraph() override;

    void Suspend();
    void Resume();  // redraws when the last suspension ends

    // Series 1 (ClearSeries also removes the switched-off points).
    void ClearSeries();
    void AddPoint(double x, double y);  // emits TooManyPoints() instead when full
    long long PointCount() const { return static_cast<long long>(x_.size()); }
    // The pairs of switched-off rows: hollow markers of the points' colour, size and shape
    // (a ring for the cross and for "Linie"), never joined, fitted or answered as nearest.
    void SetOffPoints(const std::vector<double>& x, const std::vector<double>& y);
    long long OffPointCount() const { return static_cast<long long>(off_x_.size()); }
    // The standard uncertainties of the points in x and y, in the order they were added (an
    // empty vector: none in that direction; NaN: none for that point), drawn as error bars
    // ± u. ClearSeries drops them.
    void SetUncertainties(const std::vector<double>& ux, const std::vector<double>& uy);
    bool HasErrorBars() const { return error_bars_shown_ && (!ux_.empty() || !uy_.empty()); }
    // Whether the bars are drawn, with caps (whiskers as wide as a point and a half), their
    // colour (0x00BBGGRR) and line width in pixels.
    void SetErrorBarStyle(bool shown, bool caps, std::uint32_t colour, int width);
    // Of the points with their error bars, when shown, and of the switched-off points, so that
    // all of them stay in view.
    TDataExtent Extent() const;
    void SetPointColour(std::uint32_t colour);
    void SetPointSize(int size);
    void SetPointShape(PointShape shape);
    void SetCurve(CurveKind kind, double a = 0.0, double b = 0.0, double c = 0.0);
    CurveKind Curve() const { return curve_kind_; }
    void SetCurveColour(std::uint32_t colour);
    void SetCurveStyle(LineStyle style);

    // Axes.
    void SetAxisTitle(Axis axis, const QString& title);
    QString AxisTitle(Axis axis) const;
    void SetAxisRange(Axis axis, double min, double max);
    double AxisMin(Axis axis) const;
    double AxisMax(Axis axis) const;
    void SetStepSize(Axis axis, double step);
    void SetAutoSizing(Axis axis, bool on);
    void SetAutoStepping(Axis axis, bool on);
    void SetGridlines(Axis axis, bool on);
    void SetReversed(Axis axis, bool on);

    // The plot.
    void SetTitle(const QString& title);
    QString Title() const;
    void SetMargins(int top, int bottom, int left, int right);
    void SetTickLength(int length);
    void SetShowTicks(bool on);
    void SetAxesColour(std::uint32_t colour);
    void SetBackgroundColour(std::uint32_t colour);
    void SetCrossColour(std::uint32_t colour);
    void SetGridColour(std::uint32_t colour);
    void SetMarginColour(std::uint32_t colour);
    void SetCross(bool on, int length);
    void SetGridStyle(LineStyle style);
    void SetSteps(int min_steps, int max_steps);
    void SetPrintOffsets(int x_percent, int y_percent);
    void SetPrintScale(int percent);
    void SetPrintBackground(bool on);

    // The point of series 1 nearest on the screen to a pixel of this widget. index is 1-based
    // (0 when there are no points).
    struct Nearest {
        bool inside = false;  // the pixel lies in the plot area
        double x = 0.0;       // data coordinates of the pixel
        double y = 0.0;
        long long index = 0;
        double point_x = 0.0;
        double point_y = 0.0;
    };
    Nearest NearestPoint(QPoint pixel) const;

    // Exports: the file kind follows the extension (wmf, bmp, png, svg, pdf).
    bool SavePicture(const QString& path) const;
    void CopyToClipboard() const;
    // The plot at print offsets and scale (percent of the page width), background optional.
    // Not const: without the background the plot's two backgrounds are white while the page
    // is drawn, and their colours are given back afterwards.
    // Whatever the print scale, no text of the printed plot is smaller than kMinPrintPoints:
    // a small printed plot is laid out smaller than the screen's and scaled up to its place.
    // False when the job could not begin.
    static constexpr double kMinPrintPoints = 8.0;
    // Tick labels that would touch on the printed plot are thinned: its steps are widened.
    // A plot is never laid out narrower than this many pixels, so that its texts have room.
    static constexpr double kMinPrintLayoutWidth = 300.0;
    bool Print(QPrinter& printer);
    // The plot drawn on any device at the given size.
    void Render(QPaintDevice& device, QSize size) const;

    QCustomPlot* Plot() const { return plot_; }

  signals:
    void MouseMoved(QPoint pixel);
    void MousePressed(QPoint pixel);
    void TooManyPoints();

  private:
    QCPAxis* AxisOf(Axis axis) const;
    double SmallestFontPoints() const;  // of the title, tick labels and axis titles
    void ThinTickLabels(QSize size);    // for the plot laid out at `size`
    void UpdateCurve();
    void UpdateTickers();
    void ApplyTicks();
    void FlushPoints();
    void UpdateOffStyle();
    void Redraw();

    QCustomPlot* plot_ = nullptr;
    QCPGraph* points_ = nullptr;
    QCPGraph* off_points_ = nullptr;
    QCPGraph* curve_ = nullptr;
    QCPErrorBars* x_bars_ = nullptr;
    QCPErrorBars* y_bars_ = nullptr;
    std::vector<double> ux_;
    std::vector<double> uy_;
    bool error_bars_shown_ = true;
    bool error_caps_ = true;
    QCPItemText* title_ = nullptr;
    CrossAtZero* cross_ = nullptr;
    int suspended_ = 0;
    bool points_dirty_ = false;
    std::vector<double> x_;
    std::vector<double> y_;
    std::vector<double> off_x_;
    std::vector<double> off_y_;
    mutable std::unique_ptr<TPointIndex> index_;  // built on the first nearest-point question
    CurveKind curve_kind_ = CurveKind::kNone;
    double a_ = 0.0, b_ = 0.0, c_ = 0.0;
    PointShape point_shape_ = PointShape::kSquare;
    int point_size_ = 5;
    bool auto_size_[2] = {true, true};
    bool auto_step_[2] = {true, true};
    double step_[2] = {0.2, 0.2};
    int min_steps_ = 4;
    int max_steps_ = 20;
    int print_x_ = 4, print_y_ = 4, print_scale_ = 39;
    bool print_background_ = false;
    int tick_length_ = 5;
    bool show_ticks_ = true;
    std::uint32_t background_colour_ = 0xFFFFFF;
    std::uint32_t margin_colour_ = 0xFFFFFF;
};

}  // namespace mirax::ui
