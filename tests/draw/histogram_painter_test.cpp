// DrawHistogram: positions, sizes and colours of what it draws, read from a rendered bitmap.
#include "draw/histogram_painter.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include "core/analysis/histogram_geometry.h"
#include "core/error.h"
#include "draw/wmf_device.h"
#include "support/test_app.h"
#include "support/wmf_records.h"

namespace mirax::ui {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kBin = 0xFFDADADA;    // 14342874
constexpr QRgb kGreen = 0xFF008000;  // hist_cl_3dx
constexpr QRgb kMagenta = 0xFFFF00FF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

// The plot rectangle of every case: left 30, top 40, width 500, height 300.
constexpr int kLeft = 30, kTop = 40, kWidth = 500, kHeight = 300;
constexpr int kBottom = kTop + kHeight, kRight = kLeft + kWidth;

TConfig Plain() {
    TConfig s;
    s.hist_dx = false;
    s.hist_med = false;
    s.hist_grid_y = false;
    return s;
}

TVarData Values(std::vector<double> values) {
    TVarData data;
    data.values = std::move(values);
    data.title = "Dane 1.Histogram 1";
    data.name = "t";
    data.unit = "s";
    data.format = "##.#";
    return data;
}

QImage Render(const TVarStats& stats, int bins) {
    testing::OffscreenTestApp();
    QImage image(620, 460, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawHistogram(stats, painter, bins, kLeft, kTop, kWidth, kHeight);
    painter.end();
    return image;
}

bool AnyNonWhite(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != kWhite)
                return true;
        }
    }
    return false;
}

TEST(DrawHistogram, BarsFillTheirBinsWithOutlinesOnTheirOwnPixels) {
    const TVarStats stats(Plain(), Values({1, 2, 3, 4, 5}));
    const QImage image = Render(stats, 5);
    // dx = 100, cmax = 1, dy = 300: bar i covers x 30 + 100 i .. 129 + 100 i, y 40 .. 339.
    struct Probe {
        int x, y;
        QRgb colour;
    };
    for (const Probe& p : {Probe{80, 200, kBin}, Probe{129, 200, kBlack}, Probe{130, 200, kBlack},
                           Probe{131, 200, kBin}, Probe{80, 40, kBlack}, Probe{80, 41, kBin},
                           Probe{80, 342, kBlack}, Probe{80, 344, kBlack}, Probe{80, 345, kWhite},
                           Probe{534, 40, kBlack}, Probe{535, 40, kWhite}, Probe{26, 40, kBlack},
                           Probe{25, 40, kWhite}, Probe{530, 200, kBlack}}) {
        EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    }
    // Captions: "%" on the left of the title box, the value labels under the bins.
    EXPECT_TRUE(AnyNonWhite(image, QRect(30, 9, 8, 12)));
    EXPECT_TRUE(AnyNonWhite(image, QRect(60, 348, 40, 14)));
    // The top side of the frame is not drawn: between bars it stays background.
    EXPECT_EQ(image.pixel(kRight - 1, kTop - 1), kWhite);
}

TEST(DrawHistogram, DeviationBandsAndMeanLineStandWhereTheStatisticsPutThem) {
    TConfig s = Plain();
    s.hist_dx = true;
    s.hist_med = true;
    const TVarStats stats(s, Values({1, 2, 3, 4, 5}));
    const QImage image = Render(stats, 5);
    // Mean 3 at x 280; deviation sqrt(2) is 141 pixels; bands from y 363, 5 + 5 rows.
    const THistLayout l = LayoutHistogram(stats, 5, kLeft, kTop, kWidth, kHeight);
    ASSERT_EQ(l.xm, 280);
    ASSERT_EQ(l.sx, 141);
    struct Probe {
        int x, y;
        QRgb colour;
    };
    for (const Probe& p :
         {Probe{300, 363, kGreen}, Probe{300, 367, kGreen}, Probe{300, 368, kMagenta},
          Probe{420, 372, kMagenta}, Probe{421, 370, kWhite}, Probe{450, 365, kGreen},
          Probe{300, 373, kWhite}, Probe{280, 31, kRed}, Probe{280, 376, kRed},
          Probe{283, 377, kRed}, Probe{284, 377, kWhite}, Probe{277, 26, kRed},
          Probe{276, 26, kWhite}, Probe{280, 200, kRed}}) {
        EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

TEST(DrawHistogram, PointModeStacksSquaresWithGapsWhateverThePlotHeight) {
    TConfig s = Plain();
    s.hist_point = true;
    s.hist_square_size = 4;
    std::vector<double> values(10, 1.0);
    values.push_back(2.0);
    const TVarStats stats(s, Values(values));
    const QImage image = Render(stats, 2);
    // Bin 0 holds 10: the tenth square covers rows bottom - 76 .. bottom - 73 at x 153 .. 156.
    EXPECT_EQ(image.pixel(155, kBottom - 76), kBlack);
    EXPECT_EQ(image.pixel(155, kBottom - 77), kWhite);
    EXPECT_EQ(image.pixel(155, kBottom - 75), kBin);
    EXPECT_EQ(image.pixel(155, kBottom - 71), kWhite);  // the gap under it
    EXPECT_EQ(image.pixel(157, kBottom - 75), kWhite);
    // No "%" and no count scale in point mode.
    EXPECT_FALSE(AnyNonWhite(image, QRect(30, 9, 8, 12)));
    EXPECT_FALSE(AnyNonWhite(image, QRect(kRight + 2, kTop - 2, 40, 20)));
}

TEST(DrawHistogram, GaussCurveIsOnePixelPerColumnOnTheBarScale) {
    TConfig s = Plain();
    s.hist_gauss = true;
    const TVarStats stats(s, Values({1, 2, 2, 3, 3, 3, 4, 4, 5}));
    const QImage image = Render(stats, 5);
    const THistLayout l = LayoutHistogram(stats, 5, kLeft, kTop, kWidth, kHeight);
    for (int p : {kLeft + 3, 150, 280, 400, kRight - 1}) {
        const int y = l.GaussY(p);
        ASSERT_GE(y, 0);
        EXPECT_EQ(image.pixel(p, y), kBlue) << p;
    }
}

// In pictures that keep vectors the curve is one line: separate pixels were some 500 specks
// in a metafile, which a word processor shows as next to nothing.
TEST(DrawHistogram, GaussCurveIsOnePolylineInVectorPictures) {
    testing::OffscreenTestApp();
    TConfig s = Plain();
    s.hist_gauss = true;
    const TVarStats stats(s, Values({1, 2, 2, 3, 3, 3, 4, 4, 5}));
    auto draw = [&](QPaintDevice& device) {
        QPainter painter(&device);
        DrawHistogram(stats, painter, 5, kLeft, kTop, kWidth, kHeight);
    };
    WmfDevice wmf(QSize(620, 460));
    draw(wmf);
    std::size_t pixels = 0, longest = 0;
    for (const testing::WmfRecord& r : testing::WmfRecords(wmf.Data())) {
        pixels += r.function == testing::kWmfSetPixel;
        if (r.function == testing::kWmfPolyline && !r.params.empty())
            longest = std::max<std::size_t>(longest, r.params[0]);
    }
    EXPECT_EQ(pixels, 0u);
    EXPECT_EQ(longest, static_cast<std::size_t>(kWidth));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(620, 460));
    draw(svg);
    static const QRegularExpression kPolyline(R"(<polyline[^>]*points="([^"]*)\")");
    qsizetype most = 0;
    for (const QRegularExpressionMatch& m : kPolyline.globalMatch(QString::fromUtf8(buffer.data())))
        most = std::max(most, m.captured(1).split(' ', Qt::SkipEmptyParts).size());
    EXPECT_EQ(most, kWidth);
}

TEST(DrawHistogram, QuantBlocksAreInsetByFivePixels) {
    TConfig s = Plain();
    s.hist_quant_bin = true;
    const TVarStats stats(s, Values({1, 1, 2}));
    const QImage image = Render(stats, 2);
    // dx = 250, cmax 2, dy 150: block 0 of bin 0 from (35, 335) to (275, 195).
    EXPECT_EQ(image.pixel(35, 300), kBlack);
    EXPECT_EQ(image.pixel(34, 300), kWhite);
    EXPECT_EQ(image.pixel(100, 334), kBlack);
    EXPECT_EQ(image.pixel(100, 195), kBlack);
    EXPECT_EQ(image.pixel(100, 300), kBin);
    EXPECT_EQ(image.pixel(100, 345), kWhite);
}

TEST(DrawHistogram, HostileSettingsStillFinish) {
    TConfig s;
    s.hist_dx_size = 2000000000;
    s.hist_3dx_size = 2000000000;
    s.hist_gauss = true;
    s.hist_dx_square = true;
    const TVarStats stats(s, Values({1, 2, 3, 4, 5}));
    const QImage image = Render(stats, 5);
    // The bands fill every row below their start that the bitmap has.
    EXPECT_EQ(image.pixel(300, image.height() - 1), kGreen);
    s.hist_point = true;
    s.hist_square_size = -7;
    std::vector<double> many(100000, 1.0);
    many.push_back(2.0);
    const TVarStats points(s, Values(many));
    Render(points, 2);
}

TEST(DrawHistogram, FewerThanTwoBinsAreRefused) {
    const TVarStats stats(Plain(), Values({1, 2}));
    testing::OffscreenTestApp();
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    try {
        DrawHistogram(stats, painter, 1, 0, 0, 100, 100);
        FAIL();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Liczba słupków powinna być większa od jednego!");
    }
}

}  // namespace
}  // namespace mirax::ui
