// The metafile device: files an independent reader (libwmf's wmf2svg) accepts and draws.
#include "draw/wmf_device.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include "support/test_app.h"
#include "support/wmf_records.h"

namespace mirax::ui {
namespace {

// Painting text needs the application's fonts, offscreen.
void EnsureApp() {
    testing::OffscreenTestApp();
}

std::uint16_t Word(const QByteArray& data, int offset) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(data[offset]) |
                                      (static_cast<std::uint8_t>(data[offset + 1]) << 8));
}

QString ToSvg(const QByteArray& wmf, const QTemporaryDir& dir) {
    EnsureApp();
    const QString in = dir.filePath("picture.wmf");
    const QString out = dir.filePath("picture.svg");
    QFile file(in);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wmf);
    file.close();
    return QString::fromUtf8(testing::WmfAsSvg(in, out));
}

TEST(WmfDevice, PlaceableHeaderCarriesBoundsAndChecksum) {
    EnsureApp();
    WmfDevice device(QSize(320, 200));
    QPainter painter(&device);
    painter.drawLine(0, 0, 319, 199);
    painter.end();
    const QByteArray& data = device.Data();
    ASSERT_GT(data.size(), 22 + 18);
    EXPECT_EQ(Word(data, 0), 0xCDD7);
    EXPECT_EQ(Word(data, 2), 0x9AC6);
    EXPECT_EQ(Word(data, 10), 320);
    EXPECT_EQ(Word(data, 12), 200);
    EXPECT_EQ(Word(data, 14), 96);
    std::uint16_t checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= Word(data, i);
    EXPECT_EQ(Word(data, 20), checksum);
    // The size in the standard header counts every word after the placeable header.
    const std::uint32_t words = Word(data, 22 + 6) | (Word(data, 22 + 8) << 16);
    EXPECT_EQ(static_cast<qsizetype>(words) * 2, data.size() - 22);
}

TEST(WmfDevice, ShapesAndTextSurviveAnIndependentReader) {
    EnsureApp();
    QTemporaryDir dir;
    WmfDevice device(QSize(400, 300));
    QPainter painter(&device);
    painter.setPen(QPen(QColor(255, 0, 0), 1, Qt::DashLine));
    painter.setBrush(QColor(0, 0, 255));
    painter.drawRect(10, 10, 100, 50);
    painter.drawEllipse(QRect(150, 10, 60, 40));
    painter.drawPolygon(QPolygon({QPoint(10, 100), QPoint(60, 150), QPoint(10, 150)}));
    painter.setPen(Qt::black);
    painter.drawLine(0, 290, 399, 290);
    painter.setFont(QFont("Arial", 8));
    painter.drawText(QPoint(20, 250), "Histogram prędkości [m/s]");
    painter.end();
    const QString svg = ToSvg(device.Data(), dir);
    EXPECT_TRUE(svg.contains("<rect")) << svg.toStdString();
    EXPECT_TRUE(svg.contains("<ellipse")) << svg.toStdString();
    EXPECT_TRUE(svg.contains("<polygon")) << svg.toStdString();
    EXPECT_TRUE(svg.contains("<text")) << svg.toStdString();
    EXPECT_TRUE(svg.contains("Histogram")) << svg.toStdString();
}

// The character set of each font and the bytes of each text record, in their order.
struct Texts {
    std::vector<int> charsets;
    std::vector<QByteArray> faces;
    std::vector<QByteArray> texts;
    int shapes = 0;  // filled polygons: glyph outlines
};

Texts TextsOf(const QByteArray& wmf) {
    Texts out;
    for (const testing::WmfRecord& r : testing::WmfRecords(wmf)) {
        if (r.function == testing::kWmfCreateFont && r.params.size() >= 9) {
            out.charsets.push_back(r.params[6] >> 8);
            QByteArray face;
            for (std::size_t i = 9; i < r.params.size(); ++i)
                face += QByteArray::fromRawData(reinterpret_cast<const char*>(&r.params[i]), 2);
            out.faces.push_back(face.left(face.indexOf('\0')));
        } else if (r.function == testing::kWmfExtTextOut && r.params.size() >= 4) {
            QByteArray bytes;
            for (std::size_t i = 4; i < r.params.size(); ++i) {
                bytes += static_cast<char>(r.params[i] & 0xFF);
                bytes += static_cast<char>(r.params[i] >> 8);
            }
            out.texts.push_back(bytes.left(r.params[2]));
        } else if (r.function == 0x0538 || r.function == 0x0324) {
            ++out.shapes;
        }
    }
    return out;
}

Texts Written(const QString& text) {
    EnsureApp();
    WmfDevice device(QSize(300, 100));
    QPainter painter(&device);
    painter.setFont(QFont("Arial", 8));
    painter.drawText(QPoint(10, 50), text);
    painter.end();
    return TextsOf(device.Data());
}

// A metafile text is 8-bit in its font's character set: each run of letters goes in a font of
// the set that holds it (Windows-1250 for Polish, the whole code page), and what no set holds
// is drawn as the glyphs' outlines; no letter becomes '?'.
TEST(WmfDevice, TextsAreWrittenInTheCharacterSetThatHoldsThem) {
    struct Case {
        const char* text;
        std::vector<int> charsets;
        std::vector<QByteArray> bytes;
    };
    const Case cases[] = {
        {"Częstość", {238}, {"Cz\xEAsto\x9C\xE6"}},
        {"ČasŠumő",
         {238},
         {"\xC8"
          "as\x8A"
          "um\xF5"}},
        {"±5°",
         {238},
         {"\xB1"
          "5\xB0"}},
        {"Δt [μs]", {161}, {"\xC4t [\xECs]"}},
        {"Частота ν", {204, 161}, {"\xD7\xE0\xF1\xF2\xEE\xF2\xE0 ", "\xED"}},
        {"x → ∞", {238, 2}, {"x ", "\xAE \xA5"}},
    };
    for (const Case& c : cases) {
        const Texts written = Written(QString::fromUtf8(c.text));
        EXPECT_EQ(written.charsets, c.charsets) << c.text;
        // The painter hands a text over in pieces by script; the pieces' bytes in order.
        QByteArray all;
        for (const QByteArray& piece : written.texts)
            all += piece;
        QByteArray expected;
        for (const QByteArray& piece : c.bytes)
            expected += piece;
        EXPECT_EQ(all, expected) << c.text;
        EXPECT_EQ(written.shapes, 0) << c.text;
    }
    EXPECT_EQ(Written(QString::fromUtf8("∞")).faces, std::vector<QByteArray>{"Symbol"});
    // ħ has a place in no set: its outline is drawn, the rest written as text.
    const Texts hbar = Written(QString::fromUtf8("ħ = h/2π"));
    EXPECT_GT(hbar.shapes, 0);
    EXPECT_EQ(hbar.texts.size(), 2u);
    EXPECT_EQ(hbar.texts.front(), " = h/2");
    EXPECT_EQ(hbar.charsets, (std::vector<int>{238, 161}));
}

// Players draw beyond the picture's bounds: the frame is written as the outermost clip and
// nothing is drawn outside it; a painter's clip is written around what it clips, so that the
// player clips texts too, and a text reaching into the clip is kept.
TEST(WmfDevice, TheFrameAndThePaintersClipAreWrittenAsClipRecords) {
    EnsureApp();
    WmfDevice device(QSize(200, 100));
    QPainter painter(&device);
    painter.drawLine(-50, 50, 250, 50);
    painter.setClipRect(QRect(20, 20, 100, 40));
    painter.setFont(QFont("Arial", 10));
    painter.drawText(QPoint(5, 40), "Tekst");  // begins left of the clip
    painter.setClipping(false);
    painter.drawLine(0, 90, 150, 90);
    painter.end();
    const std::vector<testing::WmfRecord> records = testing::WmfRecords(device.Data());
    std::vector<std::uint16_t> order;
    for (const testing::WmfRecord& r : records) {
        if (r.function == testing::kWmfIntersectClipRect) {
            order.push_back(r.function);
            EXPECT_EQ(r.params.size(), 4u);
        } else if (r.function == testing::kWmfSaveDc || r.function == testing::kWmfRestoreDc ||
                   r.function == testing::kWmfExtTextOut || r.function == testing::kWmfPolyline) {
            order.push_back(r.function);
        }
        if (r.function == testing::kWmfPolyline) {
            for (std::size_t i = 1; i + 1 < r.params.size(); i += 2) {
                EXPECT_LE(static_cast<std::int16_t>(r.params[i]), 200);
                EXPECT_GE(static_cast<std::int16_t>(r.params[i]), 0);
            }
        }
    }
    using namespace testing;
    EXPECT_EQ(order, (std::vector<std::uint16_t>{kWmfIntersectClipRect, kWmfPolyline, kWmfSaveDc,
                                                 kWmfIntersectClipRect, kWmfExtTextOut,
                                                 kWmfRestoreDc, kWmfPolyline}));
    // The frame's clip: bottom, right, top, left.
    auto first_clip = std::find_if(records.begin(), records.end(), [](const WmfRecord& r) {
        return r.function == kWmfIntersectClipRect;
    });
    EXPECT_EQ(first_clip->params, (std::vector<std::uint16_t>{100, 200, 0, 0}));
}

TEST(WmfDevice, ClipKeepsOnlyTheInsideOfALine) {
    EnsureApp();
    QTemporaryDir dir;
    WmfDevice device(QSize(100, 100));
    QPainter painter(&device);
    // The reader scales the drawn extent to the picture; the frame makes that extent 1:1.
    painter.drawRect(0, 0, 99, 99);
    painter.setClipRect(QRect(20, 20, 40, 40));
    painter.drawLine(QPointF(0, 40), QPointF(100, 40));
    painter.end();
    const QString svg = ToSvg(device.Data(), dir);
    const QRegularExpression line(R"(<polyline points="([\d.]+),([\d.]+)\s+([\d.]+),([\d.]+))");
    const QRegularExpressionMatch match = line.match(svg);
    ASSERT_TRUE(match.hasMatch()) << svg.toStdString();
    EXPECT_NEAR(match.captured(1).toDouble(), 20.0, 1.5);
    EXPECT_NEAR(match.captured(2).toDouble(), 40.0, 1.5);
    EXPECT_NEAR(match.captured(3).toDouble(), 60.0, 1.5);
}

TEST(WmfDevice, LongPolylinesAreSplitIntoRecordsTheFormatAllows) {
    EnsureApp();
    QTemporaryDir dir;
    WmfDevice device(QSize(1000, 100));
    QPainter painter(&device);
    QPolygonF line;
    for (int i = 0; i < 50000; ++i)
        line << QPointF(i * 0.02, 50 + (i % 7));
    painter.drawPolyline(line);
    QPainterPath path;
    path.addRect(5, 5, 30, 30);
    path.addRect(10, 10, 10, 10);
    painter.setBrush(Qt::green);
    painter.drawPath(path);
    painter.end();
    EXPECT_FALSE(ToSvg(device.Data(), dir).isEmpty());
}

}  // namespace
}  // namespace mirax::ui
