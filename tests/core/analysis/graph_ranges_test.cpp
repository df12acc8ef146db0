#include "core/analysis/graph_ranges.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace mirax {
namespace {

TDataExtent Extent(double x_min, double x_max, double y_min, double y_max) {
    return {x_min, x_max, y_min, y_max};
}

TEST(GraphWindowRangesTest, AxisRangeRules) {
    struct Case {
        const char* what;
        bool show00;
        bool autosizing;
        TDataExtent extent;
        double x_min, x_max, y_min, y_max;
    };
    const Case cases[] = {
        {"show00 joins 0 to positive data", true, true, Extent(2, 5, 10, 20), 0, 5, 0, 20},
        {"show00 across 0 adds 5 %", true, true, Extent(-3, 4, -20, -10), -3.35, 4.35, -20, 0},
        {"natural range with 5 %", false, true, Extent(2, 5, 10, 20), 1.85, 5.15, 9.5, 20.5},
        {"fixed limits", false, false, Extent(2, 5, 10, 20), -1, 7, -2, 3},
        {"show00 wins over fixed limits", true, false, Extent(2, 5, 10, 20), 0, 5, 0, 20},
    };
    for (const Case& c : cases) {
        TConfig settings;
        settings.graph_show00 = c.show00;
        settings.graph_x_autosizing = c.autosizing;
        settings.graph_y_autosizing = true;  // never consulted here
        settings.graph_x_min = -1;
        settings.graph_x_max = 7;
        settings.graph_y_min = -2;
        settings.graph_y_max = 3;
        const TGraphRanges r = GraphWindowRanges(settings, c.extent);
        EXPECT_DOUBLE_EQ(r.x.min, c.x_min) << c.what;
        EXPECT_DOUBLE_EQ(r.x.max, c.x_max) << c.what;
        EXPECT_DOUBLE_EQ(r.y.min, c.y_min) << c.what;
        EXPECT_DOUBLE_EQ(r.y.max, c.y_max) << c.what;
        EXPECT_FALSE(r.x.autosizing) << c.what;
        EXPECT_FALSE(r.y.autosizing) << c.what;
    }
}

TEST(GraphWindowRangesTest, DegenerateRangeSpreadsByTheStep) {
    struct Case {
        double step;
        double min, max;
    };
    constexpr Case kCases[] = {{0, 2, 4}, {0.2, 2.8, 3.2}, {-0.5, 2.5, 3.5}};
    for (const Case& c : kCases) {
        TConfig settings;
        settings.graph_x_step_size = c.step;
        settings.graph_y_step_size = c.step;
        const TGraphRanges r = GraphWindowRanges(settings, Extent(3, 3, 3, 3));
        EXPECT_DOUBLE_EQ(r.x.min, c.min) << c.step;
        EXPECT_DOUBLE_EQ(r.x.max, c.max) << c.step;
        EXPECT_DOUBLE_EQ(r.y.min, c.min) << c.step;
    }
    TConfig fixed;
    fixed.graph_x_autosizing = false;
    fixed.graph_x_min = 5;
    fixed.graph_x_max = 1;  // maximum not above minimum: spread around the maximum
    fixed.graph_x_step_size = 0;
    const TGraphRanges r = GraphWindowRanges(fixed, Extent(0, 1, 0, 1));
    EXPECT_EQ(r.x.min, 0);
    EXPECT_EQ(r.x.max, 2);
}

TEST(GraphWindowRangesTest, InfiniteDataGiveADrawableRange) {
    const double inf = std::numeric_limits<double>::infinity();
    const TGraphRanges r = GraphWindowRanges(TConfig{}, Extent(1, inf, 0, 1));
    EXPECT_EQ(r.x.min, -1);
    EXPECT_EQ(r.x.max, 1);
}

TEST(PreviewGraphRangesTest, FixedLimitsExceptOneSignedDataWithShow00) {
    TConfig settings;
    settings.graph_x_min = -1;
    settings.graph_x_max = 7;
    settings.graph_y_min = 3;
    settings.graph_y_max = 3;  // no degenerate-range rule in the preview
    settings.graph_x_autosizing = false;
    settings.graph_y_autosizing = true;
    TGraphRanges r = PreviewGraphRanges(settings, Extent(2, 5, -4, 6));
    EXPECT_EQ(r.x.min, -1);
    EXPECT_EQ(r.x.max, 7);
    EXPECT_EQ(r.y.min, 3);
    EXPECT_EQ(r.y.max, 3);
    EXPECT_FALSE(r.x.autosizing);
    EXPECT_TRUE(r.y.autosizing);

    settings.graph_show00 = true;
    r = PreviewGraphRanges(settings, Extent(2, 5, -4, -1));
    EXPECT_EQ(r.x.min, 0);
    EXPECT_EQ(r.x.max, 5);
    EXPECT_EQ(r.y.min, -4);
    EXPECT_EQ(r.y.max, 0);
    r = PreviewGraphRanges(settings, Extent(-2, 5, 0, 6));  // across or touching 0: fixed
    EXPECT_EQ(r.x.min, -1);
    EXPECT_EQ(r.y.max, 3);
}

TEST(ExtentOfTest, ExtremesOfThePairsSkippingNotANumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TDataExtent e = ExtentOf({3, nan, -2, 8}, {1, 4, nan, -5});
    EXPECT_EQ(e.x_min, -2);
    EXPECT_EQ(e.x_max, 8);
    EXPECT_EQ(e.y_min, -5);
    EXPECT_EQ(e.y_max, 4);
    const TDataExtent empty = ExtentOf({}, {});
    EXPECT_EQ(empty.x_min, 0);
    EXPECT_EQ(empty.y_max, 0);
}

TEST(ExtentOfTest, ErrorBarsWidenTheExtentWherePointsHaveThem) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> x = {0, 1, 2};
    const std::vector<double> y = {5, 1, 3};
    TDataExtent e = ExtentOf(x, y);
    ExtendToErrorBars(e, x, y, {}, {nan, 2.5, 0.5});
    EXPECT_EQ(e.x_min, 0);  // no x bars
    EXPECT_EQ(e.x_max, 2);
    EXPECT_EQ(e.y_min, -1.5);
    EXPECT_EQ(e.y_max, 5);  // the highest point has no bar; 3 + 0.5 stays below it
    ExtendToErrorBars(e, x, y, {0.25, 0.25, 0.25}, {});
    EXPECT_EQ(e.x_min, -0.25);
    EXPECT_EQ(e.x_max, 2.25);
}

}  // namespace
}  // namespace mirax
