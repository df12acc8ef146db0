// The graph window: construction order, settings, fits, mouse position and exports.
#include "ui/analysis/tf_graph.h"

#include <qcustomplot.h>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <optional>

#include "core/analysis/collect.h"
#include "core/analysis/residuals.h"
#include "core/analysis/result_formula.h"
#include "core/analysis/rounding.h"
#include "core/sheet/cell_format.h"
#include "draw/graph_settings.h"
#include "draw/qt_text.h"
#include "draw/xy_graph.h"
#include "ui/analysis/analysis_toolbar.h"
#include "ui/analysis/analysis_window.h"
#include "ui/analysis/picture_names.h"
#include "ui/analysis/tf_mousepos.h"
#include "ui/analysis/tf_report.h"
#include "ui/analysis/tf_result.h"
#include "ui/analysis/toolbar_toggle.h"
#include "ui/app/print_job.h"
#include "ui/app/prompter.h"
#include "ui/icons/glyphs.h"
#include "ui/settings/tf_config.h"

namespace mirax::ui {

Tf_graph::Tf_graph(QWidget* owner, const TXYData& xy_data, const TConfig& settings)
    : QMainWindow(owner), settings_(settings) {
    setObjectName("Tf_graph");
    setAttribute(Qt::WA_DeleteOnClose);
    graph_ = new TxyGraph;
    lab_status_ = SetCentralWithBanner(this, graph_);
    connect(graph_, &TxyGraph::TooManyPoints, this, &Tf_graph::xygTooManyPoints);
    connect(graph_, &TxyGraph::MouseMoved, this, &Tf_graph::xygMouseMove);
    connect(graph_, &TxyGraph::MousePressed, this, &Tf_graph::xygMouseMove);
    BuildToolbar();
    BuildMenu();
    resize(640, 480);

    SetData(xy_data);
}

Tf_graph::~Tf_graph() = default;

void Tf_graph::SetData(const TXYData& xy_data) {
    const FitKind shown = drawn_;
    setWindowTitle(
        ToQt(xy_data.title + " - Zależność " + xy_data.y_name + " (" + xy_data.x_name + ")"));
    x_format_ = xy_data.x_format;
    y_format_ = xy_data.y_format;
    line_ = FitLine(xy_data);
    parabola_ = FitParabola(xy_data);
    origin_ = FitOrigin(xy_data);
    data_ = xy_data;
    drawn_ = FitOk(shown) ? shown : FitKind::kNone;
    if (drawn_ == FitKind::kNone)
        SetResiduals(false);
    Replot();
    ShowStatus(xy_data.Count() == 0 ? NoActivePairsText(xy_data.x_name, xy_data.y_name) : "");
}

void Tf_graph::SetDataGone(const std::string& why) {
    line_ = {};
    parabola_ = {};
    origin_ = {};
    data_ = {};
    SetResiduals(false);
    graph_->Suspend();
    graph_->ClearSeries();
    DrawCurve(FitKind::kNone);
    graph_->Resume();
    ShowStatus(why);
}

void Tf_graph::ShowStatus(const std::string& text) {
    status_ = text;
    ShowBanner(lab_status_, text);
    if (open_report_)
        open_report_->SetText(FitText(open_report_kind_));
}

QString Tf_graph::StatusText() const {
    return ToQt(status_);
}

bool Tf_graph::FitOk(FitKind kind) const {
    return Parameters(kind) != nullptr;
}

const TFitParameters* Tf_graph::Parameters(FitKind kind) const {
    switch (kind) {
        case FitKind::kLine:
            return line_.ok ? &line_.parameters : nullptr;
        case FitKind::kParabola:
            return parabola_.ok ? &parabola_.parameters : nullptr;
        case FitKind::kOrigin:
            return origin_.ok ? &origin_.parameters : nullptr;
        case FitKind::kNone:
            break;
    }
    return nullptr;
}

void Tf_graph::AddResult(FitKind kind, const std::string& definition) {
    results_.emplace_back(kind, definition);
    if (open_report_ && open_report_kind_ == kind)
        open_report_->SetText(FitText(kind));
}

QString Tf_graph::FitText(FitKind kind) const {
    if (!status_.empty())
        return ToQt(status_);
    const TFitParameters* parameters = Parameters(kind);
    if (parameters == nullptr) {
        const char* what = kind == FitKind::kLine       ? "regresji liniowej"
                           : kind == FitKind::kParabola ? "regresji kwadratowej"
                                                        : "prostej przez początek układu";
        return ToQt(std::string("Dopasowanie ") + what +
                    " do tego zestawu danych jest niemożliwe.\n");
    }
    std::string text = kind == FitKind::kLine       ? line_.report
                       : kind == FitKind::kParabola ? parabola_.report
                                                    : origin_.report;
    // The results are those of today's parameters: the sheet may have changed since.
    // The constants table is read only for a report that has results: this text is made
    // again after every change of the followed columns.
    std::optional<ConstantSymbols> constants;
    for (const auto& [result_kind, definition] : results_) {
        if (result_kind != kind)
            continue;
        if (!constants) {
            if (!text.empty() && text.back() != '\n')
                text += '\n';
            text += "-------------\nWyniki:\n";
            constants = LoadedConstantSymbols();
        }
        const TResult result = EvaluateResult(definition, *parameters, *constants);
        text += result.ok ? result.text : definition + ": " + result.error;
        text += "\n";
    }
    return ToQt(text);
}

void Tf_graph::SetResiduals(bool on) {
    residuals_ = on;
    if (mnu_residuals_ != nullptr)
        mnu_residuals_->setChecked(on);
}

void Tf_graph::Replot() {
    graph_->Suspend();
    if (residuals_) {
        FitEstimate fit;
        fit.model = drawn_ == FitKind::kParabola ? FitModel::kParabola
                    : drawn_ == FitKind::kOrigin ? FitModel::kOrigin
                                                 : FitModel::kLine;
        fit.value = Parameters(drawn_)->value;
        const TXYData residuals = Residuals(data_, fit);
        PlotPairs(*graph_, residuals);
        graph_->SetTitle(ToQt("Reszty dopasowania " + residuals.y_name));
    } else {
        PlotPairs(*graph_, data_);
    }
    ApplyConfig(settings_);
    graph_->Resume();
}

void Tf_graph::DrawCurve(FitKind kind) {
    if (!FitOk(kind))
        kind = FitKind::kNone;
    const FitKind before = drawn_;
    drawn_ = kind;
    if (residuals_ && kind != before) {
        // The residuals are those of the drawn fit: another fit shows its own, none the data.
        if (kind == FitKind::kNone)
            SetResiduals(false);
        Replot();
        return;
    }
    if (residuals_)
        graph_->SetCurve(TxyGraph::CurveKind::kLine, 0.0, 0.0, 0.0);
    else if (kind == FitKind::kLine)
        graph_->SetCurve(TxyGraph::CurveKind::kLine, 0.0, line_.a, line_.b);
    else if (kind == FitKind::kOrigin)
        graph_->SetCurve(TxyGraph::CurveKind::kLine, 0.0, origin_.a, 0.0);
    else if (kind == FitKind::kParabola)
        graph_->SetCurve(TxyGraph::CurveKind::kParabola, parabola_.a, parabola_.b, parabola_.c);
    else
        graph_->SetCurve(TxyGraph::CurveKind::kNone);
    UpdateEquation();
    const bool drawn = kind != FitKind::kNone;
    btn_delreg_action_->setVisible(drawn);
    mnu_delreg_->setEnabled(drawn);
}

void Tf_graph::BuildToolbar() {
    QToolBar* tools = NewToolsBar(QString::fromUtf8("Narzędzia wykresu"));
    QToolButton* lin =
        NewToolButton("btn_reg_lin", "Regresja &liniowa", GlyphIcon(Glyph::kRegLine));
    QToolButton* quadr =
        NewToolButton("btn_reg_quadr", "Regr. &kwadratowa", GlyphIcon(Glyph::kRegParabola));
    QToolButton* origin =
        NewToolButton("btn_reg_origin", "Przez &zero", GlyphIcon(Glyph::kRegOrigin));
    QToolButton* result = NewToolButton("btn_result", "&Wynik", GlyphIcon(Glyph::kResult));
    QToolButton* config = NewToolButton("btn_config", "K&onfiguracja", GlyphIcon(Glyph::kSettings));
    config->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btn_delreg_ = NewToolButton("btn_delreg", "Usuń linię regresji", GlyphIcon(Glyph::kDeleteLine));
    connect(lin, &QToolButton::clicked, this, &Tf_graph::mnu_reg_linClick);
    connect(quadr, &QToolButton::clicked, this, &Tf_graph::mnu_reg_quadrClick);
    connect(origin, &QToolButton::clicked, this, &Tf_graph::mnu_reg_originClick);
    connect(result, &QToolButton::clicked, this, &Tf_graph::mnu_resultClick);
    connect(config, &QToolButton::clicked, this, &Tf_graph::btn_configClick);
    connect(btn_delreg_, &QToolButton::clicked, this, &Tf_graph::mnu_delregClick);
    tools->addWidget(lin);
    tools->addWidget(quadr);
    tools->addWidget(origin);
    tools->addWidget(result);
    tools->addWidget(config);
    btn_delreg_action_ = tools->addWidget(btn_delreg_);
    btn_delreg_action_->setObjectName("btn_delreg_action");
    btn_delreg_action_->setVisible(false);
    QAction* mnu_toggle = AddToggleMenu(tools);
    connect(mnu_toggle, &QAction::triggered, this, &Tf_graph::mnu_toggleClick);
    toggle_ = std::make_unique<ToolbarToggle>(
        std::vector<QToolButton*>{lin, quadr, origin, result, btn_delreg_}, mnu_toggle);
    addToolBar(Qt::TopToolBarArea, tools);
}

void Tf_graph::BuildMenu() {
    mnu_graph_ = new QMenu(QString::fromUtf8("&Wykres"), this);
    mnu_graph_->setObjectName("mnu_graph");
    auto add = [this](const char* name, const char* caption, const char* keys,
                      void (Tf_graph::*handler)()) {
        QAction* action =
            mnu_graph_->addAction(QString::fromUtf8(caption), QKeySequence(keys), this, handler);
        action->setObjectName(name);
        // The shortcuts work while this window has the focus, whichever menu bar shows the menu.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        return action;
    };
    add("mnu_reg_lin", "Dopasuj regresję &liniową", "Ctrl+L", &Tf_graph::mnu_reg_linClick);
    add("mnu_reg_quadr", "Dopasuj regresję &kwadratową", "Ctrl+K", &Tf_graph::mnu_reg_quadrClick);
    // Ctrl+0: through zero; Ctrl+O is the main window's Otwórz.
    add("mnu_reg_origin", "Dopasuj prostą przez &początek układu", "Ctrl+0",
        &Tf_graph::mnu_reg_originClick);
    mnu_residuals_ = add("mnu_residuals", "Wykres &reszt", "Ctrl+E", &Tf_graph::mnu_residualsClick);
    mnu_residuals_->setCheckable(true);
    mnu_equation_ =
        add("mnu_equation", "Równanie na &wykresie", "Ctrl+J", &Tf_graph::mnu_equationClick);
    mnu_equation_->setCheckable(true);
    add("mnu_result", "&Wynik z parametrów...", "Ctrl+R", &Tf_graph::mnu_resultClick);
    mnu_delreg_ = add("mnu_delreg", "&Usuń linię regresji", "Ctrl+U", &Tf_graph::mnu_delregClick);
    mnu_delreg_->setEnabled(false);
    mnu_mousepos_ =
        add("mnu_mousepos", "Podawaj pozycję &myszy", "Ctrl+M", &Tf_graph::mnu_mouseposClick);
    mnu_mousepos_->setCheckable(true);
}

void Tf_graph::ApplyConfig(const TConfig& settings) {
    settings_ = settings;
    graph_->Suspend();
    try {
        ApplyGraphSettings(*graph_, settings_);
        // Drawing the curve again draws it in the new style.
        DrawCurve(drawn_);
        if (settings_.tb_short)
            toggle_->SetCollapsed(true);
    } catch (...) {
        // What was applied stays; the plot is redrawn below.
    }
    graph_->Resume();
}

void Tf_graph::ShowFit(FitKind kind) {
    if (!status_.empty()) {
        Prompter::Current().Message(this, "Uwaga!", ToQt(status_));
        return;
    }
    if (!FitOk(kind)) {
        Prompter::Current().Message(this, "Niestety!", FitText(kind));
        return;
    }
    Tf_report window(this);
    window.setWindowTitle(kind == FitKind::kLine
                              ? QString::fromUtf8("Przybliżenie zależnością liniową")
                          : kind == FitKind::kParabola
                              ? QString::fromUtf8("Przybliżenie zależnością kwadratową")
                              : QString::fromUtf8("Przybliżenie prostą przez początek układu"));
    window.SetText(FitText(kind));
    // The sheet may change while the report is up: the report and the curve drawn from it
    // are those of the data at the moment of the choice.
    open_report_ = &window;
    open_report_kind_ = kind;
    const int result = Prompter::Current().RunDialog(&window);
    open_report_ = nullptr;
    if (result == Tf_report::kDraw) {
        DrawCurve(kind);
    } else if (result == Tf_report::kPrint) {
        PrintReportText(this, window.windowTitle(), window.Text());
    }
}

void Tf_graph::mnu_reg_linClick() {
    ShowFit(FitKind::kLine);
}

void Tf_graph::mnu_reg_quadrClick() {
    ShowFit(FitKind::kParabola);
}

void Tf_graph::mnu_reg_originClick() {
    ShowFit(FitKind::kOrigin);
}

namespace {

// The unit of a parameter multiplying x^power: y's unit over x's to that power.
std::string ParameterUnit(const std::string& y_unit, const std::string& x_unit, int power) {
    if (power == 0 || x_unit.empty())
        return y_unit;
    std::string unit = (y_unit.empty() ? "1" : y_unit) + "/";
    const bool compound = x_unit.find_first_of("*/·^ ") != std::string::npos;
    unit += compound ? "(" + x_unit + ")" : x_unit;
    if (power > 1)
        unit += "^" + std::to_string(power);
    return unit;
}

}  // namespace

void Tf_graph::UpdateEquation() {
    const TFitParameters* parameters = Parameters(drawn_);
    const bool show = mnu_equation_ != nullptr && mnu_equation_->isChecked() && parameters;
    if (!show) {
        if (equation_ != nullptr)
            equation_->setVisible(false);
        return;
    }
    if (equation_ == nullptr) {
        equation_ = new QCPItemText(graph_->Plot());
        equation_->setObjectName("equation");
        equation_->setClipToAxisRect(false);
        equation_->position->setType(QCPItemPosition::ptAxisRectRatio);
        equation_->position->setCoords(0.02, 0.03);
        equation_->setPositionAlignment(Qt::AlignTop | Qt::AlignLeft);
        equation_->setTextAlignment(Qt::AlignLeft);
        equation_->setPadding(QMargins(4, 2, 4, 2));
        equation_->setBrush(QBrush(QColor(255, 255, 255, 220)));
        equation_->setPen(QPen(QColor(160, 160, 160)));
    }
    const std::string& y = data_.y_name;
    const std::string& x = data_.x_name;
    std::string text;
    int powers[3] = {1, 0, 0};
    if (drawn_ == FitKind::kLine) {
        text = y + " = a·" + x + " + b";
    } else if (drawn_ == FitKind::kParabola) {
        text = y + " = a·" + x + "² + b·" + x + " + c";
        powers[0] = 2;
        powers[1] = 1;
    } else {
        text = y + " = a·" + x;
    }
    const char names[3] = {'a', 'b', 'c'};
    for (int k = 0; k < parameters->count; ++k) {
        const RoundedTexts rounded = RoundedWithUncertaintyTexts(
            parameters->value[k], std::sqrt(parameters->covariance[k][k]));
        const std::string unit = ParameterUnit(data_.y_unit, data_.x_unit, powers[k]);
        text += std::string("\n") + names[k] + " = ( " + rounded.value + " +/- " +
                rounded.uncertainty + " )" + (unit.empty() ? "" : " " + unit);
    }
    equation_->setText(ToQt(text));
    equation_->setVisible(true);
    graph_->Plot()->replot(QCustomPlot::rpQueuedReplot);
}

QString Tf_graph::EquationText() const {
    return equation_ != nullptr && equation_->visible() ? equation_->text() : QString();
}

void Tf_graph::mnu_equationClick() {
    UpdateEquation();
}

void Tf_graph::mnu_residualsClick() {
    // The action has already flipped its check mark.
    const bool on = mnu_residuals_->isChecked();
    if (on && !status_.empty()) {
        SetResiduals(false);
        Prompter::Current().Message(this, "Uwaga!", ToQt(status_));
        return;
    }
    if (on && drawn_ == FitKind::kNone) {
        SetResiduals(false);
        Prompter::Current().Message(
            this, "Uwaga!",
            QString::fromUtf8("Wykres reszt pokazuje reszty narysowanej linii regresji: najpierw "
                              "dopasuj zależność i narysuj jej linię."));
        return;
    }
    SetResiduals(on);
    Replot();
}

void Tf_graph::mnu_resultClick() {
    if (!status_.empty()) {
        Prompter::Current().Message(this, "Uwaga!", ToQt(status_));
        return;
    }
    const FitKind preferred = drawn_ != FitKind::kNone ? drawn_ : FitKind::kLine;
    Tf_result dialog(this, preferred);
    Prompter::Current().RunDialog(&dialog);
}

void Tf_graph::mnu_delregClick() {
    DrawCurve(FitKind::kNone);
}

void Tf_graph::mnu_mouseposClick() {
    // The action has already flipped its check mark; act on the state before the click.
    const bool was_checked = !mnu_mousepos_->isChecked();
    if (was_checked) {
        Tf_mousepos::Instance().hide();
    } else {
        Tf_mousepos::Instance().show();
    }
}

void Tf_graph::xygMouseMove(QPoint pixel) {
    if (!mnu_mousepos_->isChecked())
        return;
    const TxyGraph::Nearest nearest = graph_->NearestPoint(pixel);
    auto pair = [this](double x, double y) {
        return ToQt("( " + FormatCell(x, x_format_) + " ; " + FormatCell(y, y_format_) + " )");
    };
    if (nearest.inside) {
        Tf_mousepos::Instance().SetTexts(pair(nearest.x, nearest.y),
                                         pair(nearest.point_x, nearest.point_y),
                                         QString::number(nearest.index));
    } else {
        Tf_mousepos::Instance().SetTexts(pair(nearest.x, nearest.y),
                                         QString::fromUtf8("Poza obszarem"),
                                         QString::fromUtf8("Brak danych"));
    }
}

void Tf_graph::xygTooManyPoints() {
    Prompter::Current().Message(this, QString::fromUtf8("Błąd!"),
                                QString::fromUtf8("Za dużo punktów!"));
    close();
}

void Tf_graph::btn_configClick() {
    Tf_config dialog(this, settings_);
    dialog.SelectPage(Tf_config::kGraphPage);
    if (Prompter::Current().RunDialog(&dialog) == QDialog::Accepted)
        ApplyConfig(dialog.Config());
}

void Tf_graph::mnu_toggleClick() {
    toggle_->Toggle();
}

bool Tf_graph::Save() {
    QString filter;
    QString path = Prompter::Current().SaveFileName(
        this, QString::fromUtf8("Zapis wykresu do pliku..."),
        ProposedPictureName(windowTitle(), GraphSaveFilter()), GraphSaveFilter(), &filter);
    if (path.isEmpty())
        return false;
    path = WithPictureExtension(path, GraphSaveFilter(), filter);
    if (!graph_->SavePicture(path)) {
        ReportSaveFailure(this, path);
        return false;
    }
    return true;
}

void Tf_graph::CopyToClipboard() {
    graph_->CopyToClipboard();
}

void Tf_graph::Print() {
    std::unique_ptr<QPrinter> printer = NewJobPrinter(FramePrinterSetup());
    QPrintDialog dialog(printer.get(), this);
    if (Prompter::Current().RunDialog(&dialog) != QDialog::Accepted)
        return;
    printer->setDocName(windowTitle());
    if (!PrinterProblem(*printer).isEmpty() || !graph_->Print(*printer))
        ReportPrintFailure(this, *printer);
}

}  // namespace mirax::ui
