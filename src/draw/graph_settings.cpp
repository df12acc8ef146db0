// Pairs and settings to plot properties, in the order the plot expects them.
#include "draw/graph_settings.h"

#include <QString>

namespace mirax::ui {

using Axis = TxyGraph::Axis;

bool PlotPairs(TxyGraph& graph, const TXYData& data) {
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    graph.SetTitle(text("Badanie zależności " + data.y_name + " (" + data.x_name + ")"));
    graph.Suspend();
    graph.ClearSeries();
    graph.SetCurve(TxyGraph::CurveKind::kNone);
    bool all = true;
    const int count = data.Count();
    for (int i = 0; i < count && all; ++i) {
        const long long before = graph.PointCount();
        graph.AddPoint(data.x[i], data.y[i]);
        all = graph.PointCount() > before;
    }
    if (all) {
        graph.SetOffPoints(data.off_x, data.off_y);
        graph.SetUncertainties(data.x_bars.empty() ? data.x_uncertainty : data.x_bars,
                               data.y_bars.empty() ? data.y_uncertainty : data.y_bars);
    }
    graph.SetAxisTitle(Axis::kX, text(data.x_name + " [" + data.x_unit + "]"));
    graph.SetAxisTitle(Axis::kY, text(data.y_name + " [" + data.y_unit + "]"));
    graph.Resume();
    return all;
}

void ApplyGraphSettings(TxyGraph& graph, const TConfig& settings) {
    // The ranges take in the error bars when they are shown.
    graph.SetErrorBarStyle(settings.graph_error_bars, settings.graph_error_caps,
                           settings.graph_error_color, settings.graph_error_width);
    ApplyRanges(graph, GraphWindowRanges(settings, graph.Extent()));
    ApplyPlotSettings(graph, settings);
}

void ApplyRanges(TxyGraph& graph, const TGraphRanges& ranges) {
    graph.SetAutoSizing(Axis::kX, ranges.x.autosizing);
    graph.SetAutoSizing(Axis::kY, ranges.y.autosizing);
    graph.SetAxisRange(Axis::kX, ranges.x.min, ranges.x.max);
    graph.SetAxisRange(Axis::kY, ranges.y.min, ranges.y.max);
}

void ApplyPlotSettings(TxyGraph& graph, const TConfig& s) {
    graph.SetMargins(s.graph_top_margin, s.graph_bottom_margin, s.graph_left_margin,
                     s.graph_right_margin);
    graph.SetPrintOffsets(s.graph_print_x_offset, s.graph_print_y_offset);
    graph.SetPrintScale(s.graph_print_scale_pct);
    graph.SetAxesColour(s.graph_axes_color);
    graph.SetBackgroundColour(s.graph_background_color);
    graph.SetCrossColour(s.graph_cross_color);
    graph.SetGridColour(s.graph_grid_color);
    graph.SetMarginColour(s.graph_margin_color);
    graph.SetCross(true, 5);
    graph.SetGridStyle(s.graph_grid_style);
    graph.SetSteps(s.graph_min_steps, s.graph_max_steps);
    graph.SetStepSize(Axis::kX, s.graph_x_step_size);
    graph.SetStepSize(Axis::kY, s.graph_y_step_size);
    graph.SetCurveStyle(s.graph_reg_style);
    graph.SetCurveColour(s.graph_reg_color);
    graph.SetPointColour(s.graph_point_color);
    graph.SetPointSize(s.graph_point_size);
    graph.SetPointShape(s.graph_point_shape);
    graph.SetTickLength(s.graph_tick_length);
    graph.SetPrintBackground(s.graph_print_bg);
    graph.SetShowTicks(s.graph_show_ticks);
    graph.SetErrorBarStyle(s.graph_error_bars, s.graph_error_caps, s.graph_error_color,
                           s.graph_error_width);
    graph.SetGridlines(Axis::kX, s.graph_gridlines_x);
    graph.SetReversed(Axis::kX, s.graph_reversed_x);
    graph.SetGridlines(Axis::kY, s.graph_gridlines_y);
    graph.SetReversed(Axis::kY, s.graph_reversed_y);
    graph.SetAutoStepping(Axis::kX, true);
    graph.SetAutoStepping(Axis::kY, true);
}

}  // namespace mirax::ui
