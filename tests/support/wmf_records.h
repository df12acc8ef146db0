// The records of a placeable Windows metafile, and what an independent reader (libwmf's
// wmf2svg) makes of one, for tests that check what a picture holds.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

#include <cstdint>
#include <vector>

namespace mirax::ui::testing {

struct WmfRecord {
    std::uint16_t function = 0;
    std::vector<std::uint16_t> params;  // the words after the function number
};

// Every record after the placeable (22 bytes) and standard (18 bytes) headers, up to the end
// record; a truncated record ends the list.
inline std::vector<WmfRecord> WmfRecords(const QByteArray& file) {
    auto word = [&](qsizetype at) {
        return static_cast<std::uint16_t>(static_cast<std::uint8_t>(file[at]) |
                                          (static_cast<std::uint8_t>(file[at + 1]) << 8));
    };
    std::vector<WmfRecord> records;
    qsizetype at = 22 + 18;
    while (at + 6 <= file.size()) {
        const std::uint32_t words = word(at) | (static_cast<std::uint32_t>(word(at + 2)) << 16);
        if (words < 3 || at + static_cast<qsizetype>(words) * 2 > file.size())
            break;
        WmfRecord record;
        record.function = word(at + 4);
        if (record.function == 0)
            break;
        for (std::uint32_t i = 3; i < words; ++i)
            record.params.push_back(word(at + 2 * static_cast<qsizetype>(i)));
        records.push_back(std::move(record));
        at += static_cast<qsizetype>(words) * 2;
    }
    return records;
}

// Metafile function numbers the tests look for.
enum : std::uint16_t {
    kWmfSaveDc = 0x001E,
    kWmfRestoreDc = 0x0127,
    kWmfIntersectClipRect = 0x0416,
    kWmfCreateFont = 0x02FB,
    kWmfPolyline = 0x0325,
    kWmfSetPixel = 0x041F,
    kWmfExtTextOut = 0x0A32,
};

// The SVG that wmf2svg makes of the metafile at `wmf_path`, written as `svg_path`; empty, and
// the test failed, when the reader refuses the file.
inline QByteArray WmfAsSvg(const QString& wmf_path, const QString& svg_path) {
    QProcess reader;
    reader.start("wmf2svg", {"-o", svg_path, wmf_path});
    if (!reader.waitForFinished(30000)) {
        ADD_FAILURE() << "wmf2svg did not finish";
        return {};
    }
    EXPECT_EQ(reader.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    QFile svg(svg_path);
    if (!svg.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "wmf2svg wrote no " << svg_path.toStdString();
        return {};
    }
    return svg.readAll();
}

}  // namespace mirax::ui::testing
