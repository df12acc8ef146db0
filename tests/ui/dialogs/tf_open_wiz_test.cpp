// Tf_open_wiz: the preview, typed and marked ranges, the checks, and "&Importuj".
#include "ui/dialogs/tf_open_wiz.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTableView>
#include <string>
#include <vector>

#include "support/dialog_test_prompter.h"
#include "ui/dialogs/preview_table_model.h"

namespace mirax::ui {
namespace {

using namespace testing;

// Lines of fields, as the delimited-text reader would count them.
class ListPreview : public DelimitedPreview {
  public:
    explicit ListPreview(std::vector<std::vector<std::string>> lines) : lines_(std::move(lines)) {
        for (const auto& line : lines_)
            columns_ = std::max(columns_, int(line.size()));
    }
    int FieldColumns() const override { return columns_; }
    int Lines() const override { return int(lines_.size()); }
    std::string_view Cell(int x, int y) const override {
        if (y < 1 || y > Lines() || x < 1 || x > int(lines_[y - 1].size()))
            return "";
        return lines_[y - 1][x - 1];
    }

  private:
    std::vector<std::vector<std::string>> lines_;
    int columns_ = 0;
};

// A million lines computed on demand: nothing may be copied per cell.
class HugePreview : public DelimitedPreview {
  public:
    int FieldColumns() const override { return 3; }
    int Lines() const override { return 1'000'000; }
    std::string_view Cell(int x, int y) const override {
        text_ = std::to_string(y * 10 + x);
        return text_;
    }

  private:
    mutable std::string text_;
};

const ListPreview& Sample() {
    static const ListPreview preview({{"Pomiar", "wahadła"},
                                      {"t", "x", "v"},
                                      {"s", "m", "m/s"},
                                      {"0.1", "2.5", "1"},
                                      {"0.2", "2.75", "1.5"},
                                      {"0.3", "3", "2"}});
    return preview;
}

void PressEnter(QWidget* d, const char* field) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Edit(d, field), &enter);
}

void TypeRange(QWidget* d, int left, int top, int right, int bottom) {
    SetText(d, "ed_beg_col", QString::number(left));
    SetText(d, "ed_beg_row", QString::number(top));
    SetText(d, "ed_end_col", QString::number(right));
    SetText(d, "ed_end_row", QString::number(bottom));
    PressEnter(d, "ed_beg_row");  // always enabled
}

QString Fields(QWidget* d) {
    return Edit(d, "ed_beg_col")->text() + "," + Edit(d, "ed_beg_row")->text() + "," +
           Edit(d, "ed_end_col")->text() + "," + Edit(d, "ed_end_row")->text();
}

QTableView* Grid(QWidget* d) {
    return d->findChild<QTableView*>("sg");
}

TEST(TfOpenWizTest, ShowsTheBandTheRangeListTheFieldsAndThePreview) {
    DialogTestPrompter prompter;
    Tf_open_wiz dialog(nullptr, Sample());
    EXPECT_EQ(dialog.windowTitle(), "Otwieranie pliku nieznanego formatu...");
    EXPECT_TRUE(dialog.findChild<QLabel*>("lab_band")->text().startsWith("Plik ten może"));
    QComboBox* cbx = List(&dialog, "cbx");
    ASSERT_EQ(cbx->count(), 4);
    EXPECT_EQ(cbx->itemText(0), "Zakres danych");
    EXPECT_EQ(cbx->itemText(3), "Zakres komentarza");
    EXPECT_EQ(cbx->currentIndex(), 0);
    EXPECT_EQ(Fields(&dialog), "1,1,1,1");
    EXPECT_EQ(dialog.findChild<QPushButton*>("btn_import")->text(), "&Importuj");

    QAbstractItemModel* model = Grid(&dialog)->model();
    EXPECT_EQ(model->rowCount(), 6);
    EXPECT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->index(1, 2).data().toString(), "v");
    EXPECT_EQ(model->index(0, 2).data().toString(), "");
    EXPECT_EQ(model->index(4, 1).data().toString(), "2.75");
    EXPECT_EQ(model->headerData(0, Qt::Vertical).toString(), "1");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "3");
    EXPECT_EQ(Grid(&dialog)->verticalHeader()->defaultSectionSize(), 18);
}

// Each preview column is as wide as its first longest field or its number in the grid's font, also
// in a font whose '1' kerns, where fields of one shape differ in width.
TEST(TfOpenWizTest, ColumnsFitTheirLongestFieldInTheGridsFont) {
    DialogTestPrompter prompter;
    const ListPreview preview({{"R1111111111111", "ΔT", "1"},
                               {"111111111111.1", "-0.0011", "7"},
                               {"999999999999.9", "20 °C", "11111"}});
    const QFont application = QApplication::font();
    for (const char* family : {"", "Liberation Sans"}) {
        if (*family) {
            QFont font(family);
            font.setPointSizeF(application.pointSizeF());
            QApplication::setFont(font);
        }
        Tf_open_wiz dialog(nullptr, preview);
        const QFontMetrics metrics(Grid(&dialog)->font());
        // The first of the longest fields stands for its column.
        const QString longest[] = {"R1111111111111", "-0.0011", "11111"};
        for (int j = 0; j < 3; ++j) {
            const int widest = std::max(metrics.horizontalAdvance(QString::number(j + 1)),
                                        metrics.horizontalAdvance(longest[j]));
            EXPECT_EQ(Grid(&dialog)->columnWidth(j), widest + 12) << family << " " << j;
        }
    }
    QApplication::setFont(application);
}

TEST(TfOpenWizTest, TypedRangesAreCheckedTakenAndImported) {
    DialogTestPrompter prompter;
    QString names_fields, end_row_state;
    prompter.on_dialog = [&](QDialog* d) {
        TypeRange(d, 1, 4, 3, 6);  // data
        Choose(d, "cbx", 1);       // names: one row only
        end_row_state = Edit(d, "ed_end_row")->isEnabled() ? "on" : "off";
        TypeRange(d, 1, 2, 3, 1);  // bottom above top passes while the field is off
        names_fields = Fields(d);
        Choose(d, "cbx", 2);
        TypeRange(d, 1, 3, 3, 3);
        Choose(d, "cbx", 3);
        TypeRange(d, 1, 1, 2, 1);
        Click(d, "btn_import");
    };
    auto ranges = Tf_open_wiz::Run(nullptr, Sample());
    ASSERT_TRUE(ranges.has_value());
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(end_row_state, "off");
    EXPECT_EQ(names_fields, "1,2,3,2");
    auto as_tuple = [](const PreviewRange& r) {
        return std::tuple(r.left, r.top, r.right, r.bottom);
    };
    EXPECT_EQ(as_tuple(ranges->data), std::tuple(1, 4, 3, 6));
    EXPECT_EQ(as_tuple(ranges->names), std::tuple(1, 2, 3, 2));
    EXPECT_EQ(as_tuple(ranges->units), std::tuple(1, 3, 3, 3));
    EXPECT_EQ(as_tuple(ranges->comment), std::tuple(1, 1, 2, 1));
}

TEST(TfOpenWizTest, RangesAreCheckedOnImportAndARefusedOneIsShown) {
    DialogTestPrompter prompter;
    std::vector<QString> boxes_while_typing;
    QString choice_after_refusal, fields_after_refusal;
    bool open_after_refusal = false;
    prompter.on_dialog = [&](QDialog* d) {
        // The start typed before the end: no message halfway.
        SetText(d, "ed_beg_col", "3");
        PressEnter(d, "ed_beg_col");
        SetText(d, "ed_end_col", "3");
        PressEnter(d, "ed_end_col");
        Choose(d, "cbx", 2);
        TypeRange(d, 4, 3, 4, 3);  // units: column 4 lies beyond the 3 fields
        Choose(d, "cbx", 0);
        for (const auto& box : prompter.boxes)
            boxes_while_typing.push_back(box.text);
        Click(d, "btn_import");
        open_after_refusal = d->isVisible();
        choice_after_refusal = List(d, "cbx")->currentText();
        fields_after_refusal = Fields(d);
        TypeRange(d, 1, 3, 3, 3);
        Click(d, "btn_import");
    };
    auto ranges = Tf_open_wiz::Run(nullptr, Sample());
    EXPECT_TRUE(boxes_while_typing.empty());
    EXPECT_TRUE(open_after_refusal);
    EXPECT_EQ(choice_after_refusal, "Zakres jednostek");
    EXPECT_EQ(fields_after_refusal, "4,3,4,3");
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Popraw się!");
    EXPECT_EQ(prompter.boxes[0].text, "Numer początkowej kolumny wykracza poza możliwy zakres!");
    ASSERT_TRUE(ranges.has_value());
    EXPECT_EQ(ranges->data.left, 3);
    EXPECT_EQ(ranges->data.right, 3);
    EXPECT_EQ(ranges->units.right, 3);
}

TEST(TfOpenWizTest, AMouseSelectionBecomesTheCurrentRange) {
    DialogTestPrompter prompter;
    Tf_open_wiz dialog(nullptr, Sample());
    dialog.show();
    QTableView* grid = Grid(&dialog);
    QAbstractItemModel* model = grid->model();
    grid->selectionModel()->select(QItemSelection(model->index(3, 0), model->index(5, 2)),
                                   QItemSelectionModel::ClearAndSelect);
    QPointF where(5, 5);
    QMouseEvent release(QEvent::MouseButtonRelease, where, grid->viewport()->mapToGlobal(where),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &release);
    EXPECT_EQ(Fields(&dialog), "1,4,3,6");
    EXPECT_EQ(dialog.Ranges().data.bottom, 6);
    EXPECT_EQ(dialog.Ranges().names.bottom, 0);  // untouched ranges stay 0, 0, 0, 0
}

TEST(TfOpenWizTest, LeavingAChangedFieldTakesTheRange) {
    DialogTestPrompter prompter;
    Tf_open_wiz dialog(nullptr, Sample());
    dialog.show();
    QLineEdit* field = Edit(&dialog, "ed_end_col");
    field->setFocus();
    field->selectAll();
    QKeyEvent three(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, "3");
    QApplication::sendEvent(field, &three);  // typed, so the field counts as edited
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &leave);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(dialog.Ranges().data.right, 3);
    EXPECT_EQ(dialog.Ranges().data.left, 1);
}

TEST(TfOpenWizTest, ImportRefusesAFieldThatIsNotAnInteger) {
    DialogTestPrompter prompter;
    bool open_after_import = false;
    prompter.on_dialog = [&](QDialog* d) {
        SetText(d, "ed_end_col", "2x");
        Click(d, "btn_import");
        open_after_import = d->isVisible();
    };
    EXPECT_FALSE(Tf_open_wiz::Run(nullptr, Sample()).has_value());
    EXPECT_TRUE(open_after_import);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "'2x' nie jest poprawną liczbą całkowitą");
}

TEST(TfOpenWizTest, AMillionLinePreviewOpensAndScrollsToItsEnd) {
    DialogTestPrompter prompter;
    HugePreview preview;
    Tf_open_wiz dialog(nullptr, preview);
    dialog.show();
    QTableView* grid = Grid(&dialog);
    EXPECT_EQ(grid->model()->rowCount(), 1'000'000);
    grid->scrollToBottom();
    QApplication::processEvents();
    EXPECT_EQ(grid->model()->index(999'999, 2).data().toString(), "10000003");
}

}  // namespace
}  // namespace mirax::ui
