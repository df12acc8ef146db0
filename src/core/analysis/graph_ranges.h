// Axis ranges of the graph window and of the settings preview graph.
#pragma once

#include <vector>

#include "core/settings/config.h"

namespace mirax {

// Extremes of the plotted points; an empty series counts as the single point (0, 0).
struct TDataExtent {
    double x_min = 0.0;
    double x_max = 0.0;
    double y_min = 0.0;
    double y_max = 0.0;
};

TDataExtent ExtentOf(const std::vector<double>& x, const std::vector<double>& y);

// Widens `e` to the ends of the points' error bars, x ± ux and y ± uy (either vector empty for
// none, NaN for a point without its bar), so that no bar is cut by the plot's frame.
void ExtendToErrorBars(TDataExtent& e, const std::vector<double>& x, const std::vector<double>& y,
                       const std::vector<double>& ux, const std::vector<double>& uy);

struct TAxisRange {
    double min = 0.0;
    double max = 0.0;
    bool autosizing = false;  // whether the plot may still size this axis itself
};

struct TGraphRanges {
    TAxisRange x;
    TAxisRange y;
};

// The graph window: graph_show00 (0 joined to a one-signed range, else 5 % margins), fixed
// limits when graph_x_autosizing is off, else the data with 5 % margins; then a range whose
// maximum is not above its minimum becomes max -/+ |step| (1 when the step setting is 0).
// Automatic sizing is off on both axes.
TGraphRanges GraphWindowRanges(const TConfig& settings, const TDataExtent& extent);

// The preview: the fixed limits, except with graph_show00 an all-positive axis runs from 0 to
// its data maximum and an all-negative one from its data minimum to 0; automatic sizing as
// graph_x_autosizing and graph_y_autosizing; no degenerate-range rule.
TGraphRanges PreviewGraphRanges(const TConfig& settings, const TDataExtent& extent);

}  // namespace mirax
