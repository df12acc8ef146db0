// The histogram window: toolbars, menu, report, settings, save, copy and print.
#include "ui/analysis/tf_hist.h"

#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "core/analysis/lab_stats.h"
#include "draw/histogram_painter.h"
#include "draw/picture_export.h"
#include "draw/qt_text.h"
#include "ui/analysis/analysis_toolbar.h"
#include "ui/analysis/analysis_window.h"
#include "ui/analysis/histogram_view.h"
#include "ui/analysis/picture_names.h"
#include "ui/analysis/tf_report.h"
#include "ui/analysis/toolbar_toggle.h"
#include "ui/app/print_job.h"
#include "ui/app/prompter.h"
#include "ui/icons/glyphs.h"
#include "ui/settings/tf_config.h"

namespace mirax::ui {

Tf_hist::Tf_hist(QWidget* owner, const TVarData& var_data, const TConfig& settings)
    : QMainWindow(owner),
      stats_(std::make_unique<TVarStats>(settings, var_data)),
      type_b_(var_data.type_b),
      type_b_origin_(var_data.type_b_origin),
      deviation_kind_(settings.hist_dx_type) {
    setObjectName("Tf_hist");
    setAttribute(Qt::WA_DeleteOnClose);
    bins_slider_ = NewBinSlider();
    histogram_view_ = new HistogramView(stats_.get(), bins_slider_);
    lab_status_ = SetCentralWithBanner(this, histogram_view_);
    BuildToolbars();
    BuildMenu();
    ApplyConfig(settings);
    setWindowTitle(ToQt(var_data.title + " - " + var_data.name + " [" + var_data.unit + "]"));
    resize(640, 480);
}

Tf_hist::~Tf_hist() = default;

void Tf_hist::SetData(const TVarData& var_data) {
    setWindowTitle(ToQt(var_data.title + " - " + var_data.name + " [" + var_data.unit + "]"));
    TConfig in_force = stats_->Settings();
    in_force.hist_dx_type = deviation_kind_;
    try {
        auto stats = std::make_unique<TVarStats>(in_force, var_data);
        stats->SetSettings(stats_->Settings());
        stats_ = std::move(stats);
        type_b_ = var_data.type_b;
        type_b_origin_ = var_data.type_b_origin;
    } catch (const std::exception& refusal) {
        SetDataGone(refusal.what());
        return;
    }
    histogram_view_->SetStats(stats_.get());
    ShowStatus("");
}

void Tf_hist::SetDataGone(const std::string& why) {
    histogram_view_->SetStats(nullptr);
    ShowStatus(why);
}

void Tf_hist::ShowStatus(const std::string& text) {
    status_ = text;
    ShowBanner(lab_status_, text);
    if (open_report_) {
        open_report_->SetText(ToQt(text.empty() ? stats_->Report() : text));
        open_report_->SetLabBlock(text.empty() ? LabBlock() : QString());
    }
}

QString Tf_hist::StatusText() const {
    return ToQt(status_);
}

bool Tf_hist::SaysNothingToShow() {
    if (status_.empty())
        return false;
    Prompter::Current().Message(this, "Uwaga!", ToQt(status_));
    return true;
}

void Tf_hist::BuildToolbars() {
    QToolBar* tools = NewToolsBar(QString::fromUtf8("Narzędzia histogramu"));
    QToolButton* btn1 = NewToolButton("btn1", "&Statystyka", GlyphIcon(Glyph::kStatistics));
    QToolButton* btn2 = NewToolButton("btn2", "Krzywa &Gaussa", GlyphIcon(Glyph::kGauss));
    QToolButton* config = NewToolButton("btn_config", "K&onfiguracja", GlyphIcon(Glyph::kSettings));
    config->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(btn1, &QToolButton::clicked, this, &Tf_hist::btn1Click);
    connect(btn2, &QToolButton::clicked, this, &Tf_hist::btn2Click);
    connect(config, &QToolButton::clicked, this, &Tf_hist::btn_configClick);
    tools->addWidget(btn1);
    tools->addWidget(btn2);
    tools->addWidget(config);
    QAction* mnu_toggle = AddToggleMenu(tools);
    connect(mnu_toggle, &QAction::triggered, this, &Tf_hist::mnu_toggleClick);
    toggle_ = std::make_unique<ToolbarToggle>(std::vector<QToolButton*>{btn1, btn2}, mnu_toggle);
    addToolBar(Qt::TopToolBarArea, tools);

    auto* bins = new QToolBar(QString::fromUtf8("Regulator liczby binów"));
    bins->setObjectName("tb_bins");
    bins->addWidget(bins_slider_);
    addToolBar(Qt::RightToolBarArea, bins);
}

void Tf_hist::BuildMenu() {
    mnu_histogram_ = new QMenu(QString::fromUtf8("&Histogram"), this);
    mnu_histogram_->setObjectName("mnu_histogram");
    QAction* stat = mnu_histogram_->addAction(QString::fromUtf8("&Statystyka"),
                                              QKeySequence("Ctrl+A"), this, &Tf_hist::btn1Click);
    stat->setObjectName("mnu_stat");
    QAction* gauss = mnu_histogram_->addAction(QString::fromUtf8("Krzywa &Gaussa"),
                                               QKeySequence("Ctrl+G"), this, &Tf_hist::btn2Click);
    gauss->setObjectName("mnu_gauss");
    // The shortcuts work while this window has the focus, whichever menu bar shows the menu.
    for (QAction* action : {stat, gauss}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
}

void Tf_hist::ApplyConfig(const TConfig& settings) {
    stats_->SetSettings(settings);
    ApplyBinSlider(bins_slider_, settings);
    histogram_view_->update();
}

int Tf_hist::Bins() const {
    return bins_slider_->value();
}

void Tf_hist::SetBins(int bins) {
    bins_slider_->setValue(bins);
}

void Tf_hist::btn1Click() {
    if (SaysNothingToShow())
        return;
    Tf_report report(this);
    report.setWindowTitle(ToQt("Analiza statystyczna zmiennej " + stats_->Name()));
    report.SetText(ToQt(stats_->Report()));
    report.SetLabBlock(LabBlock());
    report.SetMiddleCaption(QString::fromUtf8("Krzywa &Gaussa"));
    open_report_ = &report;
    const int result = Prompter::Current().RunDialog(&report);
    open_report_ = nullptr;
    if (result == Tf_report::kDraw) {
        TConfig settings = stats_->Settings();
        settings.hist_gauss = true;
        stats_->SetSettings(settings);
        histogram_view_->update();
    } else if (result == Tf_report::kPrint) {
        PrintReportText(this, report.windowTitle(), report.Text());
    }
}

QString Tf_hist::LabBlock() const {
    const std::optional<LabStats> lab = ComputeLabStats(stats_->Values(), type_b_);
    if (!lab)
        return QString();
    return ToQt(LabStatsBlock(*lab, stats_->Name(), stats_->Unit(), type_b_origin_));
}

void Tf_hist::btn2Click() {
    TConfig settings = stats_->Settings();
    settings.hist_gauss = !settings.hist_gauss;
    stats_->SetSettings(settings);
    histogram_view_->update();
}

void Tf_hist::btn_configClick() {
    Tf_config dialog(this, stats_->Settings());
    dialog.SelectPage(Tf_config::kHistogramPage);
    if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
        return;
    // This window's own settings: a new deviation kind changes its statistics, report and
    // curve, unlike the program's settings, which leave an open summary as it was made.
    stats_->SetSettingsRecomputing(dialog.Config());
    deviation_kind_ = dialog.Config().hist_dx_type;
    ApplyConfig(dialog.Config());
}

void Tf_hist::mnu_toggleClick() {
    toggle_->Toggle();
}

QSize Tf_hist::PictureSize() const {
    return histogram_view_->size();
}

bool Tf_hist::Save() {
    if (SaysNothingToShow())
        return false;
    QString filter;
    QString path = Prompter::Current().SaveFileName(
        this, QString::fromUtf8("Zapis histogramu do pliku..."),
        ProposedPictureName(windowTitle(), HistogramSaveFilter()), HistogramSaveFilter(), &filter);
    if (path.isEmpty())
        return false;
    path = WithPictureExtension(path, HistogramSaveFilter(), filter);
    const TVarStats& stats = *stats_;
    const int bins = Bins();
    if (!SavePicture(path, PictureSize(), [&](QPaintDevice& device, QSize size) {
            QPainter painter(&device);
            DrawHistogramInto(stats, painter, size, bins);
        })) {
        ReportSaveFailure(this, path);
        return false;
    }
    return true;
}

void Tf_hist::CopyToClipboard() {
    if (SaysNothingToShow())
        return;
    const TVarStats& stats = *stats_;
    const int bins = Bins();
    CopyPictureToClipboard(PictureSize(), [&](QPaintDevice& device, QSize size) {
        QPainter painter(&device);
        DrawHistogramInto(stats, painter, size, bins);
    });
}

void Tf_hist::Print() {
    if (SaysNothingToShow())
        return;
    std::unique_ptr<QPrinter> job = NewJobPrinter(FramePrinterSetup());
    QPrinter& printer = *job;
    QPrintDialog dialog(&printer, this);
    if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
        return;
    printer.setDocName(ToQt("[Mirax] Wydruk histogramu " + stats_->Name()));
    QPainter painter;
    if (!PrinterProblem(printer).isEmpty() || !painter.begin(&printer)) {
        ReportPrintFailure(this, printer);
        return;
    }
    const TConfig& s = stats_->Settings();
    const double w = printer.width();
    const double h = printer.height();
    // Fractions from a hand-edited settings file may be anything; keep the pixels in range.
    auto pixels = [](double value) {
        return static_cast<int>(std::clamp(std::isfinite(value) ? value : 0.0, -1e6, 1e6));
    };
    try {
        DrawHistogram(*stats_, painter, Bins(), pixels(w * s.hist_prn_marg_left),
                      pixels(h * s.hist_prn_marg_top),
                      pixels(w * (1 - s.hist_prn_marg_left - s.hist_prn_marg_right)),
                      pixels(h * (1 - s.hist_prn_marg_top - s.hist_prn_marg_bottom)));
    } catch (...) {
        // A failure while drawing must not leave the print job open; it ends below.
    }
    painter.end();
}

}  // namespace mirax::ui
