// Tf_graph: construction, ranges, fits and their refusals, curve, mouse position and saving.
#include "ui/analysis/tf_graph.h"

#include <gtest/gtest.h>

#include <cmath>

#include <qcustomplot.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "core/analysis/rounding.h"
#include "draw/analysis_pictures.h"
#include "draw/picture_export.h"
#include "draw/xy_graph.h"
#include "support/pdf_words.h"
#include "support/window_test_prompter.h"
#include "support/wmf_records.h"
#include "ui/analysis/tf_mousepos.h"
#include "ui/analysis/tf_report.h"
#include "ui/analysis/tf_result.h"

namespace mirax::ui {
namespace {

using testing::WindowTestPrompter;
using Axis = TxyGraph::Axis;

TXYData Pairs(std::vector<double> x, std::vector<double> y) {
    TXYData data;
    data.title = "Dane 1.Wykres 1";
    data.x_name = "t";
    data.x_unit = "s";
    data.x_format = "##.##";
    data.y_name = "s";
    data.y_unit = "m";
    data.y_format = "###.#";
    data.x = std::move(x);
    data.y = std::move(y);
    return data;
}

class TfGraphTest : public ::testing::Test {
  protected:
    std::unique_ptr<Tf_graph> Open(const TXYData& data) {
        auto window = std::make_unique<Tf_graph>(nullptr, data, settings_);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->resize(640, 480);
        window->show();
        QApplication::processEvents();
        return window;
    }
    void PressInReport(const char* button) {
        prompter_.on_dialogs.push_back([this, button](QDialog* d) {
            report_caption_ = d->windowTitle();
            report_text_ = static_cast<Tf_report*>(d)->Text();
            d->findChild<QPushButton*>(button)->click();
        });
    }

    WindowTestPrompter prompter_;
    TConfig settings_;
    QString report_caption_;
    QString report_text_;
};

TEST_F(TfGraphTest, CaptionTitlesAndPointsFollowTheData) {
    auto window = Open(Pairs({1, 2, 3}, {2, 4, 7}));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Dane 1.Wykres 1 - Zależność s (t)"));
    TxyGraph* graph = window->Graph();
    EXPECT_EQ(graph->Title(), QString::fromUtf8("Badanie zależności s (t)"));
    EXPECT_EQ(graph->AxisTitle(Axis::kX), "t [s]");
    EXPECT_EQ(graph->AxisTitle(Axis::kY), "s [m]");
    EXPECT_EQ(graph->PointCount(), 3);
    EXPECT_EQ(window->GraphMenu()->title(), "&Wykres");
    EXPECT_FALSE(window->findChild<QAction*>("mnu_delreg")->isEnabled());
    EXPECT_EQ(window->findChild<QAction*>("mnu_toggle")->text(),
              QString::fromUtf8("&Zwiń pasek narzędzi"));
}

TEST_F(TfGraphTest, SwitchedOffPairsShowHollowInViewAndOutOfTheFit) {
    struct Case {
        PointShape shape;
        QCPScatterStyle::ScatterShape on;
        QCPScatterStyle::ScatterShape off;
    };
    const Case kCases[] = {
        {PointShape::kSquare, QCPScatterStyle::ssSquare, QCPScatterStyle::ssSquare},
        {PointShape::kCircle, QCPScatterStyle::ssDisc, QCPScatterStyle::ssCircle},
        {PointShape::kDiamond, QCPScatterStyle::ssDiamond, QCPScatterStyle::ssDiamond},
        {PointShape::kCross, QCPScatterStyle::ssCross, QCPScatterStyle::ssCircle},
        {PointShape::kLines, QCPScatterStyle::ssNone, QCPScatterStyle::ssCircle},
    };
    TXYData data = Pairs({1, 2, 3}, {2, 4, 6});
    data.off_x = {10};
    data.off_y = {50};
    for (const Case& c : kCases) {
        settings_.graph_point_shape = c.shape;
        settings_.graph_point_color = 0x0000FF;
        auto window = Open(data);
        TxyGraph* graph = window->Graph();
        EXPECT_EQ(graph->PointCount(), 3);
        EXPECT_EQ(graph->OffPointCount(), 1);
        EXPECT_GE(graph->AxisMax(Axis::kX), 10.0);
        EXPECT_GE(graph->AxisMax(Axis::kY), 50.0);
        EXPECT_EQ(window->LineFit().a, 2.0);
        // The plot's first series holds the switched-off pairs, the second the points.
        const QCPScatterStyle off = graph->Plot()->graph(0)->scatterStyle();
        const QCPScatterStyle on = graph->Plot()->graph(1)->scatterStyle();
        EXPECT_EQ(on.shape(), c.on);
        EXPECT_EQ(off.shape(), c.off);
        EXPECT_EQ(off.brush().style(), Qt::NoBrush);
        EXPECT_EQ(off.pen().color(), QColor(255, 0, 0));
        EXPECT_EQ(graph->Plot()->graph(0)->lineStyle(), QCPGraph::lsNone);
        EXPECT_EQ(graph->Plot()->graph(0)->dataCount(), 1);
    }
}

TEST_F(TfGraphTest, RangesFollowTheRangeSettings) {
    struct Case {
        bool show00, autosizing;
        std::vector<double> x, y;
        double x_min, x_max, y_min, y_max;
    };
    const Case cases[] = {
        {false, true, {1, 2}, {10, 20}, 0.95, 2.05, 9.5, 20.5},
        {true, true, {2, 5}, {-3, 4}, 0.0, 5.0, -3.35, 4.35},
        {false, false, {2, 5}, {1, 2}, 0.0, 1.0, 0.0, 1.0},
        {false, true, {3, 3}, {1, 2}, 2.8, 3.2, 0.95, 2.05},
    };
    for (const Case& c : cases) {
        settings_.graph_show00 = c.show00;
        settings_.graph_x_autosizing = c.autosizing;
        auto window = Open(Pairs(c.x, c.y));
        TxyGraph* graph = window->Graph();
        EXPECT_NEAR(graph->AxisMin(Axis::kX), c.x_min, 1e-12);
        EXPECT_NEAR(graph->AxisMax(Axis::kX), c.x_max, 1e-12);
        EXPECT_NEAR(graph->AxisMin(Axis::kY), c.y_min, 1e-12);
        EXPECT_NEAR(graph->AxisMax(Axis::kY), c.y_max, 1e-12);
    }
}

TEST_F(TfGraphTest, AnImpossibleFitIsRefusedWithNiestety) {
    auto window = Open(Pairs({2, 2, 2}, {1, 2, 3}));
    window->mnu_reg_linClick();
    window->mnu_reg_quadrClick();
    ASSERT_EQ(prompter_.boxes.size(), 2u);
    EXPECT_EQ(prompter_.boxes[0].title, "Niestety!");
    EXPECT_EQ(prompter_.boxes[0].text,
              QString::fromUtf8(
                  "Dopasowanie regresji liniowej do tego zestawu danych jest niemożliwe.\n"));
    EXPECT_EQ(prompter_.boxes[1].text,
              QString::fromUtf8(
                  "Dopasowanie regresji kwadratowej do tego zestawu danych jest niemożliwe.\n"));
    EXPECT_TRUE(prompter_.dialog_titles.empty());
}

TEST_F(TfGraphTest, TheReportsMiddleButtonDrawsTheCurveAndDeleteRemovesIt) {
    auto window = Open(Pairs({1, 2, 3}, {2, 4, 6}));
    PressInReport("btn2");
    window->mnu_reg_linClick();
    EXPECT_EQ(report_caption_, QString::fromUtf8("Przybliżenie zależnością liniową"));
    EXPECT_EQ(report_text_, QString::fromStdString(window->LineFit().report));
    EXPECT_EQ(window->Graph()->Curve(), TxyGraph::CurveKind::kLine);
    EXPECT_TRUE(window->findChild<QAction*>("mnu_delreg")->isEnabled());
    EXPECT_TRUE(window->findChild<QAction*>("btn_delreg_action")->isVisible());
    PressInReport("btn2");
    window->mnu_reg_quadrClick();
    EXPECT_EQ(report_caption_, QString::fromUtf8("Przybliżenie zależnością kwadratową"));
    EXPECT_EQ(window->Graph()->Curve(), TxyGraph::CurveKind::kParabola);
    window->mnu_delregClick();
    EXPECT_EQ(window->Graph()->Curve(), TxyGraph::CurveKind::kNone);
    EXPECT_FALSE(window->findChild<QAction*>("mnu_delreg")->isEnabled());
    EXPECT_FALSE(window->findChild<QAction*>("btn_delreg_action")->isVisible());
    // OK shows the report and draws nothing.
    PressInReport("btn1");
    window->mnu_reg_linClick();
    EXPECT_EQ(window->Graph()->Curve(), TxyGraph::CurveKind::kNone);
}

TEST_F(TfGraphTest, TheDrawnLineCrossesThePlotWhereTheFitSays) {
    settings_.graph_reg_color = 0x0000FF;  // red
    auto window = Open(Pairs({0, 1, 2, 3}, {0, 1, 2, 3}));
    PressInReport("btn2");
    window->mnu_reg_linClick();
    QCustomPlot* plot = window->Graph()->Plot();
    plot->replot();
    const QImage image = plot->toPixmap().toImage();
    const int px = qRound(plot->xAxis->coordToPixel(1.5));
    const int py = qRound(plot->yAxis->coordToPixel(1.5));
    bool red = false;
    for (int dy = -1; dy <= 1; ++dy)
        red |= image.pixel(px, py + dy) == qRgb(255, 0, 0);
    EXPECT_TRUE(red);
}

// mirax-cli draws its graph without a window; the picture must still be the window's plot,
// pixel for pixel, with settings that touch every part of it.
TEST_F(TfGraphTest, TheWindowlessGraphPictureIsTheWindowsPlot) {
    settings_.graph_reversed_y = true;
    settings_.graph_point_shape = PointShape::kCircle;
    settings_.graph_grid_style = LineStyle::kDotted;
    settings_.graph_background_color = 0xE0FFFF;
    settings_.graph_reg_color = 0xFF0000;
    settings_.graph_x_autosizing = false;
    settings_.graph_x_min = -1.0;
    settings_.graph_x_max = 5.0;
    const TXYData data = Pairs({0, 1, 2, 3, 4}, {1, 0.5, 2, 4.5, 9});
    auto window = Open(data);
    const TParabolaFit& fit = window->ParabolaFit();
    window->Graph()->SetCurve(TxyGraph::CurveKind::kParabola, fit.a, fit.b, fit.c);
    const QSize size(500, 350);
    const QImage shown = RenderBitmap(
        size, [&](QPaintDevice& device, QSize s) { window->Graph()->Render(device, s); });
    QTemporaryDir dir;
    const std::string path = dir.filePath("g.png").toStdString();
    std::string error;
    ASSERT_TRUE(WriteGraphPicture(data, settings_, PictureCurve::kParabola, size.width(),
                                  size.height(), path, error))
        << error;
    const QImage written(QString::fromStdString(path));
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), shown);
}

TEST_F(TfGraphTest, MousePositionReportsTheNearestPointOrOutside) {
    auto window = Open(Pairs({1, 2, 3}, {10, 20, 30}));
    Tf_mousepos& pos = Tf_mousepos::Instance();
    window->findChild<QAction*>("mnu_mousepos")->trigger();
    EXPECT_TRUE(pos.isVisible());
    QCustomPlot* plot = window->Graph()->Plot();
    const QPoint near_second(qRound(plot->xAxis->coordToPixel(2.1)),
                             qRound(plot->yAxis->coordToPixel(21.0)));
    window->xygMouseMove(near_second);
    EXPECT_EQ(pos.Nearest(), "( 2.00 ; 20.0 )");
    EXPECT_EQ(pos.Number(), "2");
    EXPECT_TRUE(pos.Current().startsWith("( 2.1"));
    EXPECT_EQ(pos.width(), 10 + 262);
    window->xygMouseMove(QPoint(2, 2));
    EXPECT_EQ(pos.Nearest(), "Poza obszarem");
    EXPECT_EQ(pos.Number(), "Brak danych");
    window->findChild<QAction*>("mnu_mousepos")->trigger();
    EXPECT_FALSE(pos.isVisible());
}

TEST_F(TfGraphTest, SavingAppendsTheFiltersExtensionUnlessAnOfferedOneIsThere) {
    QTemporaryDir dir;
    auto window = Open(Pairs({1, 2, 3}, {2, 4, 7}));
    prompter_.save_answers.push_back(
        {dir.filePath("wykres.WMF"), "Pliki grafiki wektorowej (*.wmf)"});
    prompter_.save_answers.push_back({dir.filePath("wykres"), "Pliki grafiki wektorowej (*.wmf)"});
    prompter_.save_answers.push_back({dir.filePath("obraz"), "Pliki grafiki rastrowej (*.bmp)"});
    // The typed extension decides when the dialog offers it, whichever filter is chosen.
    prompter_.save_answers.push_back(
        {dir.filePath("zdjecie.png"), "Pliki grafiki wektorowej (*.wmf)"});
    for (int i = 0; i < 4; ++i)
        window->Save();
    EXPECT_EQ(prompter_.last_save_proposed,
              QString::fromUtf8("Dane 1.Wykres 1 - Zależność s (t).wmf"));
    EXPECT_FALSE(QImage(dir.filePath("zdjecie.png"), "PNG").isNull());
    EXPECT_FALSE(QFile::exists(dir.filePath("zdjecie.png.wmf")));
    EXPECT_TRUE(prompter_.last_save_filter.startsWith(
        "Pliki grafiki wektorowej (*.wmf);;Pliki grafiki rastrowej (*.bmp)"));
    EXPECT_TRUE(QFile::exists(dir.filePath("wykres.WMF")));
    EXPECT_TRUE(QFile::exists(dir.filePath("wykres.wmf")));
    EXPECT_FALSE(QImage(dir.filePath("obraz.bmp")).isNull());
    const QByteArray content = testing::WmfAsSvg(dir.filePath("wykres.wmf"), dir.filePath("w.svg"));
    EXPECT_TRUE(content.contains("<text"));
    EXPECT_TRUE(content.contains("<rect") || content.contains("<polygon"));
}

TEST_F(TfGraphTest, ShortToolbarSettingStartsCollapsedAndTheToggleExpandsIt) {
    settings_.tb_short = true;
    auto window = Open(Pairs({1, 2, 3}, {2, 4, 7}));
    auto* lin = window->findChild<QToolButton*>("btn_reg_lin");
    auto* toggle = window->findChild<QAction*>("mnu_toggle");
    EXPECT_EQ(lin->width(), 30);
    EXPECT_EQ(toggle->text(), QString::fromUtf8("Rozwiń pasek narzędzi"));
    window->mnu_toggleClick();
    EXPECT_EQ(lin->width(), 130);
    EXPECT_EQ(lin->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(toggle->text(), QString::fromUtf8("Zwiń pasek narzędzi"));
}

TEST_F(TfGraphTest, PrintsAfterThePrintDialog) {
    QTemporaryDir dir;
    settings_.graph_background_color = 0xE0FFFF;
    auto window = Open(Pairs({1, 2, 3}, {2, 4, 7}));
    prompter_.on_dialogs.push_back([&](QDialog* d) {
        // The dialog's own accept() would copy its fields over the printer; answer directly.
        QPrinter* printer = static_cast<QPrintDialog*>(d)->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(dir.filePath("graph.pdf"));
        d->setResult(QDialog::Accepted);
    });
    window->Print();
    EXPECT_GT(QFile(dir.filePath("graph.pdf")).size(), 500);
    // The page is printed without the background; the screen keeps it.
    EXPECT_EQ(window->Graph()->Plot()->axisRect()->backgroundBrush().color(),
              QColor(0xFF, 0xFF, 0xE0));
    window->Print();  // cancelled: nothing more
    EXPECT_EQ(prompter_.dialog_titles.size(), 2u);
}

// A maximised window's plot printed at the default 39 % of the page once had 2.4 pt labels.
TEST_F(TfGraphTest, PrintedTextIsAtLeastEightPointsAtAnyScale) {
    for (int scale : {39, 10, 100}) {
        SCOPED_TRACE(scale);
        QTemporaryDir dir;
        settings_.graph_print_scale_pct = scale;
        auto window = Open(
            Pairs({1000, 2000, 3000, 4000, 5000, 6000, 7000}, {0.5, 1.25, 2.0, 3.5, 4, 5, 6.5}));
        window->resize(1400, 900);
        QApplication::processEvents();
        const QString path = dir.filePath("graph.pdf");
        prompter_.on_dialogs.push_back([&](QDialog* d) {
            QPrinter* printer = static_cast<QPrintDialog*>(d)->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            d->setResult(QDialog::Accepted);
        });
        window->Print();
        const auto words = testing::ReadPdfWords(path);
        if (!words)
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        ASSERT_GE(words->size(), 6u);
        int ticks = 0;
        std::vector<testing::PdfWord> level;
        for (const testing::PdfWord& word : *words) {
            // The y axis title "s [m]" stands on its side: its box is as high as it is long.
            if (word.text == "s" || word.text == "[m]")
                continue;
            ticks += word.text.front().isDigit() ? 1 : 0;
            EXPECT_GE(word.Height(), testing::kMinPrintedWordHeight) << word.text.toStdString();
            level.push_back(word);
        }
        EXPECT_GE(ticks, 4);
        // Tick labels too close for their size are thinned: no two words touch.
        for (std::size_t i = 0; i < level.size(); ++i) {
            for (std::size_t j = i + 1; j < level.size(); ++j) {
                const testing::PdfWord& a = level[i];
                const testing::PdfWord& b = level[j];
                const bool apart = a.x_max <= b.x_min || b.x_max <= a.x_min || a.y_max <= b.y_min ||
                                   b.y_max <= a.y_min;
                EXPECT_TRUE(apart) << a.text.toStdString() << " touches " << b.text.toStdString();
            }
        }
    }
}

TEST_F(TfGraphTest, SettingsFromKonfiguracjaReachOnlyThisWindow) {
    auto first = Open(Pairs({1, 2, 3}, {2, 4, 7}));
    auto second = Open(Pairs({1, 2, 3}, {2, 4, 7}));
    int page = -1;
    prompter_.on_dialogs.push_back([&](QDialog* d) {
        page = d->findChild<QTabWidget*>("pc")->currentIndex();
        d->findChild<QCheckBox*>("cb_graph_reversed_x")->setChecked(true);
        d->findChild<QPushButton*>("btn_ok")->click();
    });
    first->btn_configClick();
    EXPECT_EQ(page, 2);
    EXPECT_TRUE(first->Settings().graph_reversed_x);
    EXPECT_TRUE(first->Graph()->Plot()->xAxis->rangeReversed());
    EXPECT_FALSE(second->Graph()->Plot()->xAxis->rangeReversed());
}

// A pendulum: T² against l, T² = (4π²/g)·l with g = 9.79 and a little scatter, each T² known to
// 0.02 s².
TXYData Pendulum() {
    TXYData data = Pairs({0.2, 0.4, 0.6, 0.8, 1.0}, {0.81, 1.62, 2.40, 3.24, 4.02});
    data.x_name = "l";
    data.y_name = "T^2";
    data.y_unit = "s^2";
    data.y_uncertainty = {0.02, 0.02, 0.02, 0.02, 0.02};
    return data;
}

TEST_F(TfGraphTest, TheOriginFitHasItsReportCurveAndRefusal) {
    auto window = Open(Pairs({1, 2, 3}, {2.1, 3.9, 6.0}));
    PressInReport("btn2");
    window->findChild<QAction*>("mnu_reg_origin")->trigger();
    EXPECT_EQ(report_caption_, QString::fromUtf8("Przybliżenie prostą przez początek układu"));
    ASSERT_TRUE(window->OriginFit().ok);
    EXPECT_EQ(report_text_, QString::fromStdString(window->OriginFit().report));
    // Σxy / Σx² for the line through the origin.
    EXPECT_NEAR(window->OriginFit().a, (2.1 + 7.8 + 18.0) / 14.0, 1e-14);
    EXPECT_EQ(window->DrawnFit(), Tf_graph::FitKind::kOrigin);
    EXPECT_EQ(window->Graph()->Curve(), TxyGraph::CurveKind::kLine);
    EXPECT_TRUE(window->findChild<QAction*>("mnu_delreg")->isEnabled());
    EXPECT_EQ(window->findChild<QAction*>("mnu_reg_origin")->shortcut(), QKeySequence("Ctrl+0"));
    EXPECT_NE(window->findChild<QToolButton*>("btn_reg_origin"), nullptr);
    // An edit of the sheet keeps the origin line drawn, now through the new data.
    window->SetData(Pairs({1, 2}, {3, 6}));
    EXPECT_EQ(window->DrawnFit(), Tf_graph::FitKind::kOrigin);
    EXPECT_NEAR(window->OriginFit().a, 3.0, 1e-14);

    auto zero = Open(Pairs({0, 0}, {1, 2}));
    zero->mnu_reg_originClick();
    ASSERT_EQ(prompter_.boxes.size(), 1u);
    EXPECT_EQ(prompter_.boxes[0].title, "Niestety!");
    EXPECT_EQ(prompter_.boxes[0].text,
              QString::fromUtf8("Dopasowanie prostej przez początek układu do tego zestawu "
                                "danych jest niemożliwe.\n"));
}

TEST_F(TfGraphTest, PairsWithUncertaintiesGiveWeightedReportsWithChiSquare) {
    TXYData data = Pendulum();
    const std::pair<const char*, void (Tf_graph::*)()> kFits[] = {
        {"linear", &Tf_graph::mnu_reg_linClick},
        {"parabola", &Tf_graph::mnu_reg_quadrClick},
        {"origin", &Tf_graph::mnu_reg_originClick},
    };
    for (bool weighted : {true, false}) {
        if (!weighted)
            data.y_uncertainty.clear();
        auto window = Open(data);
        for (const auto& [name, command] : kFits) {
            SCOPED_TRACE(std::string(name) + (weighted ? " weighted" : " unweighted"));
            PressInReport("btn1");
            (window.get()->*command)();
            EXPECT_EQ(report_text_.contains(QString::fromUtf8("χ² = ")), weighted);
            EXPECT_EQ(report_text_.contains(QString::fromUtf8("χ²/ndf = ")), weighted);
            EXPECT_EQ(report_text_.contains("Liczba stopni swobody: "), weighted);
        }
    }
}

TEST_F(TfGraphTest, WynikComputesFromTheChosenFitAndAddsItToTheReport) {
    auto window = Open(Pendulum());
    PressInReport("btn2");
    window->mnu_reg_originClick();
    const TFitParameters& fit = window->OriginFit().parameters;
    // g = 4π²/a, u(g) = 4π²/a² · u(a): the evaluator's propagation in closed form.
    const double a = fit.value[0];
    const double g = 4 * M_PI * M_PI / a;
    const double ug = g / a * std::sqrt(fit.covariance[0][0]);
    ASSERT_NEAR(g, 9.79, 0.1);
    QString shown, error, copied;
    prompter_.on_dialogs.push_back([&](QDialog* d) {
        auto* dialog = static_cast<Tf_result*>(d);
        // The drawn fit is offered first.
        EXPECT_EQ(dialog->Fit(), Tf_graph::FitKind::kOrigin);
        d->findChild<QLineEdit*>("ed_formula")->setText("g = 4*pi^2/q");
        d->findChild<QPushButton*>("btn_add")->click();
        error = d->findChild<QLabel*>("lab_result")->text();
        d->findChild<QLineEdit*>("ed_formula")->setText("g = 4*pi^2/a");
        d->findChild<QLineEdit*>("ed_unit")->setText("m/s^2");
        d->findChild<QPushButton*>("btn_copy")->click();
        copied = QApplication::clipboard()->text();
        d->findChild<QPushButton*>("btn_add")->click();
        shown = d->findChild<QLabel*>("lab_result")->text();
        d->findChild<QPushButton*>("btn_close")->click();
    });
    window->findChild<QAction*>("mnu_result")->trigger();
    EXPECT_TRUE(error.startsWith(QString::fromUtf8("Nieznany symbol „q”"))) << error.toStdString();
    EXPECT_EQ(copied, shown);
    // Rounded the lab way: two significant digits of the uncertainty.
    const int digits = static_cast<int>(-std::floor(std::log10(ug))) + 1;
    const QString expected =
        QString("g = ( %1 +/- %2 ) m/s^2").arg(g, 0, 'f', digits).arg(ug, 0, 'f', digits);
    EXPECT_EQ(shown, expected);
    // Only the correct result joined the origin fit's report, the line's has none.
    ASSERT_EQ(window->Results().size(), 1u);
    PressInReport("btn1");
    window->mnu_reg_originClick();
    EXPECT_TRUE(report_text_.endsWith("\nWyniki:\n" + expected + "\n"))
        << report_text_.toStdString();
    PressInReport("btn1");
    window->mnu_reg_linClick();
    EXPECT_FALSE(report_text_.contains("Wyniki:"));
}

// A residual is as uncertain as its y: the residual plot keeps the error bars of the data.
TEST_F(TfGraphTest, TheResidualPlotOfPairsWithUncertaintiesHasTheirErrorBars) {
    auto window = Open(Pendulum());
    ASSERT_TRUE(window->Graph()->HasErrorBars());
    PressInReport("btn2");
    window->mnu_reg_originClick();
    window->findChild<QAction*>("mnu_residuals")->trigger();
    ASSERT_TRUE(window->ShowsResiduals());
    EXPECT_TRUE(window->Graph()->HasErrorBars());
}

TEST_F(TfGraphTest, TheResidualPlotShowsTheDrawnFitsResidualsAboutZero) {
    TXYData data = Pairs({1, 2, 3, 4}, {2, 4.5, 5.5, 8});
    data.off_x = {5};
    data.off_y = {20};
    auto window = Open(data);
    QAction* residuals = window->findChild<QAction*>("mnu_residuals");
    // Without a drawn fit there are no residuals to show.
    residuals->trigger();
    EXPECT_FALSE(window->ShowsResiduals());
    EXPECT_FALSE(residuals->isChecked());
    ASSERT_EQ(prompter_.boxes.size(), 1u);
    EXPECT_EQ(prompter_.boxes[0].title, "Uwaga!");

    PressInReport("btn2");
    window->mnu_reg_originClick();
    residuals->trigger();
    ASSERT_TRUE(window->ShowsResiduals());
    TxyGraph* graph = window->Graph();
    EXPECT_EQ(graph->Title(), QString::fromUtf8("Reszty dopasowania s − f(t)"));
    EXPECT_EQ(graph->AxisTitle(Axis::kY), QString::fromUtf8("s − f(t) [m]"));
    EXPECT_EQ(graph->PointCount(), 4);
    EXPECT_EQ(graph->OffPointCount(), 1);
    // The zero line is drawn, the points are the residuals of y = a x.
    EXPECT_EQ(graph->Curve(), TxyGraph::CurveKind::kLine);
    const double a = window->OriginFit().a;
    QCPGraph* points = graph->Plot()->graph(1);
    ASSERT_EQ(points->dataCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(points->data()->at(i)->value, data.y[i] - a * data.x[i], 1e-12);
    // A sheet edit gives the new fit's residuals; another fit shows its own.
    data.y[3] = 9;
    window->SetData(data);
    EXPECT_NEAR(graph->Plot()->graph(1)->data()->at(3)->value, 9 - window->OriginFit().a * 4,
                1e-12);
    PressInReport("btn2");
    window->mnu_reg_linClick();
    EXPECT_TRUE(window->ShowsResiduals());
    EXPECT_NEAR(graph->Plot()->graph(1)->data()->at(3)->value,
                9 - window->LineFit().a * 4 - window->LineFit().b, 1e-12);
    // Removing the curve goes back to the data.
    window->mnu_delregClick();
    EXPECT_FALSE(window->ShowsResiduals());
    EXPECT_FALSE(residuals->isChecked());
    EXPECT_EQ(graph->Title(), QString::fromUtf8("Badanie zależności s (t)"));
    EXPECT_EQ(graph->Plot()->graph(1)->data()->at(3)->value, 9.0);
}

TEST_F(TfGraphTest, TheEquationWithRoundedParametersIsWrittenOnThePlotAndItsPictures) {
    TXYData data = Pendulum();
    data.x_unit = "m";
    auto window = Open(data);
    QAction* equation = window->findChild<QAction*>("mnu_equation");
    equation->trigger();
    EXPECT_EQ(window->EquationText(), "");  // no fit drawn yet
    PressInReport("btn2");
    window->mnu_reg_originClick();
    const TFitParameters& fit = window->OriginFit().parameters;
    const RoundedTexts a =
        RoundedWithUncertaintyTexts(fit.value[0], std::sqrt(fit.covariance[0][0]));
    EXPECT_EQ(window->EquationText(), QString::fromStdString("T^2 = a·l\na = ( " + a.value +
                                                             " +/- " + a.uncertainty + " ) s^2/m"));
    PressInReport("btn2");
    window->mnu_reg_quadrClick();
    const QStringList lines = window->EquationText().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QString::fromUtf8("T^2 = a·l² + b·l + c"));
    EXPECT_TRUE(lines[1].endsWith(" ) s^2/m^2")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(" ) s^2/m"));
    EXPECT_TRUE(lines[3].endsWith(" ) s^2"));
    // On a picture, read back by poppler.
    QTemporaryDir dir;
    const QString path = dir.filePath("wykres.pdf");
    ASSERT_TRUE(window->Graph()->SavePicture(path));
    const auto words = testing::ReadPdfWords(path);
    if (words) {
        int found = 0;
        for (const testing::PdfWord& word : *words)
            found += word.text == "c" || word.text == "+/-" ? 1 : 0;
        EXPECT_GE(found, 4);
    }
    // Off again, or no curve: nothing written.
    window->mnu_delregClick();
    EXPECT_EQ(window->EquationText(), "");
    PressInReport("btn2");
    window->mnu_reg_linClick();
    EXPECT_FALSE(window->EquationText().isEmpty());
    equation->trigger();
    EXPECT_EQ(window->EquationText(), "");
}

}  // namespace
}  // namespace mirax::ui
