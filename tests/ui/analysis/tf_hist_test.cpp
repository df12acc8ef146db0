// Tf_hist: construction and refusals, the report and Gauss commands, settings, exports.
#include "ui/analysis/tf_hist.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

#include "core/analysis/lab_stats.h"
#include "core/error.h"
#include "support/pdf_words.h"
#include "support/window_test_prompter.h"
#include "support/wmf_records.h"
#include "ui/analysis/tf_report.h"

namespace mirax::ui {
namespace {

using testing::WindowTestPrompter;

TVarData Sample() {
    TVarData data;
    data.values = {1, 2, 3, 4};
    data.title = "Dane 1.Histogram 1";
    data.name = "t";
    data.unit = "s";
    data.format = "##.##";
    return data;
}

class TfHistTest : public ::testing::Test {
  protected:
    TfHistTest() { settings_.hist_dx_type = 1; }
    WindowTestPrompter prompter_;
    TConfig settings_;
};

TEST_F(TfHistTest, CaptionTrackBarAndMenuFollowTheDataAndSettings) {
    settings_.hist_bin_max = 12;
    Tf_hist window(nullptr, Sample(), settings_);
    EXPECT_EQ(window.windowTitle(), "Dane 1.Histogram 1 - t [s]");
    auto* trb = window.findChild<QSlider*>("trb");
    EXPECT_EQ(trb->minimum(), 2);
    EXPECT_EQ(trb->maximum(), 12);
    EXPECT_EQ(trb->value(), 10);
    EXPECT_EQ(trb->height(), 96);
    EXPECT_EQ(trb->width(), 22);
    TConfig wider = settings_;
    wider.hist_bin_max = 30;
    window.ApplyConfig(wider);
    EXPECT_EQ(trb->maximum(), 30);
    EXPECT_EQ(trb->height(), 240);
    EXPECT_EQ(window.HistogramMenu()->title(), "&Histogram");
    ASSERT_EQ(window.HistogramMenu()->actions().size(), 2);
    EXPECT_EQ(window.HistogramMenu()->actions()[0]->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(window.HistogramMenu()->actions()[1]->shortcut(), QKeySequence("Ctrl+G"));
}

TEST_F(TfHistTest, RefusedSummariesLeaveNoWindow) {
    TVarData equal = Sample();
    equal.values = {2, 2, 2};
    EXPECT_THROW(Tf_hist(nullptr, equal, settings_), Error);
    TVarData empty = Sample();
    empty.values.clear();
    try {
        Tf_hist window(nullptr, empty, settings_);
        FAIL();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Zbiór punktów pomiarowych jest pusty!");
    }
}

TEST_F(TfHistTest, ReportShowsTheSummaryAndItsMiddleButtonTurnsTheGaussCurveOn) {
    Tf_hist window(nullptr, Sample(), settings_);
    QString caption, middle, text;
    prompter_.on_dialogs.push_back([&](QDialog* d) {
        auto* report = static_cast<Tf_report*>(d);
        caption = report->windowTitle();
        middle = report->findChild<QPushButton*>("btn2")->text();
        text = report->Text();
        report->findChild<QPushButton*>("btn2")->click();
    });
    window.btn1Click();
    EXPECT_EQ(caption, "Analiza statystyczna zmiennej t");
    EXPECT_EQ(middle, QString::fromUtf8("Krzywa &Gaussa"));
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Ilość pomiarów zmiennej t: 4\n")));
    EXPECT_TRUE(text.endsWith("51.64%"));
    EXPECT_TRUE(window.Stats().Settings().hist_gauss);
}

TEST_F(TfHistTest, TheLabBlockJoinsTheReportWhenItsBoxIsTicked) {
    TVarData data = Sample();
    data.type_b = 0.01;
    data.type_b_origin = "Δ = 0.017 (u = Δ/√3)";
    Tf_hist window(nullptr, data, settings_);
    const std::optional<LabStats> lab = ComputeLabStats(data.values, data.type_b);
    ASSERT_TRUE(lab.has_value());
    const QString block = QString::fromStdString(LabStatsBlock(*lab, "t", "s", data.type_b_origin));
    QString plain, with_lab, printed;
    bool box_shown = false;
    prompter_.on_dialogs.push_back([&](QDialog* d) {
        auto* report = static_cast<Tf_report*>(d);
        auto* box = report->findChild<QCheckBox*>("chk_lab");
        ASSERT_NE(box, nullptr);
        box_shown = box->isVisibleTo(report);
        plain = report->Text();
        box->setChecked(true);
        with_lab = report->Text();
    });
    window.btn1Click();
    EXPECT_TRUE(box_shown);
    EXPECT_FALSE(plain.contains(block));
    EXPECT_EQ(with_lab, plain + "\n\n" + block);

    // An empty block hides the box and leaves the text alone.
    Tf_report report(nullptr);
    report.SetText("r");
    report.SetLabBlock(QString());
    EXPECT_FALSE(report.findChild<QCheckBox*>("chk_lab")->isVisibleTo(&report));
    EXPECT_EQ(report.Text(), "r");
}

TEST_F(TfHistTest, GaussToggleAndSettingsStayInThisWindow) {
    Tf_hist first(nullptr, Sample(), settings_);
    Tf_hist second(nullptr, Sample(), settings_);
    first.btn2Click();
    EXPECT_TRUE(first.Stats().Settings().hist_gauss);
    EXPECT_FALSE(second.Stats().Settings().hist_gauss);
    first.btn2Click();
    EXPECT_FALSE(first.Stats().Settings().hist_gauss);
    // The program's settings leave an open summary as it was made.
    TConfig population = settings_;
    population.hist_dx_type = 0;
    second.ApplyConfig(population);
    EXPECT_DOUBLE_EQ(second.Stats().Deviation(), std::sqrt(5.0 / 3.0));
    // A new deviation kind through this window's K&onfiguracja recomputes its statistics.
    prompter_.on_dialogs.push_back([](QDialog* d) {
        d->findChild<QComboBox*>("cbx_hist_dx_type")->setCurrentIndex(0);
        d->findChild<QPushButton*>("btn_ok")->click();
    });
    first.btn_configClick();
    EXPECT_EQ(first.Stats().Settings().hist_dx_type, 0);
    EXPECT_DOUBLE_EQ(first.Stats().Deviation(), std::sqrt(5.0 / 4.0));
    EXPECT_NE(first.Stats().Report().find("\nt = ( 2.5 +/- 1.2 ) s\n"), std::string::npos)
        << first.Stats().Report();
    EXPECT_DOUBLE_EQ(second.Stats().Deviation(), std::sqrt(5.0 / 3.0));
}

TEST_F(TfHistTest, SavesPicturesByTheChosenKind) {
    QTemporaryDir dir;
    Tf_hist window(nullptr, Sample(), settings_);
    window.resize(500, 400);
    window.show();
    QApplication::processEvents();
    prompter_.save_answers.push_back(
        {dir.filePath("histogram"), "Pliki grafiki rastrowej (*.bmp)"});
    window.Save();
    EXPECT_EQ(prompter_.last_save_proposed, "Dane 1.Histogram 1 - t [s].bmp");
    EXPECT_TRUE(prompter_.last_save_filter.startsWith("Pliki grafiki rastrowej (*.bmp)"));
    const QImage bitmap(dir.filePath("histogram.bmp"));
    EXPECT_EQ(bitmap.size(), window.PictureSize());
    prompter_.save_answers.push_back(
        {dir.filePath("histogram.WMF"), "Pliki grafiki wektorowej (*.wmf)"});
    window.Save();
    const QByteArray content =
        testing::WmfAsSvg(dir.filePath("histogram.WMF"), dir.filePath("h.svg"));
    EXPECT_TRUE(content.contains("<rect"));
    EXPECT_TRUE(content.contains("Histogram t [s]"));
}

TEST_F(TfHistTest, CopyPutsABitmapAndAnSvgOnTheClipboard) {
    Tf_hist window(nullptr, Sample(), settings_);
    window.resize(500, 400);
    window.CopyToClipboard();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    EXPECT_TRUE(data->data("image/svg+xml").contains("<svg"));
}

TEST_F(TfHistTest, PrintsAfterThePrintDialogWithTheDocumentTitle) {
    QTemporaryDir dir;
    Tf_hist window(nullptr, Sample(), settings_);
    QPrinter* used = nullptr;
    prompter_.on_dialogs.push_back([&](QDialog* d) {
        // The dialog's own accept() would copy its fields over the printer; answer directly.
        used = static_cast<QPrintDialog*>(d)->printer();
        used->setOutputFormat(QPrinter::PdfFormat);
        used->setOutputFileName(dir.filePath("print.pdf"));
        d->setResult(QDialog::Accepted);
    });
    window.Print();
    QFile pdf(dir.filePath("print.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray content = pdf.readAll();
    EXPECT_GT(content.size(), 500);
    // The job's title is the document's title, written as UTF-16 text.
    const QString title = "[Mirax] Wydruk histogramu t";
    QByteArray utf16("\xFE\xFF", 2);
    for (QChar c : title)
        utf16 += QByteArray({char(c.unicode() >> 8), char(c.unicode() & 0xFF)});
    EXPECT_TRUE(content.contains(utf16) || content.contains(title.toLatin1()));
    // A cancelled dialog prints nothing.
    window.Print();
    EXPECT_EQ(prompter_.dialog_titles.size(), 2u);
}

// Fifteen bins on a printed page: the bin labels were written into each other; now every
// label written stands clear of its neighbours and of at least 8 pt.
TEST_F(TfHistTest, PrintedBinLabelsAreReadableAndDoNotOverlap) {
    QTemporaryDir dir;
    TVarData data = Sample();
    data.values.clear();
    for (int i = 0; i < 300; ++i)
        data.values.push_back(9.80 + 0.001 * ((i * 37) % 101) + 0.0005 * (i % 7));
    data.format = "##.####";
    Tf_hist window(nullptr, data, settings_);
    window.resize(900, 600);
    window.SetBins(15);
    const QString path = dir.filePath("print.pdf");
    prompter_.on_dialogs.push_back([&](QDialog* d) {
        QPrinter* printer = static_cast<QPrintDialog*>(d)->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        d->setResult(QDialog::Accepted);
    });
    window.Print();
    const auto words = testing::ReadPdfWords(path);
    if (!words)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The bin labels: the numbers with four decimals, lowest on the page.
    std::vector<testing::PdfWord> labels;
    for (const testing::PdfWord& word : *words) {
        if (QRegularExpression("^9\\.8[0-9]{3}$").match(word.text).hasMatch())
            labels.push_back(word);
    }
    ASSERT_GE(labels.size(), 3u);
    std::sort(labels.begin(), labels.end(),
              [](const auto& a, const auto& b) { return a.x_min < b.x_min; });
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_GE(labels[i].Height(), testing::kMinPrintedWordHeight);
        if (i > 0) {
            EXPECT_LT(labels[i - 1].x_max, labels[i].x_min)
                << labels[i - 1].text.toStdString() << " runs into "
                << labels[i].text.toStdString();
        }
    }
}

TEST_F(TfHistTest, ToolbarToggleCollapsesTheTwoCommandButtons) {
    Tf_hist window(nullptr, Sample(), settings_);
    auto* btn1 = window.findChild<QToolButton*>("btn1");
    auto* toggle = window.findChild<QAction*>("mnu_toggle");
    EXPECT_EQ(toggle->text(), QString::fromUtf8("&Zwiń pasek narzędzi"));
    EXPECT_EQ(btn1->width(), 130);
    window.mnu_toggleClick();
    EXPECT_EQ(btn1->width(), 30);
    EXPECT_EQ(btn1->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(toggle->text(), QString::fromUtf8("Rozwiń pasek narzędzi"));
    EXPECT_EQ(window.findChild<QToolButton*>("btn_config")->toolButtonStyle(),
              Qt::ToolButtonTextBesideIcon);
}

}  // namespace
}  // namespace mirax::ui
