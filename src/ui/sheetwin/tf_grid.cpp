// Tf_grid: construction, settings, grids, toolbars and the window's menus.
#include "ui/sheetwin/tf_grid.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "core/io/parallel_rows.h"
#include "core/sheet/sheet_extent.h"
#include "core/sheet/transformations.h"
#include "core/sheet/uncertainty.h"
#include "core/sheet/undo_history.h"
#include "ui/app/colours.h"
#include "ui/app/error_display.h"
#include "ui/app/menu_items.h"
#include "ui/app/tex_background.h"
#include "ui/app/tf_main.h"
#include "ui/icons/glyphs.h"
#include "ui/sheetwin/header_table_model.h"
#include "ui/sheetwin/recovery_copy.h"
#include "ui/sheetwin/sheet_grid_view.h"
#include "ui/sheetwin/sheet_table_model.h"

namespace mirax::ui {

namespace {

constexpr int kRowHeight = 18;
constexpr int kDefaultColumnWidth = 60;
constexpr int kCollapsedButtonWidth = 30;
constexpr int kExpandedButtonWidth = 130;

}  // namespace

Tf_grid::Tf_grid(Tf_main* owner, const TConfig& settings, QWidget* parent)
    : QMainWindow(parent), owner_(owner) {
    setWindowTitle("Dane");
    data_model_ = new SheetTableModel(nullptr, this);
    header_model_ = new HeaderTableModel(nullptr, this);
    BuildGrids();
    BuildMenus();
    BuildToolbars();
    BuildPopups();
    if (owner_ && owner_->Recovery())
        recovery_ = std::make_unique<RecoveryCopy>(owner_->Recovery(), *this);
    ApplyConfig(settings);
    modified_ = false;
}

Tf_grid::~Tf_grid() {
    for (const QPointer<QWidget>& window : analysis_windows_) {
        if (window)
            window->close();
    }
    if (sheet_)
        sheet_->SetObserver(nullptr);
}

void Tf_grid::BuildGrids() {
    auto* centre = new QWidget(this);
    auto* layout = new QGridLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    sg1 = new SheetGridView(centre);
    sg2 = new SheetGridView(centre);
    sg1->setObjectName("sg1");
    sg2->setObjectName("sg2");
    // Texts too wide for their column are cut at the edge, not shortened with an ellipsis.
    sg1->setTextElideMode(Qt::ElideNone);
    sg2->setTextElideMode(Qt::ElideNone);
    sg1->setModel(header_model_);
    sg2->setModel(data_model_);
    sg2->SetEnterMovesDown(true);
    sg1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sg2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    int frame = sg1->frameWidth();
    sg1->setFixedHeight(kHeaderRows * kRowHeight + 2 * frame);
    // sg1 leaves room for sg2's vertical scroll bar, so both viewports are equally wide and
    // scroll over the same range.
    auto* corner = new QWidget(centre);
    corner->setFixedWidth(sg2->verticalScrollBar()->sizeHint().width());
    layout->addWidget(sg1, 0, 0);
    layout->addWidget(corner, 0, 1);
    layout->addWidget(sg2, 1, 0, 1, 2);
    setCentralWidget(centre);

    connect(sg1->horizontalScrollBar(), &QScrollBar::valueChanged, sg2->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(sg2->horizontalScrollBar(), &QScrollBar::valueChanged, sg1->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(sg1, &SheetGridView::LeftBelow, this, [this](int c) {
        int top = std::max(sg2->rowAt(0), 0);
        sg2->setFocus();
        sg2->setCurrentIndex(data_model_->index(top, c));
    });
    connect(sg2, &SheetGridView::LeftAbove, this, [this](int c) {
        int row = std::max(sg1->currentIndex().row(), 1);
        sg1->setFocus();
        sg1->setCurrentIndex(header_model_->index(row, c));
    });
    connect(sg2, &SheetGridView::DeletePressed, this,
            Guarded(this, [this] { ClearSelectedCells(); }));
    connect(sg1, &SheetGridView::CellSelected, this, &Tf_grid::sg1SelectCell);
    connect(sg2, &SheetGridView::CellSelected, this, &Tf_grid::sg2SelectCell);
    header_model_->SetEditHandler([this](int c, int r, const std::string& text) {
        RunCommand(this, [&] { sg1AfterEdit(c, r, text); });
    });
    data_model_->SetEditHandler([this](int c, int r, const std::string& text) {
        RunCommand(this, [&] { sg2AfterEdit(c, r, text); });
    });
}

void Tf_grid::BuildMenus() {
    mnu_operations = new QMenu("Ope&racje", this);
    mnu_hist = AddItem(mnu_operations, "&Analiza statystyczna + Histogram", Qt::Key_F3);
    mnu_graph = AddItem(mnu_operations, "&Badanie zależności + Wykres", Qt::Key_F4);
    mnu_morph = mnu_operations->addMenu("&Przekształcenia danych...");
    const MorphActions morph_items = AddMorphItems(mnu_morph, MorphPlace::kOperationsMenu);
    mnu_pmm_simple = morph_items[0];
    mnu_pmm_komb = morph_items[1];
    mnu_pmm_deriv = morph_items[2];
    mnu_pmm_simple_re = morph_items[3];
    mnu_pmm_mean = morph_items[4];
    mnu_uncert = AddItem(mnu_operations, "&Niepewność zmiennej...");
    mnu_show_uncert = AddItem(mnu_operations, "Pokaż niepewności w &komórkach");
    mnu_show_uncert->setCheckable(true);
    mnu_show_uncert->setChecked(true);
    mnu_edit = new QMenu("&Edycja", this);
    mnu_undo = AddItem(mnu_edit, "&Cofnij", QKeySequence::Undo);
    mnu_redo = AddItem(mnu_edit, "&Ponów", Qt::CTRL | Qt::Key_Y);
    mnu_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    mnu_edit->addSeparator();
    mnu_paste = AddItem(mnu_edit, "&Wklej", QKeySequence::Paste);
    mnu_edit->addSeparator();
    mnu_sort = AddItem(mnu_edit, "&Sortowanie kolumn...");
    mnu_clear = AddItem(mnu_edit, "&Czyszczenie kolumn...");
    mnu_generation = AddItem(mnu_edit, "&Generacja ciągu liczb", Qt::Key_F9);
    mnu_comment = AddItem(mnu_edit, "&Opis danych", Qt::Key_F2);
    // The shortcuts work while this window is active, whether or not its menus are merged.
    for (QMenu* menu : {mnu_operations, mnu_morph, mnu_edit}) {
        for (QAction* action : menu->actions()) {
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(action);
        }
    }
    connect(mnu_undo, &QAction::triggered, this, Guarded(this, [this] { mnu_undoClick(); }));
    connect(mnu_redo, &QAction::triggered, this, Guarded(this, [this] { mnu_redoClick(); }));
    connect(mnu_paste, &QAction::triggered, this, Guarded(this, [this] { mnu_pasteClick(); }));
    connect(mnu_comment, &QAction::triggered, this, Guarded(this, [this] { mnu_commentClick(); }));
    connect(mnu_generation, &QAction::triggered, this,
            Guarded(this, [this] { mnu_generationClick(); }));
    connect(mnu_sort, &QAction::triggered, this, Guarded(this, [this] { mnu_sortClick(); }));
    connect(mnu_clear, &QAction::triggered, this, Guarded(this, [this] { mnu_clearClick(); }));
    connect(mnu_hist, &QAction::triggered, this, Guarded(this, [this] { mnu_histClick(); }));
    connect(mnu_show_uncert, &QAction::toggled, this, Guarded(this, [this] {
                data_model_->SetShowUncertainties(mnu_show_uncert->isChecked());
                ColumnWidthBatch batch(*this);
                for (int c = 1; c < sheet_->ColCount(); ++c) {
                    if (sheet_->HasData(c) && ColumnHasUncertainty(*sheet_, c))
                        FitColumnWidth(c);
                }
            }));
    // From the menu it is the column of the data grid's current cell.
    connect(mnu_uncert, &QAction::triggered, this, Guarded(this, [this] {
                QModelIndex current = sg2->currentIndex();
                UncertaintyOfColumn(current.isValid() ? current.column() : 0);
            }));
    connect(mnu_graph, &QAction::triggered, this, Guarded(this, [this] { mnu_graphClick(); }));
}

void Tf_grid::BuildToolbars() {
    pm_morph = new QMenu(this);
    AddMorphItems(pm_morph, MorphPlace::kToolbarMenu);

    tb_tools = new QToolBar("Narzędzia arkusza", this);
    tb_file = new QToolBar("Plik", this);
    tb_tools->setIconSize(QSize(16, 16));
    tb_file->setIconSize(QSize(16, 16));
    auto make_button = [](QToolBar* bar, const QString& caption, const QIcon& icon) {
        auto* button = new QToolButton(bar);
        button->setText(caption);
        button->setToolTip(QString(caption).remove('&'));
        button->setIcon(icon);
        bar->addWidget(button);
        return button;
    };
    btn_morph = make_button(tb_tools, "&Przekształcenia...", GlyphIcon(Glyph::kMorph));
    btn_morph->setMenu(pm_morph);
    btn_morph->setPopupMode(QToolButton::InstantPopup);
    btn_graph = make_button(tb_tools, "&Badanie zależności", GlyphIcon(Glyph::kGraph));
    btn_hist = make_button(tb_tools, "&Analiza statystyczna", GlyphIcon(Glyph::kHistogram));
    // The captions are set in a font small enough for each to fit the expanded width.
    QFont caption_font = btn_morph->font();
    caption_font.setPointSizeF(std::min(caption_font.pointSizeF(), 8.0));
    auto fits = [&caption_font](const QString& caption) {
        // Glyph, the menu arrow of btn_morph and the button's margins take about 44 pixels.
        return QFontMetrics(caption_font).horizontalAdvance(QString(caption).remove('&')) + 44 <=
               kExpandedButtonWidth;
    };
    while (caption_font.pointSizeF() > 6.0 &&
           !(fits(btn_morph->text()) && fits(btn_graph->text()) && fits(btn_hist->text()))) {
        caption_font.setPointSizeF(caption_font.pointSizeF() - 0.5);
    }
    for (QToolButton* button : {btn_morph, btn_graph, btn_hist}) {
        button->setFont(caption_font);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFixedWidth(kExpandedButtonWidth);
    }
    btn_new = make_button(tb_file, "Nowy", GlyphIcon(Glyph::kNew));
    btn_open = make_button(tb_file, "Otwórz...", GlyphIcon(Glyph::kOpen));
    btn_save = make_button(tb_file, "Zapisz...", GlyphIcon(Glyph::kSave));
    for (QToolButton* button : {btn_new, btn_open, btn_save}) {
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    addToolBar(Qt::TopToolBarArea, tb_tools);
    addToolBar(Qt::TopToolBarArea, tb_file);
    // The docks around the grids show the program's paper texture.
    ApplyTexBackground(tb_tools);
    ApplyTexBackground(tb_file);

    connect(btn_graph, &QToolButton::clicked, this, Guarded(this, [this] { mnu_graphClick(); }));
    connect(btn_hist, &QToolButton::clicked, this, Guarded(this, [this] { mnu_histClick(); }));
    connect(btn_new, &QToolButton::clicked, this, Guarded(this, [this] { NewSheetFromToolbar(); }));
    connect(btn_open, &QToolButton::clicked, this, Guarded(this, [this] { Open(); }));
    connect(btn_save, &QToolButton::clicked, this, Guarded(this, [this] { Save(); }));

    pm_toggle = new QMenu(this);
    mnu_toggle = AddItem(pm_toggle, "&Zwiń pasek narzędzi");
    connect(mnu_toggle, &QAction::triggered, this, [this] { mnu_toggleClick(); });
    for (QToolBar* bar : {tb_tools, tb_file}) {
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bar, &QWidget::customContextMenuRequested, this,
                [this, bar](const QPoint& at) { pm_toggle->popup(bar->mapToGlobal(at)); });
    }
    setContextMenuPolicy(Qt::NoContextMenu);
}

void Tf_grid::mnu_toggleClick() {
    tools_collapsed_ = !tools_collapsed_;
    for (QToolButton* button : {btn_hist, btn_graph, btn_morph}) {
        button->setToolButtonStyle(tools_collapsed_ ? Qt::ToolButtonIconOnly
                                                    : Qt::ToolButtonTextBesideIcon);
        button->setFixedWidth(tools_collapsed_ ? kCollapsedButtonWidth : kExpandedButtonWidth);
    }
    mnu_toggle->setText(tools_collapsed_ ? "Rozwiń pasek narzędzi" : "Zwiń pasek narzędzi");
}

QList<QMenu*> Tf_grid::MergedMenus() const {
    return {mnu_operations, mnu_edit};
}

void Tf_grid::ApplyConfig(const TConfig& settings) {
    // Renewed titles and formats of empty columns are no change of the user's data.
    bool modified = modified_;
    settings_ = settings;
    if (!sheet_) {
        sheet_ = std::make_unique<TDataSheet>(settings_);
        sheet_->SetObserver(this);
        data_model_->SetSheet(sheet_.get());
        header_model_->SetSheet(sheet_.get());
        UnrecordedChanges titles(*sheet_);
        TitleColumns(*sheet_, settings_.format, false);
    } else {
        UnrecordedChanges titles(*sheet_);
        // Smaller sizes are for new sheets: an open one keeps everything it holds.
        sheet_->Resize(SettingsKeepingContent(*sheet_, settings_));
        data_model_->Reset();
        header_model_->Reset();
        TitleColumns(*sheet_, settings_.format, true);
    }
    HistoryChanged();
    if (recovery_)
        recovery_->SetInterval(settings_.recovery_seconds);
    ApplyColours();
    if (settings_.tb_short)
        mnu_toggleClick();
    ApplySizes();
    modified_ = modified;
    update();
}

void Tf_grid::ApplyColours() {
    QColor active = ColourFromSetting(settings_.cl_active);
    QColor header = ColourFromSetting(settings_.cl_sg1);
    QColor selected = ColourFromSetting(settings_.cl_selected_cell);
    data_model_->SetColours(active, ColourFromSetting(settings_.cl_deactive), selected);
    header_model_->SetColours(header, selected);
    QPalette data_palette = sg2->palette();
    data_palette.setColor(QPalette::Base, active);
    data_palette.setColor(QPalette::Highlight, active);
    data_palette.setColor(QPalette::HighlightedText, Qt::black);
    sg2->setPalette(data_palette);
    QPalette header_palette = sg1->palette();
    header_palette.setColor(QPalette::Base, header);
    header_palette.setColor(QPalette::Highlight, header);
    header_palette.setColor(QPalette::HighlightedText, Qt::black);
    sg1->setPalette(header_palette);
}

void Tf_grid::ApplySizes() {
    int columns = sheet_->ColCount();
    widths_.resize(columns, kDefaultColumnWidth);
    content_width_.assign(columns, -1);
    changed_rows_.assign(columns, {});
    many_changed_.assign(columns, true);
    sg1->setColumnHidden(0, true);
    sg2->setColumnHidden(0, true);
    {
        const ColumnWidthBatch batch(*this);
        for (int c = 1; c < columns; ++c)
            SetColumnWidth(c, widths_[c]);
    }
    // Both row-label columns are equally wide, so the data columns stay one above the other.
    QFontMetrics metrics(sg2->verticalHeader()->font());
    int label = metrics.horizontalAdvance(" jednostki: ");
    int numbers = metrics.horizontalAdvance(
        QString(QString::number(sheet_->RowCount()).size() + 1, QChar('0')));
    int width = std::max(label, numbers) + 12;
    sg1->verticalHeader()->setFixedWidth(width);
    sg2->verticalHeader()->setFixedWidth(width);
}

Tf_grid::ColumnWidthBatch::ColumnWidthBatch(Tf_grid& grid) : grid_(grid) {
    // A header that paints after each resize finds the positions of all sections after it
    // first: a width for each of 100,000 columns took seconds. Without updates a resize only
    // records the size, and the grids repaint once at the end.
    for (SheetGridView* view : {grid_.sg1, grid_.sg2})
        view->horizontalHeader()->setUpdatesEnabled(false);
}

Tf_grid::ColumnWidthBatch::~ColumnWidthBatch() {
    for (SheetGridView* view : {grid_.sg1, grid_.sg2}) {
        view->horizontalHeader()->setUpdatesEnabled(true);
        view->horizontalHeader()->viewport()->update();
        view->viewport()->update();
    }
}

void Tf_grid::SetColumnWidth(int c, int width) {
    if (c < 0 || c >= static_cast<int>(widths_.size()))
        return;
    widths_[c] = width;
    // Each resize makes the header recount its sections' positions: a sheet of 100,000
    // columns set to the width they already have took seconds to open.
    if (sg1->columnWidth(c) != width)
        sg1->setColumnWidth(c, width);
    if (sg2->columnWidth(c) != width)
        sg2->setColumnWidth(c, width);
}

int Tf_grid::ColumnWidth(int c) const {
    return c >= 0 && c < static_cast<int>(widths_.size()) ? widths_[c] : 0;
}

int Tf_grid::TextWidth(const std::string& text) const {
    return text_widths_.Of(sg2->font(), text) + 10;
}

int Tf_grid::ContentWidth(int c) const {
    int widest = 0;
    for (int row = 0; row < kHeaderRows; ++row)
        widest = std::max(widest, TextWidth(header_model_->ShownText(c, row)));
    const bool with_u = data_model_->ShowUncertainties() && ColumnHasUncertainty(*sheet_, c);
    // Digits are equally wide in the grid fonts, so the longest text is the widest one: the
    // first longest in row order, looked for in pieces of rows on several threads.
    constexpr int kPieceRows = 1 << 16;
    const int rows = sheet_->LastFilledRow(c) + 1;
    const int pieces = (rows + kPieceRows - 1) / kPieceRows;
    std::vector<std::string> longest(static_cast<std::size_t>(pieces));
    const auto bytes = static_cast<std::size_t>(rows) * 8;
    ForEachPiece(pieces, ReadingThreads(bytes), [&](int p) {
        std::string& found = longest[static_cast<std::size_t>(p)];
        const int end = std::min(rows, (p + 1) * kPieceRows);
        for (int r = sheet_->FirstFilledRow(c, p * kPieceRows); r >= 0 && r < end;
             r = sheet_->FirstFilledRow(c, r + 1)) {
            std::string text = with_u ? data_model_->CellText(c, r) : sheet_->GetContent(c, r);
            if (text.size() > found.size())
                found = std::move(text);
        }
    });
    std::string widest_text;
    for (std::string& text : longest) {
        if (text.size() > widest_text.size())
            widest_text = std::move(text);
    }
    return std::max(widest, TextWidth(widest_text));
}

void Tf_grid::FitColumnWidth(int c) {
    if (c < 1 || c >= sheet_->ColCount())
        return;
    content_width_[c] = ContentWidth(c);
    changed_rows_[c].clear();
    many_changed_[c] = false;
    SetColumnWidth(c, std::max(content_width_[c], static_cast<int>(settings_.min_col_size)));
}

void Tf_grid::FitColumnAfterChanges(int c) {
    if (c < 1 || c >= sheet_->ColCount())
        return;
    if (content_width_[c] < 0 || many_changed_[c]) {
        FitColumnWidth(c);
        return;
    }
    int widest = content_width_[c];
    for (int row = 0; row < kHeaderRows; ++row)
        widest = std::max(widest, TextWidth(header_model_->ShownText(c, row)));
    const bool with_u = data_model_->ShowUncertainties() && ColumnHasUncertainty(*sheet_, c);
    for (int r : changed_rows_[c])
        widest = std::max(
            widest, TextWidth(with_u ? data_model_->CellText(c, r) : sheet_->GetContent(c, r)));
    content_width_[c] = widest;
    changed_rows_[c].clear();
    SetColumnWidth(c, std::max(widest, static_cast<int>(settings_.min_col_size)));
}

void Tf_grid::FocusFormatCell(int c) {
    sg1->setFocus();
    sg1->setCurrentIndex(header_model_->index(kHeaderFormat, c));
}

}  // namespace mirax::ui
