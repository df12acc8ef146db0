// TxyGraph's pictures: fitted curves as one line in vector pictures, axis titles and points at
// the plot's edge drawn whole.
#include "draw/xy_graph.h"

#include <gtest/gtest.h>

#include <qcustomplot.h>
#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <algorithm>
#include <limits>

#include "draw/graph_settings.h"
#include "draw/picture_export.h"
#include "draw/wmf_device.h"
#include "support/test_app.h"
#include "support/wmf_records.h"

namespace mirax::ui {
namespace {

using testing::WmfRecords;

TXYData Pairs(std::vector<double> x, std::vector<double> y) {
    TXYData data;
    data.title = "Dane 1.Wykres 1";
    data.x_name = "x";
    data.x_unit = "s";
    data.x_format = "####.##";
    data.y_name = "y";
    data.y_unit = "m";
    data.y_format = "####.#";
    data.x = std::move(x);
    data.y = std::move(y);
    return data;
}

// A plot of `data` with the window's settings, laid out at `size` as a picture would be.
struct Plot {
    explicit Plot(const TXYData& data, const TConfig& settings = TConfig(), bool y_title = true) {
        const QSize size(500, 400);
        graph.resize(size);
        EXPECT_TRUE(PlotPairs(graph, data));
        graph.Suspend();
        if (!y_title)
            graph.SetAxisTitle(TxyGraph::Axis::kY, "");
        ApplyGraphSettings(graph, settings);
        graph.Resume();
        bitmap =
            RenderBitmap(size, [&](QPaintDevice& device, QSize s) { graph.Render(device, s); });
    }
    QApplication& app = testing::OffscreenTestApp();  // before the first widget
    TxyGraph graph;
    QImage bitmap;
};

TEST(TxyGraph, ErrorBarsFollowTheirPointsAndTheSettings) {
    // Added out of x order: the long bar belongs to x = 3 and must stay there.
    TXYData data = Pairs({3, 1, 2}, {2, 1, 3});
    data.y_uncertainty = {0.9, 0.1, 0.1};
    TConfig settings;
    settings.graph_error_color = 0x0000FF;  // red
    settings.graph_error_width = 3;
    auto red_at = [](const Plot& plot, double x, double y) {
        const int px = static_cast<int>(plot.graph.Plot()->xAxis->coordToPixel(x));
        const int py = static_cast<int>(plot.graph.Plot()->yAxis->coordToPixel(y));
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = plot.bitmap.pixelColor(px + dx, py);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                return true;
        }
        return false;
    };
    {
        Plot plot(data, settings);
        EXPECT_TRUE(plot.graph.HasErrorBars());
        EXPECT_TRUE(red_at(plot, 3, 2.6));
        EXPECT_TRUE(red_at(plot, 3, 1.4));
        EXPECT_FALSE(red_at(plot, 1, 1.6));
        EXPECT_FALSE(red_at(plot, 2, 2.4));
    }
    settings.graph_error_bars = false;
    Plot off(data, settings);
    EXPECT_FALSE(off.graph.HasErrorBars());
    EXPECT_FALSE(red_at(off, 3, 2.6));
    // A pair whose cell has no uncertainty goes without its bar; the others keep theirs.
    settings.graph_error_bars = true;
    data.y_bars = {0.9, std::numeric_limits<double>::quiet_NaN(), 0.4};
    Plot partial(data, settings);
    EXPECT_TRUE(partial.graph.HasErrorBars());
    EXPECT_TRUE(red_at(partial, 3, 2.6));
    EXPECT_FALSE(red_at(partial, 1, 1.05));
    EXPECT_FALSE(red_at(partial, 1, 0.95));
    EXPECT_TRUE(red_at(partial, 2, 2.75));
    // The ranges take in the bars' ends, so no bar is cut by the frame.
    EXPECT_GE(partial.graph.Plot()->yAxis->range().upper, 3.4);
    EXPECT_LE(partial.graph.Plot()->yAxis->range().lower, 1.0);
    EXPECT_TRUE(red_at(partial, 2, 3.35));
    // Without uncertainties there are no bars whatever the settings say.
    Plot none(Pairs({3, 1, 2}, {2, 1, 3}));
    EXPECT_FALSE(none.graph.HasErrorBars());
}

TEST(TxyGraph, AFittedCurveIsOnePolylineInVectorPictures) {
    Plot plot(Pairs({0, 1, 2, 3, 4}, {0.1, 1.1, 3.9, 9.2, 15.8}));
    plot.graph.SetCurve(TxyGraph::CurveKind::kParabola, 1.0, 0.0, 0.0);
    const QSize size(500, 400);

    WmfDevice wmf(size);
    plot.graph.Render(wmf, size);
    std::size_t longest = 0;
    for (const testing::WmfRecord& r : WmfRecords(wmf.Data())) {
        if (r.function != testing::kWmfPolyline || r.params.empty())
            continue;
        longest = std::max<std::size_t>(longest, r.params[0]);
    }
    // The parabola's 400 samples, less those the plot's frame cuts off, in one record.
    EXPECT_GE(longest, 300u);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    plot.graph.Render(svg, size);
    const QString text = QString::fromUtf8(buffer.data());
    static const QRegularExpression kPolyline(R"(<polyline[^>]*points="([^"]*)\")");
    qsizetype most = 0;
    for (const QRegularExpressionMatch& m : kPolyline.globalMatch(text))
        most = std::max(most, m.captured(1).split(' ', Qt::SkipEmptyParts).size());
    EXPECT_GE(most, 300);
}

// The pixels where a plot of `data` and one without its Y axis title differ: the title's.
QRect YTitlePixels(const TXYData& data) {
    Plot titled(data), bare(data, TConfig(), false);
    QRect ink;
    for (int y = 0; y < titled.bitmap.height(); ++y) {
        for (int x = 0; x < titled.bitmap.width(); ++x) {
            if (titled.bitmap.pixel(x, y) != bare.bitmap.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

TEST(TxyGraph, TheYAxisTitleIsNotCutByFourDigitTickLabels) {
    for (const TXYData& data : {Pairs({1, 2, 3, 4}, {1200.5, 4500.5, 7600.5, 9800.5}),
                                Pairs({1, 2, 3, 4}, {-1000.25, -1000.5, -1000.75, -1001})}) {
        const QRect title = YTitlePixels(data);
        SCOPED_TRACE(data.y.front());
        ASSERT_FALSE(title.isEmpty());
        EXPECT_GT(title.left(), 0);  // whole, not cut at the picture's edge
        EXPECT_GE(title.height(), 20);
    }
    // The setting stays the least margin.
    TConfig wide;
    wide.graph_left_margin = 150;
    Plot plot(Pairs({1, 2}, {1, 2}), wide);
    EXPECT_EQ(plot.graph.Plot()->axisRect()->rect().left(), 150);
}

// With "Punkt (0,0) na ekranie" the axes end at the largest x and y: the point there lies in
// the plot's top right corner.
TEST(TxyGraph, APointInTheCornerShowsItsWholeSquare) {
    TConfig settings;
    settings.graph_show00 = true;
    settings.graph_point_size = 9;
    settings.graph_point_color = 0x0000FF;  // red
    Plot plot(Pairs({1, 2, 4}, {1, 3, 5}), settings);
    const int px = qRound(plot.graph.Plot()->xAxis->coordToPixel(4.0));
    const int py = qRound(plot.graph.Plot()->yAxis->coordToPixel(5.0));
    int right = 0, above = 0;
    for (int dy = -6; dy <= 6; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) {
            if (plot.bitmap.pixel(px + dx, py + dy) != qRgb(255, 0, 0))
                continue;
            right += dx > 1;
            above += dy < -1;
        }
    }
    // The quarters beyond the axes' ends are there too.
    EXPECT_GT(right, 8);
    EXPECT_GT(above, 8);
}

}  // namespace
}  // namespace mirax::ui
