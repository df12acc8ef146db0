// Pictures as other programs show them: every kind of picture file drawn by an independent
// client, and the drawing checked: its texts there, its curve there, nothing beyond its frame.
// libwmf and poppler come with the build's packages; rsvg-convert and LibreOffice are used
// when installed and their cases skipped with a note otherwise.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <string>

#include "draw/analysis_pictures.h"
#include "support/test_app.h"

namespace mirax::ui {
namespace {

constexpr int kWidth = 640, kHeight = 480;
// The curves' colour, 0x00BBGGRR: an orange nothing else in the pictures has.
constexpr std::uint32_t kCurve = 0x0080FF;

// Orange, also where a client blends a thin line with the white around it (red, then green,
// then blue, each well apart); the red mean line and the grey bins are not.
bool IsCurve(QRgb pixel) {
    return qRed(pixel) > 200 && qRed(pixel) - qGreen(pixel) > 20 &&
           qGreen(pixel) - qBlue(pixel) > 20 && qRed(pixel) - qBlue(pixel) > 60;
}

// Two heaps far apart: the deviation is so wide that the 3·dx band reaches beyond the
// picture on both sides. Greek names, so that their letters must survive.
TVarData Bimodal() {
    TVarData data;
    data.values = {0, 0.5, 0, 1, 0, 0.5, 9, 10, 9.5, 10, 10, 9};
    data.title = "Dane 1.Histogram 1";
    data.name = "Δt";
    data.unit = "μs";
    data.format = "##.#";
    return data;
}

TConfig HistogramSettings() {
    TConfig s;
    s.hist_gauss = true;
    s.hist_grid_y = false;
    s.hist_cl_gauss = kCurve;
    return s;
}

TXYData Parabola() {
    TXYData data;
    data.title = "Dane 1.Wykres 1";
    data.x_name = "t";
    data.x_unit = "s";
    data.x_format = "##.#";
    data.y_name = "λ";
    data.y_unit = "m";
    data.y_format = "####.#";
    for (int i = 0; i <= 10; ++i) {
        data.x.push_back(i);
        data.y.push_back(1000.0 + 30.0 * i * i + (i % 2 ? 20.0 : -20.0));
    }
    return data;
}

class PictureClientsTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::OffscreenTestApp(); }

    QString Histogram(const QString& extension) {
        const QString path = dir_.filePath("histogram." + extension);
        std::string error;
        EXPECT_TRUE(WriteHistogramPicture(Bimodal(), HistogramSettings(), 10, kWidth, kHeight,
                                          path.toStdString(), error))
            << error;
        return path;
    }

    QString Graph(const QString& extension) {
        TConfig s;
        s.graph_reg_color = kCurve;
        const QString path = dir_.filePath("graph." + extension);
        std::string error;
        EXPECT_TRUE(WriteGraphPicture(Parabola(), s, PictureCurve::kParabola, kWidth, kHeight,
                                      path.toStdString(), error))
            << error;
        return path;
    }

    // Runs a client; false (with its output in the test's log) when it fails.
    static bool Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(120000)) {
            process.kill();
            ADD_FAILURE() << program.toStdString() << " did not finish";
            return false;
        }
        const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (!ok)
            ADD_FAILURE() << program.toStdString() << ": "
                          << process.readAllStandardError().toStdString();
        return ok;
    }

    static bool Installed(const char* program) {
        return !QStandardPaths::findExecutable(program).isEmpty();
    }

    // The text poppler reads from a PDF.
    QString PdfText(const QString& pdf) {
        const QString out = dir_.filePath("text.txt");
        if (!Run("pdftotext", {"-enc", "UTF-8", pdf, out}))
            return {};
        QFile file(out);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    // LibreOffice converts in its own profile, so that parallel tests do not share one.
    QString LibreOffice(const QString& path, const QString& kind) {
        const QString profile = QUrl::fromLocalFile(dir_.filePath("profile")).toString();
        const QString out = dir_.filePath("lo");
        if (!Run("soffice", {"--headless", "-env:UserInstallation=" + profile, "--convert-to", kind,
                             "--outdir", out, path}))
            return {};
        return out + "/" + QFileInfo(path).completeBaseName() + "." + kind;
    }

    QTemporaryDir dir_;
};

struct Ink {
    QRect bounds;  // of every pixel that is not white
    int curve = 0;
};

Ink InkOf(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 128 ||
                (qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245))
                continue;
            ink.bounds |= QRect(x, y, 1, 1);
            ink.curve += IsCurve(pixel);
        }
    }
    return ink;
}

// A curve across the plot, of at least this many pixels at the picture's scale.
void ExpectCurve(const Ink& ink, double scale) {
    EXPECT_GE(ink.curve, static_cast<int>(300 * scale)) << "the curve is missing";
}

void ExpectInsideTheFrame(const Ink& ink, double scale) {
    EXPECT_LE(ink.bounds.width(), qRound(kWidth * scale) + 2) << "drawn beyond the frame";
    EXPECT_LE(ink.bounds.height(), qRound(kHeight * scale) + 2) << "drawn beyond the frame";
}

// libwmf maps what a metafile draws, not its bounds, onto its picture: a band drawn beyond
// the frame would shift the whole histogram. Its left axis stands at the left margin, 30.
int DarkPixelsInColumn(const QImage& image, int x) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        dark += qGray(image.pixel(x, y)) < 64 && qAlpha(image.pixel(x, y)) > 128;
    return dark;
}

TEST_F(PictureClientsTest, LibwmfDrawsTheHistogramInItsFrame) {
    const QString png = dir_.filePath("libwmf.png");
    ASSERT_TRUE(Run("wmf2gd", {"-o", png, Histogram("wmf")}));
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(kWidth * 3 / 4, kHeight * 3 / 4));
    const int axis = std::max(DarkPixelsInColumn(image, 22), DarkPixelsInColumn(image, 23));
    EXPECT_GT(axis, 250);  // the plot's 390 rows at 0.75
}

TEST_F(PictureClientsTest, LibwmfDrawsTheMetafiles) {
    for (const QString& wmf : {Histogram("wmf"), Graph("wmf")}) {
        SCOPED_TRACE(wmf.toStdString());
        const QString png = dir_.filePath("libwmf.png");
        ASSERT_TRUE(Run("wmf2gd", {"-o", png, wmf}));
        const QImage image(png);
        ASSERT_FALSE(image.isNull());
        // libwmf draws at 72 pixels per inch, the picture has 96.
        const double scale = image.width() / static_cast<double>(kWidth);
        EXPECT_NEAR(scale, 0.75, 0.01);
        ExpectCurve(InkOf(image), scale);
        ExpectInsideTheFrame(InkOf(image), scale);
        const QString svg = dir_.filePath("libwmf.svg");
        ASSERT_TRUE(Run("wmf2svg", {"-o", svg, wmf}));
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_TRUE(content.contains("Histogram") || content.contains("Badanie"))
            << wmf.toStdString();
    }
}

TEST_F(PictureClientsTest, PopplerDrawsAndReadsThePdfs) {
    const QString histogram = Histogram("pdf");
    const QString graph = Graph("pdf");
    EXPECT_TRUE(PdfText(histogram).contains(QString::fromUtf8("Histogram Δt [μs]")));
    const QString graph_text = PdfText(graph);
    EXPECT_TRUE(graph_text.contains(QString::fromUtf8("Badanie zależności λ (t)")));
    EXPECT_TRUE(graph_text.contains(QString::fromUtf8("λ [m]")));
    for (const QString& pdf : {histogram, graph}) {
        SCOPED_TRACE(pdf.toStdString());
        ASSERT_TRUE(
            Run("pdftoppm", {"-png", "-r", "96", "-singlefile", pdf, dir_.filePath("poppler")}));
        const QImage image(dir_.filePath("poppler.png"));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(kWidth, kHeight));
        ExpectCurve(InkOf(image), 1.0);
    }
}

TEST_F(PictureClientsTest, RsvgDrawsTheSvgs) {
    if (!Installed("rsvg-convert"))
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed: SVG pictures not drawn";
    for (const QString& svg : {Histogram("svg"), Graph("svg")}) {
        SCOPED_TRACE(svg.toStdString());
        const QString png = dir_.filePath("rsvg.png");
        ASSERT_TRUE(Run("rsvg-convert", {"-o", png, svg}));
        const QImage image(png);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(kWidth, kHeight));
        ExpectCurve(InkOf(image), 1.0);
        const QString pdf = dir_.filePath("rsvg.pdf");
        ASSERT_TRUE(Run("rsvg-convert", {"-f", "pdf", "-o", pdf, svg}));
        const QString text = PdfText(pdf);
        EXPECT_TRUE(text.contains(QString::fromUtf8("Histogram Δt [μs]")) ||
                    text.contains(QString::fromUtf8("Badanie zależności λ (t)")))
            << text.toStdString();
    }
}

// LibreOffice is where students paste the pictures: the metafile's texts in their own
// character sets, its clip, its curve; and the PDFs.
TEST_F(PictureClientsTest, LibreOfficeDrawsTheMetafilesAndPdfs) {
    if (!Installed("soffice"))
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: WMF and PDF not drawn by it";
    const QString histogram = Histogram("wmf");
    const QString histogram_text = PdfText(LibreOffice(histogram, "pdf"));
    EXPECT_TRUE(histogram_text.contains(QString::fromUtf8("Histogram Δt [μs]")))
        << histogram_text.toStdString();
    const QString graph_text = PdfText(LibreOffice(Graph("wmf"), "pdf"));
    EXPECT_TRUE(graph_text.contains(QString::fromUtf8("Badanie zależności λ (t)")))
        << graph_text.toStdString();
    // The page holds the picture at its size (96 pixels per inch), centred.
    for (const QString& picture : {histogram, Graph("wmf"), Histogram("pdf")}) {
        SCOPED_TRACE(picture.toStdString());
        const QImage page(LibreOffice(picture, "png"));
        ASSERT_FALSE(page.isNull());
        const Ink ink = InkOf(page);
        ExpectCurve(ink, 1.0);
        ExpectInsideTheFrame(ink, 1.0);
    }
}

}  // namespace
}  // namespace mirax::ui
