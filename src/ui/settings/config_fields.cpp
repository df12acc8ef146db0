// The tables behind the settings dialog's controls.
#include "ui/settings/config_fields.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace mirax::ui {

namespace {

template <auto Member>
std::int64_t Get(const TConfig& config) {
    return config.*Member;
}

template <auto Member>
void Set(TConfig& config, std::int64_t value) {
    using T = std::remove_reference_t<decltype(config.*Member)>;
    config.*Member = static_cast<T>(std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(),
                                                             std::numeric_limits<T>::max()));
}

template <auto Member>
IntField Int(const char* name, const char* caption) {
    return {name, caption, &Get<Member>, &Set<Member>};
}

}  // namespace

const std::vector<IntField>& IntFields() {
    static const std::vector<IntField> kFields = {
        {"ed_colcount", "Liczba kolumn:",
         [](const TConfig& c) -> std::int64_t { return std::int64_t{c.colcount} - 1; },
         [](TConfig& c, std::int64_t v) { Set<&TConfig::colcount>(c, v + 1); }},
        Int<&TConfig::rowcount>("ed_rowcount", "Liczba wierszy:"),
        Int<&TConfig::min_col_size>("ed_min_col_size", "Minimalny rozmiar kolumny:"),
        Int<&TConfig::recovery_seconds>("ed_recovery_seconds",
                                        "Kopia zmienionego arkusza po (s, 0 = bez kopii):"),
        Int<&TConfig::graph_right_margin>("ed_graph_right_margin", "Prawy:"),
        Int<&TConfig::graph_bottom_margin>("ed_graph_bottom_margin", "Dolny:"),
        Int<&TConfig::graph_left_margin>("ed_graph_left_margin", "Lewy:"),
        Int<&TConfig::graph_top_margin>("ed_graph_top_margin", "Górny:"),
        Int<&TConfig::graph_min_steps>("ed_graph_min_steps", "Minimalna liczba kroków:"),
        Int<&TConfig::graph_max_steps>("ed_graph_max_steps", "Maksymalna liczba kroków:"),
        Int<&TConfig::graph_point_size>("ed_graph_point_size", "Rozmiar punktu:"),
        Int<&TConfig::graph_tick_length>("ed_graph_tick_length", "Długość podziałki:"),
        Int<&TConfig::graph_error_width>("ed_graph_error_width", "Grubość słupków niepewności:"),
        Int<&TConfig::hist_left_margin>("ed_hist_left_margin", "Lewy:"),
        Int<&TConfig::hist_top_margin>("ed_hist_top_margin", "Górny:"),
        Int<&TConfig::hist_right_margin>("ed_hist_right_margin", "Prawy:"),
        Int<&TConfig::hist_bottom_margin>("ed_hist_bottom_margin", "Dolny:"),
        Int<&TConfig::hist_dx_size>("ed_hist_dx_size", "Rozmiar linii dx:"),
        Int<&TConfig::hist_3dx_size>("ed_hist_3dx_size", "Rozmiar linii 3*dx:"),
        Int<&TConfig::hist_square_size>("ed_hist_square_size", "Rozmiar punktu:"),
        Int<&TConfig::hist_bin_max>("ed_hist_bin_max", "Maksymalna liczba binów:"),
    };
    return kFields;
}

const std::vector<BoolField>& BoolFields() {
    static const std::vector<BoolField> kFields = {
        {"cb_csv_dot", "Liczby zmiennoprzecinkowe zapisuj z kropką (a nie z przecinkiem)",
         &TConfig::csv_dot},
        {"cb_csv_semi",
         "Kolejne wartości zapisuj rozdzielone średnikiem (a nie tak: (np.) "
         "\"23\",\"22.3\",\"0.32\")",
         &TConfig::csv_semi},
        {"cb_csv_datafirst",
         "Umieść dane na początku pliku, zaś nazwy zmiennych, etc., umieść na końcu",
         &TConfig::csv_datafirst},
        {"cb_csv_allcols",
         "Zapisuj w pliku wartości wszystkich kolumn (a nie tylko z kolumn niezależnych)",
         &TConfig::csv_allcols},
        {"cb_copy_comma",
         "Kopiowane komórki zapisuj z przecinkiem dziesiętnym (dla polskich arkuszy "
         "kalkulacyjnych)",
         &TConfig::copy_comma},
        {"cb_hist_grid_y", "Pokazuj podziałkę na osi Y", &TConfig::hist_grid_y},
        {"cb_hist_gauss", "Pokazuj krzywą Gaussa", &TConfig::hist_gauss},
        {"cb_hist_dx", "Pokazuj linie dx i 3*dx", &TConfig::hist_dx},
        {"cb_hist_quant_bin", "Dziel biny na fragmenty\n(traktuj każde zliczenie osobno)",
         &TConfig::hist_quant_bin},
        {"cb_hist_med", "Pokazuj linię średniej", &TConfig::hist_med},
        {"cb_hist_point", "Na histogramie stawiaj punkty", &TConfig::hist_point},
        {"cb_hist_dx_square", "Inne tło dla obszaru (Xśr+/-dX)", &TConfig::hist_dx_square},
        {"cb_graph_print_bg", "Drukuj również tło wykresu", &TConfig::graph_print_bg},
        {"cb_graph_show_ticks", "Pokazuj podziałkę na osiach", &TConfig::graph_show_ticks},
        {"cb_graph_gridlines_x", "Podziałka X na wykresie", &TConfig::graph_gridlines_x},
        {"cb_graph_gridlines_y", "Podziałka Y na wykresie", &TConfig::graph_gridlines_y},
        {"cb_graph_reversed_x", "Odwróć podziałkę na osi X", &TConfig::graph_reversed_x},
        {"cb_graph_reversed_y", "Odwróć podziałkę na osi Y", &TConfig::graph_reversed_y},
        {"cb_graph_error_bars", "Słupki niepewności (gdy kolumny mają niepewności)",
         &TConfig::graph_error_bars},
        {"cb_graph_error_caps", "Poprzeczki na końcach słupków niepewności",
         &TConfig::graph_error_caps},
    };
    return kFields;
}

const std::vector<ColourField>& ColourFields() {
    static const std::vector<ColourField> kFields = {
        {"btn_cl_selected_cell", "Zaznaczonej komórki:", &TConfig::cl_selected_cell},
        {"btn_cl_active", "Włączonego wiersza:", &TConfig::cl_active},
        {"btn_cl_deactive", "Wiersza wyłączonego:", &TConfig::cl_deactive},
        {"btn_cl_sg1", "Arkusza nazw/formatu:", &TConfig::cl_sg1},
        {"btn_hist_cl_axes", "Osi:", &TConfig::hist_cl_axes},
        {"btn_hist_cl_gauss", "Krzywej Gaussa:", &TConfig::hist_cl_gauss},
        {"btn_hist_cl_bin", "Binów:", &TConfig::hist_cl_bin},
        {"btn_hist_cl_3dx", "Linii 3*dx:", &TConfig::hist_cl_3dx},
        {"btn_hist_cl_background", "Tła:", &TConfig::hist_cl_background},
        {"btn_hist_cl_dx", "Linii dx:", &TConfig::hist_cl_dx},
        {"btn_hist_cl_dx_square", "Tła obszaru dx:", &TConfig::hist_cl_dx_square},
        {"btn_hist_cl_grid", "Podziałki:", &TConfig::hist_cl_grid},
        {"btn_hist_cl_arrow", "Linii średniej:", &TConfig::hist_cl_arrow},
        {"btn_graph_axes_color", "Osi:", &TConfig::graph_axes_color},
        {"btn_graph_background_color", "Tła:", &TConfig::graph_background_color},
        {"btn_graph_point_color", "Punktu:", &TConfig::graph_point_color},
        {"btn_graph_cross_color", "Wersorów osi:", &TConfig::graph_cross_color},
        {"btn_graph_reg_color", "Linii regresji:", &TConfig::graph_reg_color},
        {"btn_graph_grid_color", "Podziałki:", &TConfig::graph_grid_color},
        {"btn_graph_margin_color", "Marginesów:", &TConfig::graph_margin_color},
        {"btn_graph_error_color", "Słupków niepewności:", &TConfig::graph_error_color},
    };
    return kFields;
}

const std::vector<StyleField>& StyleFields() {
    static const std::vector<StyleField> kFields = {
        {"cbx_hist_ps_dx", "Linii dx:", &TConfig::hist_ps_dx},
        {"cbx_hist_ps_grid", "Podziałki:", &TConfig::hist_ps_grid},
        {"cbx_hist_ps_3dx", "Linii 3*dx:", &TConfig::hist_ps_3dx},
        {"cbx_graph_grid_style", "Podziałki:", &TConfig::graph_grid_style},
        {"cbx_graph_reg_style", "Regresji:", &TConfig::graph_reg_style},
        {"cbx_graph_point_shape", "Punktu:", &TConfig::graph_point_shape},
    };
    return kFields;
}

int StyleField::Index(const TConfig& config) const {
    return std::visit([&](auto m) { return StyleNumber(config.*m); }, member);
}

void StyleField::SetIndex(TConfig& config, int index) const {
    std::visit(
        [&](auto m) {
            if constexpr (std::is_same_v<decltype(m), PointShape TConfig::*>) {
                config.*m = PointShapeOfNumber(index);
            } else {
                config.*m = LineStyleOfNumber(index);
            }
        },
        member);
}

const std::vector<const char*>& StyleField::Names() const {
    return std::holds_alternative<PointShape TConfig::*>(member) ? PointShapeNames()
                                                                 : LineStyleNames();
}

const std::vector<DoubleField>& DoubleFields() {
    static const std::vector<DoubleField> kFields = {
        {"ed_graph_x_min", "Min x:", &TConfig::graph_x_min},
        {"ed_graph_x_max", "Max x:", &TConfig::graph_x_max},
        {"ed_graph_y_max", "Max y:", &TConfig::graph_y_max},
        {"ed_graph_y_min", "Min y:", &TConfig::graph_y_min},
        {"ed_graph_x_step_size", "Krok x:", &TConfig::graph_x_step_size},
        {"ed_graph_y_step_size", "Krok y:", &TConfig::graph_y_step_size},
    };
    return kFields;
}

const std::vector<PercentField>& PercentFields() {
    static const std::vector<PercentField> kFields = {
        {"ed_graph_print_scale_pct", "Rozmiar skali:", &TConfig::graph_print_scale_pct, nullptr},
        {"ed_graph_print_y_offset", "Margines górny:", &TConfig::graph_print_y_offset, nullptr},
        {"ed_graph_print_x_offset", "Margines lewy:", &TConfig::graph_print_x_offset, nullptr},
        {"ed_hist_prn_marg_left100", "Margines lewy:", nullptr, &TConfig::hist_prn_marg_left},
        {"ed_hist_prn_marg_right100", "Margines prawy:", nullptr, &TConfig::hist_prn_marg_right},
        {"ed_hist_prn_marg_top100", "Margines górny:", nullptr, &TConfig::hist_prn_marg_top},
        {"ed_hist_prn_marg_bottom100", "Margines dolny:", nullptr, &TConfig::hist_prn_marg_bottom},
    };
    return kFields;
}

const std::vector<const char*>& LineStyleNames() {
    static const std::vector<const char*> kNames = {"Ciągły", "— — — —", "...........", "— . — . —",
                                                    "— . . — . . —"};
    return kNames;
}

const std::vector<const char*>& PointShapeNames() {
    static const std::vector<const char*> kNames = {"Kwadrat", "Koło", "Diament", "Krzyż", "Linie"};
    return kNames;
}

int FractionToPercent(double fraction) {
    // Rounded, not cut: 0.73 is 72.99999... per cent in binary, and cutting it showed 72,
    // stored 0.72 and crept down by one at every OK.
    const long double percent = std::round(100.0L * static_cast<long double>(fraction));
    if (!(percent > -1e9L && percent < 1e9L))
        return 0;
    return static_cast<int>(percent);
}

}  // namespace mirax::ui
