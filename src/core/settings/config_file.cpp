// The settings file: one table of keys in file order drives both reading and writing.
#include "core/settings/config_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <variant>

#include "core/error.h"
#include "core/io/file_bytes.h"
#include "core/io/platform_file.h"
#include "core/settings/ini_file.h"
#include "core/settings/number_text.h"

namespace mirax {

namespace {

// The member's type says how the key is stored: int32 and int16 as integers, uint32 as a
// colour, line styles and point shapes as their numbers 0..4, bool as 1/0, double as a point
// text.
using Field = std::variant<std::int32_t TConfig::*, std::int16_t TConfig::*,
                           std::uint32_t TConfig::*, LineStyle TConfig::*, PointShape TConfig::*,
                           bool TConfig::*, double TConfig::*, std::string TConfig::*>;

struct Key {
    const char* section;
    const char* name;
    Field field;
};

// The order of reading and writing; a new file is laid out in it.
const Key kKeys[] = {
    {"grid", "colcount", &TConfig::colcount},
    {"grid", "rowcount", &TConfig::rowcount},
    {"grid", "format", &TConfig::format},
    {"grid", "tb_short", &TConfig::tb_short},
    {"grid", "show_comment_on_open", &TConfig::show_comment_on_open},
    {"grid", "cl_active", &TConfig::cl_active},
    {"grid", "cl_deactive", &TConfig::cl_deactive},
    {"grid", "cl_selected_cell", &TConfig::cl_selected_cell},
    {"grid", "cl_sg1", &TConfig::cl_sg1},
    {"grid", "csv_dot", &TConfig::csv_dot},
    {"grid", "csv_semi", &TConfig::csv_semi},
    {"grid", "csv_datafirst", &TConfig::csv_datafirst},
    {"grid", "csv_allcols", &TConfig::csv_allcols},
    {"grid", "copy_comma", &TConfig::copy_comma},
    {"grid", "min_col_size", &TConfig::min_col_size},
    {"grid", "recovery_seconds", &TConfig::recovery_seconds},
    {"graph", "graph_top_margin", &TConfig::graph_top_margin},
    {"graph", "graph_bottom_margin", &TConfig::graph_bottom_margin},
    {"graph", "graph_left_margin", &TConfig::graph_left_margin},
    {"graph", "graph_right_margin", &TConfig::graph_right_margin},
    {"graph", "graph_print_x_offset", &TConfig::graph_print_x_offset},
    {"graph", "graph_print_y_offset", &TConfig::graph_print_y_offset},
    {"graph", "graph_print_scale_pct", &TConfig::graph_print_scale_pct},
    {"graph", "graph_max_steps", &TConfig::graph_max_steps},
    {"graph", "graph_min_steps", &TConfig::graph_min_steps},
    {"graph", "graph_point_size", &TConfig::graph_point_size},
    {"graph", "graph_tick_length", &TConfig::graph_tick_length},
    {"graph", "graph_x_max", &TConfig::graph_x_max},
    {"graph", "graph_x_min", &TConfig::graph_x_min},
    {"graph", "graph_x_step_size", &TConfig::graph_x_step_size},
    {"graph", "graph_y_max", &TConfig::graph_y_max},
    {"graph", "graph_y_min", &TConfig::graph_y_min},
    {"graph", "graph_y_step_size", &TConfig::graph_y_step_size},
    {"graph", "graph_axes_color", &TConfig::graph_axes_color},
    {"graph", "graph_background_color", &TConfig::graph_background_color},
    {"graph", "graph_cross_color", &TConfig::graph_cross_color},
    {"graph", "graph_grid_color", &TConfig::graph_grid_color},
    {"graph", "graph_margin_color", &TConfig::graph_margin_color},
    {"graph", "graph_reg_color", &TConfig::graph_reg_color},
    {"graph", "graph_point_color", &TConfig::graph_point_color},
    {"graph", "graph_x_autosizing", &TConfig::graph_x_autosizing},
    {"graph", "graph_y_autosizing", &TConfig::graph_y_autosizing},
    {"graph", "graph_print_bg", &TConfig::graph_print_bg},
    {"graph", "graph_show_ticks", &TConfig::graph_show_ticks},
    {"graph", "graph_gridlines_x", &TConfig::graph_gridlines_x},
    {"graph", "graph_reversed_x", &TConfig::graph_reversed_x},
    {"graph", "graph_gridlines_y", &TConfig::graph_gridlines_y},
    {"graph", "graph_reversed_y", &TConfig::graph_reversed_y},
    {"graph", "graph_show00", &TConfig::graph_show00},
    {"graph", "graph_grid_style", &TConfig::graph_grid_style},
    {"graph", "graph_reg_style", &TConfig::graph_reg_style},
    {"graph", "graph_point_shape", &TConfig::graph_point_shape},
    {"graph", "graph_error_bars", &TConfig::graph_error_bars},
    {"graph", "graph_error_caps", &TConfig::graph_error_caps},
    {"graph", "graph_error_width", &TConfig::graph_error_width},
    {"graph", "graph_error_color", &TConfig::graph_error_color},
    {"hist", "hist_dx_type", &TConfig::hist_dx_type},
    {"hist", "hist_dx_size", &TConfig::hist_dx_size},
    {"hist", "hist_3dx_size", &TConfig::hist_3dx_size},
    {"hist", "hist_square_size", &TConfig::hist_square_size},
    {"hist", "hist_bin_max", &TConfig::hist_bin_max},
    {"hist", "hist_left_margin", &TConfig::hist_left_margin},
    {"hist", "hist_top_margin", &TConfig::hist_top_margin},
    {"hist", "hist_right_margin", &TConfig::hist_right_margin},
    {"hist", "hist_bottom_margin", &TConfig::hist_bottom_margin},
    {"hist", "hist_dx_square", &TConfig::hist_dx_square},
    {"hist", "hist_grid_y", &TConfig::hist_grid_y},
    {"hist", "hist_gauss", &TConfig::hist_gauss},
    {"hist", "hist_dx", &TConfig::hist_dx},
    {"hist", "hist_med", &TConfig::hist_med},
    {"hist", "hist_quant_bin", &TConfig::hist_quant_bin},
    {"hist", "hist_point", &TConfig::hist_point},
    {"hist", "hist_cl_dx_square", &TConfig::hist_cl_dx_square},
    {"hist", "hist_cl_axes", &TConfig::hist_cl_axes},
    {"hist", "hist_cl_bin", &TConfig::hist_cl_bin},
    {"hist", "hist_cl_arrow", &TConfig::hist_cl_arrow},
    {"hist", "hist_cl_dx", &TConfig::hist_cl_dx},
    {"hist", "hist_cl_3dx", &TConfig::hist_cl_3dx},
    {"hist", "hist_cl_grid", &TConfig::hist_cl_grid},
    {"hist", "hist_cl_gauss", &TConfig::hist_cl_gauss},
    {"hist", "hist_cl_background", &TConfig::hist_cl_background},
    {"hist", "hist_ps_3dx", &TConfig::hist_ps_3dx},
    {"hist", "hist_ps_dx", &TConfig::hist_ps_dx},
    {"hist", "hist_ps_grid", &TConfig::hist_ps_grid},
    {"hist", "hist_prn_marg_left", &TConfig::hist_prn_marg_left},
    {"hist", "hist_prn_marg_top", &TConfig::hist_prn_marg_top},
    {"hist", "hist_prn_marg_right", &TConfig::hist_prn_marg_right},
    {"hist", "hist_prn_marg_bottom", &TConfig::hist_prn_marg_bottom},
};

// A settings file is a few kilobytes; anything far larger is not one and is not read.
constexpr std::uintmax_t kMaxFileSize = 16u << 20;

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Clang 14 does not deduce aggregate templates by itself.
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

void ReadKey(const IniFile& ini, const Key& key, const TConfig& defaults, TConfig& config) {
    const char* s = key.section;
    const char* k = key.name;
    std::visit(
        Overloaded{
            [&](std::int32_t TConfig::*m) {
                config.*m = static_cast<std::int32_t>(
                    static_cast<std::uint32_t>(ini.ReadInteger(s, k, defaults.*m)));
            },
            [&](std::int16_t TConfig::*m) {
                config.*m = static_cast<std::int16_t>(
                    static_cast<std::uint16_t>(ini.ReadInteger(s, k, defaults.*m)));
            },
            [&](std::uint32_t TConfig::*m) {
                config.*m = static_cast<std::uint32_t>(ini.ReadInteger(s, k, defaults.*m));
            },
            [&](LineStyle TConfig::*m) {
                config.*m = LineStyleOfNumber(ini.ReadInteger(s, k, StyleNumber(defaults.*m)));
            },
            [&](PointShape TConfig::*m) {
                config.*m = PointShapeOfNumber(ini.ReadInteger(s, k, StyleNumber(defaults.*m)));
            },
            [&](bool TConfig::*m) { config.*m = ini.ReadBool(s, k, defaults.*m); },
            [&](double TConfig::*m) {
                config.*m = PointTextToFloat(ini.ReadString(s, k, FloatToPointText(defaults.*m)));
            },
            [&](std::string TConfig::*m) { config.*m = ini.ReadString(s, k, defaults.*m); },
        },
        key.field);
}

void WriteKey(IniFile& ini, const Key& key, const TConfig& config) {
    const char* s = key.section;
    const char* k = key.name;
    std::visit(Overloaded{
                   [&](LineStyle TConfig::*m) { ini.WriteInteger(s, k, StyleNumber(config.*m)); },
                   [&](PointShape TConfig::*m) { ini.WriteInteger(s, k, StyleNumber(config.*m)); },
                   [&](bool TConfig::*m) { ini.WriteBool(s, k, config.*m); },
                   [&](double TConfig::*m) { ini.WriteString(s, k, FloatToPointText(config.*m)); },
                   [&](std::string TConfig::*m) { ini.WriteString(s, k, config.*m); },
                   [&](auto m) { ini.WriteInteger(s, k, config.*m); },
               },
               key.field);
}

// The file's text, "" for a missing file; throws when the file is there but unreadable.
std::string ReadWholeFile(const std::string& path) {
    std::string text;
    if (!ReadSettingsText(path, text))
        throw std::runtime_error("unreadable");
    return text;
}

// Replaces `file` by a complete new one, as data files are (a link stays a link).
void ReplaceFile(const std::filesystem::path& file, const std::string& text) {
    if (!ReplaceFileAtomically(platform::Utf8Path(file), text))
        throw std::runtime_error("cannot replace");
}

}  // namespace

bool ReadSettingsText(const std::string& path, std::string& text) {
    text.clear();
    std::error_code error;
    const std::filesystem::path file = platform::NativePath(path);
    std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return true;
    if (error || !std::filesystem::is_regular_file(status))
        return false;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kMaxFileSize)
        return false;
    return ReadRegularFile(path, text) == ReadFailure::kNone;
}

TConfig LoadConfig(const std::string& path) {
    try {
        IniFile ini(ReadWholeFile(path));
        const TConfig defaults;
        TConfig config;
        for (const Key& key : kKeys)
            ReadKey(ini, key, defaults, config);
        config.separators = defaults.separators;
        return config;
    } catch (...) {
        throw Error("Próba odczytu konfiguracji programu z pliku " + path + " nie powiodła się.");
    }
}

void SaveConfig(const TConfig& config, const std::string& path) {
    try {
        const std::filesystem::path file = platform::NativePath(path);
        IniFile ini(ReadWholeFile(path));
        for (const Key& key : kKeys)
            WriteKey(ini, key, config);
        ReplaceFile(file, ini.Text());
    } catch (...) {
        throw Error("Próba zapisu konfiguracji do pliku " + path + " nie powiodła się.");
    }
}

}  // namespace mirax
