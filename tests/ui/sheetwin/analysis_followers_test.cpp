// Graph and histogram windows follow their sheet: edits, switched rows, cleared columns, an
// open report, all brought up to date once the command that changed the sheet returns.
#include "ui/sheetwin/analysis_followers.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include "draw/xy_graph.h"
#include "support/grid_typing.h"
#include "support/shell_test_prompter.h"
#include "ui/analysis/tf_graph.h"
#include "ui/analysis/tf_hist.h"
#include "ui/analysis/tf_report.h"
#include "ui/dialogs/tf_ccx.h"
#include "ui/dialogs/tf_ccxy.h"
#include "ui/sheetwin/sheet_grid_view.h"
#include "ui/sheetwin/tf_grid.h"

namespace mirax::ui {
namespace {

using testing::ShellTestPrompter;

class AnalysisFollowersTest : public ::testing::Test {
  protected:
    AnalysisFollowersTest() {
        settings_.rowcount = 30;
        window_ = std::make_unique<Tf_grid>(nullptr, settings_);
        Fill(1, {"1", "2", "3", "4", "5"});
        Fill(2, {"2.1", "3.9", "6.2", "40", "9.8"});
        TypeHeader(1, kHeaderName, "t");
        TypeHeader(2, kHeaderName, "s");
        QApplication::processEvents();
    }

    void Type(int c, int r, const QString& text) { testing::TypeCell(*window_, c, r, text); }
    void TypeHeader(int c, int row, const QString& text) {
        testing::TypeHeaderCell(*window_, c, row, text);
    }
    void Fill(int c, std::initializer_list<const char*> texts) {
        int r = 0;
        for (const char* text : texts)
            Type(c, r++, text);
    }
    Tf_graph* OpenGraph() {
        prompter_.on_dialog.push_back([](QDialog* dialog) {
            auto* xy = qobject_cast<Tf_ccxy*>(dialog);
            xy->cbx_x->setCurrentIndex(0);
            xy->cbx_y->setCurrentIndex(1);
            xy->btn_ok->click();
        });
        window_->mnu_graphClick();
        QList<Tf_graph*> graphs = window_->findChildren<Tf_graph*>();
        return graphs.isEmpty() ? nullptr : graphs.back();
    }
    Tf_hist* OpenHistogram(int c) {
        window_->HistogramOfColumn(c);
        QList<Tf_hist*> histograms = window_->findChildren<Tf_hist*>();
        return histograms.isEmpty() ? nullptr : histograms.back();
    }
    // The report of Ctrl+L, its button pressed after `meanwhile` ran with the report up.
    QString LineReport(Tf_graph* graph, const char* button = "btn1",
                       std::function<void()> meanwhile = {}) {
        QString shown;
        prompter_.on_dialog.push_back([&](QDialog* dialog) {
            auto* report = static_cast<Tf_report*>(dialog);
            if (meanwhile) {
                meanwhile();
                QApplication::processEvents();
            }
            shown = report->Text();
            report->findChild<QPushButton*>(button)->click();
        });
        graph->mnu_reg_linClick();
        return shown;
    }

    ShellTestPrompter prompter_;
    TConfig settings_;
    std::unique_ptr<Tf_grid> window_;
};

TEST_F(AnalysisFollowersTest, GraphFollowsASwitchedOffRowWithHollowPointAndCount) {
    Tf_graph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->Graph()->PointCount(), 5);
    EXPECT_EQ(graph->Graph()->OffPointCount(), 0);
    const double outlier_slope = graph->LineFit().a;
    // The student switches off the outlier and asks the open graph for the line.
    window_->SwitchRowOff(3);
    QApplication::processEvents();
    EXPECT_EQ(graph->Graph()->PointCount(), 4);
    EXPECT_EQ(graph->Graph()->OffPointCount(), 1);
    EXPECT_NE(graph->LineFit().a, outlier_slope);
    EXPECT_NEAR(graph->LineFit().a, 1.95, 0.1);
    EXPECT_TRUE(LineReport(graph).startsWith(QString::fromUtf8("Par pomiarów: 4 (1 wyłączona)\n")));
    // The switched-off point stays inside the plot.
    EXPECT_GE(graph->Graph()->AxisMax(TxyGraph::Axis::kY), 40.0);
    window_->SwitchRowOn(3);
    QApplication::processEvents();
    EXPECT_EQ(graph->Graph()->PointCount(), 5);
    EXPECT_EQ(graph->LineFit().a, outlier_slope);
}

TEST_F(AnalysisFollowersTest, DrawnCurveAndOpenReportFollowAnEdit) {
    Tf_graph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    LineReport(graph, "btn2");
    ASSERT_EQ(graph->Graph()->Curve(), TxyGraph::CurveKind::kLine);
    Type(2, 3, "8");
    QApplication::processEvents();
    EXPECT_EQ(graph->Graph()->Curve(), TxyGraph::CurveKind::kLine);
    EXPECT_NEAR(graph->LineFit().a, 1.93, 0.05);
    // An edit made while the report is up rewrites it, and its button draws the new line.
    const double before = graph->LineFit().a;
    const QString shown = LineReport(graph, "btn2", [this] { Type(2, 4, "20"); });
    EXPECT_NE(graph->LineFit().a, before);
    EXPECT_EQ(shown, QString::fromStdString(graph->LineFit().report));
}

TEST_F(AnalysisFollowersTest, GraphWhoseColumnsAreClearedSaysSo) {
    Tf_graph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->StatusText().isEmpty());
    window_->Sheet().ClearColumn(2);
    QApplication::processEvents();
    const QString cleared = QString::fromUtf8(
        "Kolumna \"s\" została wyczyszczona w arkuszu: to okno nie ma już danych.");
    EXPECT_EQ(graph->StatusText(), cleared);
    EXPECT_EQ(graph->Graph()->PointCount(), 0);
    prompter_.boxes.clear();
    graph->mnu_reg_linClick();
    ASSERT_EQ(prompter_.boxes.size(), 1u);
    EXPECT_EQ(prompter_.boxes[0].text, cleared);
    // Values that no longer start in the first row end the data there.
    Fill(2, {"", "2", "3"});
    QApplication::processEvents();
    EXPECT_TRUE(graph->StatusText().startsWith(
        QString::fromUtf8("Kolumna \"s\" ma pusty pierwszy wiersz")));
    // New values bring the graph back.
    Fill(2, {"1", "2", "3"});
    QApplication::processEvents();
    EXPECT_TRUE(graph->StatusText().isEmpty());
    EXPECT_EQ(graph->Graph()->PointCount(), 3);
    // Every row off: the points stay hollow and the window says there is nothing to fit.
    for (int r = 0; r < 3; ++r)
        window_->SwitchRowOff(r);
    QApplication::processEvents();
    EXPECT_EQ(graph->Graph()->PointCount(), 0);
    EXPECT_EQ(graph->Graph()->OffPointCount(), 3);
    EXPECT_TRUE(graph->StatusText().startsWith(QString::fromUtf8("Nie ma ani jednej pary")));
}

TEST_F(AnalysisFollowersTest, HistogramFollowsItsColumnAndSaysWhatItRefuses) {
    Tf_hist* histogram = OpenHistogram(1);
    ASSERT_NE(histogram, nullptr);
    EXPECT_EQ(histogram->Stats().Count(), 5);
    window_->SwitchRowOff(0);
    Type(1, 5, "6");
    QApplication::processEvents();
    EXPECT_EQ(histogram->Stats().Count(), 5);
    EXPECT_DOUBLE_EQ(histogram->Stats().Mean(), 4.0);
    // The report open while the sheet changes shows the new summary.
    QString shown;
    prompter_.on_dialog.push_back([&](QDialog* dialog) {
        Type(1, 6, "7");
        QApplication::processEvents();
        shown = static_cast<Tf_report*>(dialog)->Text();
        dialog->accept();
    });
    histogram->btn1Click();
    EXPECT_EQ(shown, QString::fromStdString(histogram->Stats().Report()));
    EXPECT_EQ(histogram->Stats().Count(), 6);
    // Equal values are refused in the window, which stays open and says why.
    window_->Sheet().ClearColumn(1);
    Fill(1, {"3", "3", "3"});
    QApplication::processEvents();
    EXPECT_TRUE(histogram->StatusText().startsWith(QString::fromUtf8("Rysowanie histogramu")));
    window_->Sheet().ClearColumn(1);
    QApplication::processEvents();
    EXPECT_EQ(histogram->StatusText(),
              QString::fromUtf8(
                  "Kolumna \"t\" została wyczyszczona w arkuszu: to okno nie ma już danych."));
    prompter_.boxes.clear();
    histogram->btn1Click();
    ASSERT_EQ(prompter_.boxes.size(), 1u);
    EXPECT_EQ(prompter_.boxes[0].text, histogram->StatusText());
}

TEST_F(AnalysisFollowersTest, AClosedWindowIsLeftAlone) {
    Tf_graph* graph = OpenGraph();
    ASSERT_NE(graph, nullptr);
    graph->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window_->findChildren<Tf_graph*>().isEmpty());
    window_->SwitchRowOff(1);
    Type(2, 0, "5");
    QApplication::processEvents();
    SUCCEED();
}

}  // namespace
}  // namespace mirax::ui
