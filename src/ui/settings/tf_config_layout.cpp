// Tf_config: the four pages, their groups and the buttons below them.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstring>

#include "ui/settings/colour_button.h"
#include "ui/settings/config_fields.h"
#include "ui/settings/page_preview.h"
#include "ui/settings/tf_config.h"

namespace mirax::ui {

namespace {

template <typename Field>
const Field& Find(const std::vector<Field>& fields, const char* name) {
    for (const Field& f : fields) {
        if (std::strcmp(f.name, name) == 0)
            return f;
    }
    return fields.front();
}

QGroupBox* Group(const char* caption) {
    auto* group = new QGroupBox(QString::fromUtf8(caption));
    return group;
}

// A group of named controls, one row each, built from the tables by name.
QGroupBox* FormGroup(const char* caption, std::initializer_list<const char*> names) {
    QGroupBox* group = Group(caption);
    auto* form = new QFormLayout(group);
    for (const char* name : names) {
        const std::string prefix(name, std::strchr(name, '_') - name);
        if (prefix == "cb") {
            auto* box = new QCheckBox(QString::fromUtf8(Find(BoolFields(), name).caption));
            box->setObjectName(name);
            form->addRow(box);
        } else if (prefix == "btn") {
            auto* button = new ColourButton;
            button->setObjectName(name);
            form->addRow(QString::fromUtf8(Find(ColourFields(), name).caption), button);
        } else if (prefix == "cbx") {
            const StyleField& field = Find(StyleFields(), name);
            auto* list = new QComboBox;
            list->setObjectName(name);
            for (const char* item : field.Names()) {
                list->addItem(QString::fromUtf8(item));
            }
            form->addRow(QString::fromUtf8(field.caption), list);
        } else if (std::strcmp(name, "ed_format") == 0) {
            auto* edit = new QLineEdit;
            edit->setObjectName(name);
            form->addRow("Domyślny format:", edit);
        } else {
            auto* edit = new QLineEdit;
            edit->setObjectName(name);
            edit->setMaximumWidth(90);
            bool is_double = false;
            for (const DoubleField& f : DoubleFields())
                is_double |= std::strcmp(f.name, name) == 0;
            form->addRow(QString::fromUtf8(is_double ? Find(DoubleFields(), name).caption
                                                     : Find(IntFields(), name).caption),
                         edit);
        }
    }
    return group;
}

}  // namespace

QWidget* Tf_config::BuildSheetPage() {
    auto* page = new QWidget;
    page->setObjectName("ts1");
    auto* grid = new QGridLayout(page);
    grid->addWidget(FormGroup(" Opcje zapisu do formatu CSV ",
                              {"cb_csv_dot", "cb_csv_semi", "cb_csv_datafirst", "cb_csv_allcols"}),
                    0, 0, 1, 2);
    grid->addWidget(
        FormGroup(" Rozmiar ", {"ed_colcount", "ed_rowcount", "ed_min_col_size", "ed_format"}), 1,
        0);
    grid->addWidget(FormGroup(" Kolor ", {"btn_cl_selected_cell", "btn_cl_active",
                                          "btn_cl_deactive", "btn_cl_sg1"}),
                    1, 1);
    auto* help = new QLabel(QString::fromUtf8(
        "Format określa w jaki sposób Mirax traktuje do niej wprowadzane, bądź otrzymywane z "
        "przekształceń dane. Liczby o większej ilości cyfr przed przecinkiem niż liczba znaków "
        "'#' poprzedzających kropkę w formacie będą wyświetlane jako '#'. Liczby o ilości cyfr "
        "po przecinku większej niż to określa format będą zaokrąglane. Przykładowo liczba "
        "\"234.5678\" przy formacie "
        "\"###.##\" będzie zaokrąglona do \"234.57\","
        " natomiast przy formacie \"##.##\" zostanie zaokrąglona i wyświetlona jako '#'."));
    help->setObjectName("lab_format_help");
    help->setWordWrap(true);
    grid->addWidget(FormGroup(" Kopiowanie zaznaczonych komórek ", {"cb_copy_comma"}), 2, 0, 1, 2);
    grid->addWidget(FormGroup(" Odzyskiwanie po awarii ", {"ed_recovery_seconds"}), 3, 0, 1, 2);
    grid->addWidget(help, 4, 0, 1, 2);
    // The groups keep their own height; what the page has to spare stays below them.
    grid->setRowStretch(5, 1);
    return page;
}

QWidget* Tf_config::BuildHistogramPage() {
    auto* page = new QWidget;
    page->setObjectName("ts2");
    auto* grid = new QGridLayout(page);
    grid->addWidget(FormGroup(" Marginesy ", {"ed_hist_left_margin", "ed_hist_top_margin",
                                              "ed_hist_right_margin", "ed_hist_bottom_margin"}),
                    0, 0);
    grid->addWidget(FormGroup(" Rozmiary, etc. ", {"ed_hist_dx_size", "ed_hist_3dx_size",
                                                   "ed_hist_square_size", "ed_hist_bin_max"}),
                    1, 0);
    grid->addWidget(
        FormGroup(" Główne ", {"cb_hist_grid_y", "cb_hist_gauss", "cb_hist_dx", "cb_hist_quant_bin",
                               "cb_hist_med", "cb_hist_point", "cb_hist_dx_square"}),
        0, 1);
    grid->addWidget(FormGroup(" Styl ", {"cbx_hist_ps_dx", "cbx_hist_ps_grid", "cbx_hist_ps_3dx"}),
                    1, 1);
    grid->addWidget(
        FormGroup(" Kolor ", {"btn_hist_cl_axes", "btn_hist_cl_gauss", "btn_hist_cl_bin",
                              "btn_hist_cl_3dx", "btn_hist_cl_background", "btn_hist_cl_dx",
                              "btn_hist_cl_dx_square", "btn_hist_cl_grid", "btn_hist_cl_arrow"}),
        0, 2, 2, 1);
    QGroupBox* kind = Group(" Typ obliczanego odchylenia standardowego");
    auto* kind_layout = new QVBoxLayout(kind);
    auto* dx_type = new QComboBox;
    dx_type->setObjectName("cbx_hist_dx_type");
    dx_type->addItems({QString::fromUtf8("populacji           N"),
                       QString::fromUtf8("próby             N–1"),
                       QString::fromUtf8("średniej      N*(N–1)")});
    kind_layout->addWidget(dx_type);
    grid->addWidget(kind, 2, 0, 1, 2);
    return page;
}

QWidget* Tf_config::BuildGraphPage() {
    auto* page = new QWidget;
    page->setObjectName("ts3");
    auto* grid = new QGridLayout(page);
    grid->addWidget(FormGroup(" Marginesy ", {"ed_graph_right_margin", "ed_graph_bottom_margin",
                                              "ed_graph_left_margin", "ed_graph_top_margin"}),
                    0, 0);
    grid->addWidget(FormGroup(" Ustawienia dla zakresu poszerzonego ",
                              {"ed_graph_x_min", "ed_graph_x_max", "ed_graph_y_max",
                               "ed_graph_y_min", "ed_graph_x_step_size", "ed_graph_y_step_size"}),
                    1, 0);
    grid->addWidget(FormGroup(" Ustawienia podziałki dla zakresu naturalnego ",
                              {"ed_graph_min_steps", "ed_graph_max_steps"}),
                    2, 0);
    grid->addWidget(
        FormGroup(" Różne ", {"cb_graph_print_bg", "cb_graph_show_ticks", "cb_graph_gridlines_x",
                              "cb_graph_gridlines_y", "cb_graph_reversed_x", "cb_graph_reversed_y",
                              "ed_graph_point_size", "ed_graph_tick_length", "cb_graph_error_bars",
                              "cb_graph_error_caps", "ed_graph_error_width"}),
        0, 1);
    QGroupBox* range = Group(" Wykres ");
    range->setObjectName("rg_graph_range");
    auto* range_layout = new QVBoxLayout(range);
    rg_graph_range_ = new QButtonGroup(range);
    const char* kRanges[] = {"Zakres naturalny danych", "Zakres poszerzony wykresu",
                             "Punkt (0,0) na ekranie"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(kRanges[i]));
        button->setObjectName(QString("rg_graph_range_%1").arg(i));
        rg_graph_range_->addButton(button, i);
        range_layout->addWidget(button);
    }
    grid->addWidget(range, 1, 1);
    grid->addWidget(FormGroup(" Styl ", {"cbx_graph_grid_style", "cbx_graph_reg_style",
                                         "cbx_graph_point_shape"}),
                    2, 1);
    grid->addWidget(FormGroup(" Kolor ", {"btn_graph_axes_color", "btn_graph_background_color",
                                          "btn_graph_point_color", "btn_graph_cross_color",
                                          "btn_graph_reg_color", "btn_graph_grid_color",
                                          "btn_graph_margin_color", "btn_graph_error_color"}),
                    0, 2, 3, 1);
    return page;
}

QWidget* Tf_config::BuildPrintPage() {
    auto* page = new QWidget;
    page->setObjectName("ts4");
    auto* grid = new QGridLayout(page);
    auto spin_group = [this](const char* caption, std::initializer_list<const char*> names) {
        QGroupBox* group = Group(caption);
        auto* form = new QFormLayout(group);
        for (const char* name : names) {
            auto* spin = new QSpinBox;
            spin->setObjectName(name);
            spin->setRange(1, 100);
            spin->setSuffix(QString::fromUtf8(" % strony"));
            connect(spin, &QSpinBox::valueChanged, this, &Tf_config::UpdatePagePreviews);
            form->addRow(QString::fromUtf8(Find(PercentFields(), name).caption), spin);
        }
        return group;
    };
    grid->addWidget(spin_group(" Ustawienia wydruku dla wykresu ",
                               {"ed_graph_print_scale_pct", "ed_graph_print_y_offset",
                                "ed_graph_print_x_offset"}),
                    0, 0);
    grid->addWidget(spin_group(" Ustawienia wydruku dla histogramu ",
                               {"ed_hist_prn_marg_left100", "ed_hist_prn_marg_right100",
                                "ed_hist_prn_marg_top100", "ed_hist_prn_marg_bottom100"}),
                    0, 1);
    graph_page_ = new PagePreview;
    graph_page_->setObjectName("img_graph_page");
    hist_page_ = new PagePreview;
    hist_page_->setObjectName("img_hist_page");
    grid->addWidget(new QLabel(QString::fromUtf8("Podgląd wydruku dla wykresu")), 1, 0);
    grid->addWidget(new QLabel(QString::fromUtf8("Podgląd wydruku dla histogramu")), 1, 1);
    grid->addWidget(graph_page_, 2, 0, Qt::AlignHCenter);
    grid->addWidget(hist_page_, 2, 1, Qt::AlignHCenter);
    return page;
}

QWidget* Tf_config::BuildButtons() {
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    auto make = [&](const char* name, const char* caption, void (Tf_config::*handler)()) {
        auto* button = new QPushButton(QString::fromUtf8(caption));
        button->setObjectName(name);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    layout->addWidget(
        make("btn_hist_prev", "Podgląd ustawień histogramu", &Tf_config::btn_hist_prevClick));
    layout->addWidget(
        make("btn_graph_prev", "Podgląd ustawień wykresu", &Tf_config::btn_graph_prevClick));
    layout->addStretch();
    QPushButton* ok = make("btn_ok", "&OK", &Tf_config::btn_okClick);
    ok->setDefault(true);
    layout->addWidget(ok);
    layout->addWidget(make("btn_cancel", "&Anuluj", &Tf_config::reject));
    layout->addWidget(make("btn_default", "&Fabryczne", &Tf_config::btn_defaultClick));
    return bar;
}

}  // namespace mirax::ui
