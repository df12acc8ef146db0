// Axis ranges of the graph window and of the settings preview graph.
#include "core/analysis/graph_ranges.h"

#include <algorithm>
#include <cmath>

namespace mirax {

namespace {

double Margin(double a, double b) {
    return 0.05 * std::fabs(a - b);
}

TAxisRange WithMargins(double lo, double hi) {
    return {lo - Margin(lo, hi), hi + Margin(lo, hi)};
}

// 0 joins a range that lies on one side of it; a range across 0 gets the 5 % margins.
TAxisRange ShowZero(double lo, double hi) {
    if (lo > 0.0)
        return {0.0, hi};
    if (hi < 0.0)
        return {lo, 0.0};
    return WithMargins(lo, hi);
}

// A range whose maximum is not above its minimum is spread around the maximum by the step
// setting (1 for a zero step). Bounds that are not finite (a cell of 1e999) give -1 .. 1,
// which the plot can still draw.
void Widen(TAxisRange& range, double step) {
    if (!(range.max > range.min)) {
        const double v = range.max;
        const double half = step == 0.0 ? 1.0 : std::fabs(step);
        range.min = v - half;
        range.max = v + half;
    }
    if (!std::isfinite(range.min) || !std::isfinite(range.max) || !(range.max > range.min)) {
        range.min = -1.0;
        range.max = 1.0;
    }
}

// The preview keeps its fixed limits unless the data lie wholly on one side of 0.
void PreviewZero(double lo, double hi, TAxisRange& range) {
    if (lo > 0.0) {
        range.min = 0.0;
        range.max = hi;
    } else if (hi < 0.0) {
        range.min = lo;
        range.max = 0.0;
    }
}

void Extend(double value, double& lo, double& hi, bool& any) {
    if (std::isnan(value))
        return;
    if (!any) {
        lo = hi = value;
        any = true;
        return;
    }
    lo = std::min(lo, value);
    hi = std::max(hi, value);
}

}  // namespace

TDataExtent ExtentOf(const std::vector<double>& x, const std::vector<double>& y) {
    TDataExtent e;
    const std::size_t n = std::min(x.size(), y.size());
    bool any_x = false;
    bool any_y = false;
    for (std::size_t i = 0; i < n; ++i) {
        Extend(x[i], e.x_min, e.x_max, any_x);
        Extend(y[i], e.y_min, e.y_max, any_y);
    }
    return e;
}

void ExtendToErrorBars(TDataExtent& e, const std::vector<double>& x, const std::vector<double>& y,
                       const std::vector<double>& ux, const std::vector<double>& uy) {
    const std::size_t n = std::min(x.size(), y.size());
    bool any = true;  // e already holds the points
    for (std::size_t i = 0; i < n; ++i) {
        if (i < ux.size() && std::isfinite(ux[i]) && std::isfinite(x[i])) {
            Extend(x[i] - ux[i], e.x_min, e.x_max, any);
            Extend(x[i] + ux[i], e.x_min, e.x_max, any);
        }
        if (i < uy.size() && std::isfinite(uy[i]) && std::isfinite(y[i])) {
            Extend(y[i] - uy[i], e.y_min, e.y_max, any);
            Extend(y[i] + uy[i], e.y_min, e.y_max, any);
        }
    }
}

TGraphRanges GraphWindowRanges(const TConfig& settings, const TDataExtent& e) {
    TGraphRanges r;
    if (settings.graph_show00) {
        r.x = ShowZero(e.x_min, e.x_max);
        r.y = ShowZero(e.y_min, e.y_max);
    } else if (!settings.graph_x_autosizing) {
        r.x = {settings.graph_x_min, settings.graph_x_max};
        r.y = {settings.graph_y_min, settings.graph_y_max};
    } else {
        r.x = WithMargins(e.x_min, e.x_max);
        r.y = WithMargins(e.y_min, e.y_max);
    }
    Widen(r.x, settings.graph_x_step_size);
    Widen(r.y, settings.graph_y_step_size);
    r.x.autosizing = false;
    r.y.autosizing = false;
    return r;
}

TGraphRanges PreviewGraphRanges(const TConfig& settings, const TDataExtent& e) {
    TGraphRanges r;
    r.x = {settings.graph_x_min, settings.graph_x_max, settings.graph_x_autosizing};
    r.y = {settings.graph_y_min, settings.graph_y_max, settings.graph_y_autosizing};
    if (settings.graph_show00) {
        PreviewZero(e.x_min, e.x_max, r.x);
        PreviewZero(e.y_min, e.y_max, r.y);
    }
    return r;
}

}  // namespace mirax
