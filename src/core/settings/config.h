// TConfig: the settings record, one field per INI key, with the built-in defaults.
#pragma once

#include <cstdint>
#include <string>

#include "core/settings/styles.h"

namespace mirax {

// Colours are 0x00BBGGRR. Copyable field by field.
struct TConfig {
    // [grid]
    std::int32_t colcount = 31;  // counting the row-number column 0
    std::int32_t rowcount = 300;
    std::int32_t min_col_size = 60;
    std::string format = "####.##";
    std::string separators = " ;\t";  // never stored in the file
    bool tb_short = false;
    bool show_comment_on_open = true;
    bool csv_dot = false;
    bool csv_semi = true;
    bool csv_datafirst = false;
    bool csv_allcols = true;
    bool copy_comma = false;  // copied cells with a decimal comma (Polish spreadsheets)
    // A changed sheet is copied for crash recovery at most this many seconds after its last
    // change; 0 takes no copies.
    std::int32_t recovery_seconds = 120;
    std::uint32_t cl_active = 16777215;
    std::uint32_t cl_deactive = 12632256;
    std::uint32_t cl_selected_cell = 12315561;
    std::uint32_t cl_sg1 = 11983578;

    // [graph]
    std::int16_t graph_print_x_offset = 4;
    std::int16_t graph_print_y_offset = 4;
    std::int16_t graph_print_scale_pct = 39;
    std::int16_t graph_max_steps = 20;
    std::int16_t graph_min_steps = 4;
    std::int16_t graph_top_margin = 30;
    std::int16_t graph_bottom_margin = 40;
    std::int16_t graph_left_margin = 55;
    std::int16_t graph_right_margin = 15;
    std::int16_t graph_point_size = 5;
    std::int16_t graph_tick_length = 5;
    double graph_x_max = 1.0;
    double graph_x_min = 0.0;
    double graph_x_step_size = 0.2;
    double graph_y_max = 1.0;
    double graph_y_min = 0.0;
    double graph_y_step_size = 0.2;
    bool graph_x_autosizing = true;
    bool graph_y_autosizing = true;
    bool graph_print_bg = false;
    bool graph_show_ticks = true;
    bool graph_gridlines_x = true;
    bool graph_reversed_x = false;
    bool graph_gridlines_y = true;
    bool graph_reversed_y = false;
    bool graph_show00 = false;
    std::uint32_t graph_axes_color = 0;
    std::uint32_t graph_background_color = 16777215;
    std::uint32_t graph_cross_color = 255;
    std::uint32_t graph_grid_color = 12632256;
    std::uint32_t graph_margin_color = 16777215;
    std::uint32_t graph_reg_color = 16711680;
    std::uint32_t graph_point_color = 0;
    LineStyle graph_grid_style = LineStyle::kDotted;
    LineStyle graph_reg_style = LineStyle::kSolid;
    PointShape graph_point_shape = PointShape::kSquare;
    // Error bars of the points whose columns have uncertainties: ± u in x and y.
    bool graph_error_bars = true;
    bool graph_error_caps = true;
    std::int16_t graph_error_width = 1;
    std::uint32_t graph_error_color = 0;

    // [hist]
    std::int32_t hist_dx_type = 0;  // 0 population (N), 1 sample (N-1), else of the mean
    std::int32_t hist_dx_size = 5;
    std::int32_t hist_3dx_size = 5;
    std::int32_t hist_square_size = 8;
    std::int32_t hist_bin_max = 25;
    std::int32_t hist_left_margin = 30;
    std::int32_t hist_top_margin = 40;
    std::int32_t hist_right_margin = 30;
    std::int32_t hist_bottom_margin = 50;
    bool hist_dx_square = false;
    bool hist_grid_y = true;
    bool hist_gauss = false;
    bool hist_dx = true;
    bool hist_med = true;
    bool hist_quant_bin = false;
    bool hist_point = false;
    std::uint32_t hist_cl_dx_square = 16744703;
    std::uint32_t hist_cl_axes = 0;
    std::uint32_t hist_cl_bin = 14342874;
    std::uint32_t hist_cl_arrow = 255;
    std::uint32_t hist_cl_dx = 16711935;
    std::uint32_t hist_cl_3dx = 32768;
    std::uint32_t hist_cl_grid = 16711680;
    std::uint32_t hist_cl_gauss = 16711680;
    std::uint32_t hist_cl_background = 16777215;
    LineStyle hist_ps_3dx = LineStyle::kSolid;
    LineStyle hist_ps_dx = LineStyle::kSolid;
    LineStyle hist_ps_grid = LineStyle::kDotted;
    double hist_prn_marg_left = 0.04;
    double hist_prn_marg_top = 0.04;
    double hist_prn_marg_right = 0.5;
    double hist_prn_marg_bottom = 0.73;

    bool operator==(const TConfig&) const = default;
};

// Bounds applied where a setting sizes something, so that a bad INI file can neither crash
// the program nor exhaust memory.
inline constexpr std::int32_t kMinColCount = 2;
inline constexpr std::int32_t kMaxColCount = 100000;
inline constexpr std::int32_t kMinRowCount = 1;
inline constexpr std::int32_t kMaxRowCount = 100000000;

std::int32_t ClampColCount(std::int64_t colcount);
std::int32_t ClampRowCount(std::int64_t rowcount);

}  // namespace mirax
