// TDataSheet: cell texts by format, emptiness, row activity, L(c), index errors, resizing.
#include "core/sheet/data_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "core/error.h"
#include "core/settings/number_text.h"
#include "test_sheets.h"

namespace mirax {
namespace {

std::unique_ptr<TDataSheet> NewSheet(int cols = 31, int rows = 300,
                                     const char* format = "####.##") {
    return testing::FormattedSheet(cols, rows, format);
}

struct TextCase {
    const char* format;
    const char* text;
    double stored;
    const char* shown;
};

constexpr TextCase kTextCases[] = {
    {"####.##", "3,14159", 3.14, "3.14"},
    {"####.##", "abc", 0.0, "0.00"},
    {"####.##", " ", 0.0, "0.00"},
    {"####.##", "12345.6", 12345.6, "#"},
    {"####.##", "-9999.5", -9999.5, "-9999.50"},
    {"####.##", "-12345", -12345, "#"},
    {"####.##", "2.675", 2.68, "2.68"},
    {"####.##", "0.125", 0.13, "0.13"},
    {"####.##", "-0.001", 0.0, "0.00"},
    {"####", "7.5", 8.0, "8"},
    {"", "3.14159265", 3.14159265, "3.14159265"},
    {"##@", "123.456", 123.456, "123.456"},
    {"##@", "1234.5", 1234.5, "#"},
    {".##", "0.5", 0.5, "#"},
    {"@#0.000", "2.5", 2.5, "2.500"},
};

TEST(DataSheetTest, TextsAreParsedAndShownByTheColumnFormat) {
    for (const TextCase& tc : kTextCases) {
        auto owned = NewSheet(3, 10, tc.format);
        TDataSheet& sheet = *owned;
        sheet.SetText(1, 0, tc.text);
        EXPECT_DOUBLE_EQ(sheet.GetValue(1, 0), tc.stored) << tc.format << " " << tc.text;
        EXPECT_EQ(sheet.GetContent(1, 0), tc.shown) << tc.format << " " << tc.text;
    }
}

TEST(DataSheetTest, EmptyTextEmptiesAndHashCellGivesFullNumber) {
    auto owned = NewSheet();
    TDataSheet& sheet = *owned;
    sheet.SetValue(1, 0, 12345.6);
    EXPECT_EQ(sheet.GetContent(1, 0), "#");
    EXPECT_EQ(sheet.GetText(1, 0), "12345.6");
    sheet.SetText(1, 0, "");
    EXPECT_EQ(sheet.GetContent(1, 0), "");
    EXPECT_EQ(sheet.GetValue(1, 0), 0.0);
    EXPECT_FALSE(sheet.HasData(1));
}

TEST(DataSheetTest, HoleInActiveDataEndsTheColumnUntilTheRowIsOff) {
    auto owned = NewSheet();
    TDataSheet& sheet = *owned;
    for (int r = 0; r < 5; ++r)
        sheet.SetValue(1, r, r + 1);
    EXPECT_EQ(sheet.DataLength(1), 5);
    sheet.SetText(1, 2, "");
    EXPECT_EQ(sheet.DataLength(1), 2);
    sheet.SetRowActive(2, false);
    EXPECT_EQ(sheet.DataLength(1), 5);
    EXPECT_EQ(sheet.NextActiveFilledRow(1, 2), 3);
    sheet.SetRowActive(2, true);
    EXPECT_EQ(sheet.DataLength(1), 2);
    EXPECT_EQ(sheet.DataLength(2), 0);
    EXPECT_EQ(sheet.FirstFreeColumn(1), 2);
}

// L(c) by its definition, row by row: the first row whose cell is empty while the row is on.
int NaiveLength(const TDataSheet& sheet, int c) {
    for (int r = 0; r < sheet.RowCount(); ++r) {
        if (sheet.IsEmpty(c, r) && sheet.IsRowActive(r))
            return r;
    }
    return sheet.RowCount();
}

TEST(DataSheetTest, RowsOffAheadOfTheDataDoNotEndIt) {
    struct Case {
        const char* what;
        const char* cells;  // one character a row: 'x' filled, '.' empty
        const char* off;    // '1' a row switched off
        bool off_first;     // the rows are switched off before the cells are written
        int length;
    };
    const Case cases[] = {
        {"switched off after filling", "xxx.x.", "...1..", false, 5},
        {"filled after switching off", "xxx.x.", "...1..", true, 5},
        {"two rows off in a row", "xx..x.", "..11..", false, 5},
        {"two rows off, then filled", "xx..x.", "..11..", true, 5},
        {"row off after the last value", "xxxx..", "....1.", false, 5},
        {"all rows filled or off", "xxx.xx", "...1..", false, 6},
        {"empty first row off", ".xx...", "1.....", false, 3},
        {"hole that stays on", "xx.x..", "......", false, 2},
    };
    for (const Case& test : cases) {
        auto sheet = NewSheet(3, 6);
        auto fill = [&] {
            for (int r = 0; r < 6; ++r) {
                if (test.cells[r] == 'x')
                    sheet->SetValue(1, r, r + 1);
            }
        };
        auto switch_off = [&] {
            for (int r = 0; r < 6; ++r) {
                if (test.off[r] == '1')
                    sheet->SetRowActive(r, false);
            }
        };
        if (test.off_first) {
            switch_off();
            fill();
        } else {
            fill();
            switch_off();
        }
        EXPECT_EQ(sheet->DataLength(1), test.length) << test.what;
        EXPECT_EQ(NaiveLength(*sheet, 1), test.length) << test.what;
    }
}

// L(c) is kept up to date by every write and switch; any order of them must leave it where
// the definition puts it, also across the blocks the rows are stored in.
TEST(DataSheetTest, LengthFollowsEveryWriteAndSwitch) {
    struct Run {
        int rows;
        std::vector<int> prefilled;  // [first, last) pairs filled before the run
        std::vector<int> touched;    // rows the run writes and switches
    };
    const Run runs[] = {
        {8, {}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {9000, {0, 4093, 4099, 8190}, {4093, 4094, 4095, 4096, 4097, 4098, 8190, 8191, 8192}},
    };
    std::mt19937 random(17);
    for (const Run& run : runs) {
        auto sheet = NewSheet(3, run.rows);
        for (std::size_t k = 0; k + 1 < run.prefilled.size(); k += 2) {
            for (int r = run.prefilled[k]; r < run.prefilled[k + 1]; ++r)
                sheet->SetValue(1, r, 1.0);
        }
        std::uniform_int_distribution<std::size_t> pick(0, run.touched.size() - 1);
        for (int step = 0; step < 3000; ++step) {
            const int r = run.touched[pick(random)];
            switch (random() % 5) {
                case 0:
                case 1:
                    sheet->SetText(1, r, "2");
                    break;
                case 2:
                    sheet->SetText(1, r, "");
                    break;
                case 3:
                    sheet->SetRowActive(r, false);
                    break;
                default:
                    sheet->SetRowActive(r, true);
                    break;
            }
            ASSERT_EQ(sheet->DataLength(1), NaiveLength(*sheet, 1))
                << "rows " << run.rows << ", step " << step;
            ASSERT_EQ(sheet->DataLength(2), NaiveLength(*sheet, 2))
                << "rows " << run.rows << ", step " << step;
        }
    }
}

TEST(DataSheetTest, OutOfRangeAccessRaisesThePolishMessage) {
    auto owned = NewSheet();
    TDataSheet& sheet = *owned;
    auto message = [](auto&& f) {
        try {
            f();
        } catch (const Error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { sheet.GetValue(0, 0); }),
              "Nastąpiła próba odczytu wartości z nieistniejącej komórki: [0][0]");
    EXPECT_EQ(message([&] { sheet.GetValue(1, 300); }),
              "Nastąpiła próba odczytu wartości z nieistniejącej komórki: [1][300]");
    EXPECT_EQ(message([&] { sheet.SetRecord(31, {1}); }),
              "Nastąpiła próba ustawienia przekształcenia dotyczącego kolumny: [31]");
    EXPECT_EQ(message([&] { sheet.Record(0); }),
              "Nastąpiła próba pobrania przekształcenia dotyczącego kolumny: [0]");
    EXPECT_EQ(message([&] { sheet.SetRowActive(-1, true); }),
              "Nastąpiła próba ustawienia aktywności niestniejącego wiersza: [-1]");
    EXPECT_EQ(message([&] { sheet.ClearColumn(0); }),
              "Nastąpiła próba wyczyszczenia kolumny : [0]");
}

TEST(DataSheetTest, ResizeDropsRowsAndGrowsEmptyActiveOnes) {
    auto owned = NewSheet();
    TDataSheet& sheet = *owned;
    for (int r = 0; r < 300; ++r)
        sheet.SetValue(1, r, r);
    sheet.SetRowActive(150, false);
    TConfig smaller;
    smaller.rowcount = 100;
    sheet.Resize(smaller);
    EXPECT_EQ(sheet.DataLength(1), 100);
    TConfig larger;
    sheet.Resize(larger);
    EXPECT_EQ(sheet.GetContent(1, 150), "");
    EXPECT_TRUE(sheet.IsRowActive(150));
    EXPECT_EQ(sheet.DataLength(1), 100);
    EXPECT_EQ(sheet.GetContent(1, 99), "99.00");
}

TEST(DataSheetTest, CellsKeepTheFormatTheyWereWrittenWith) {
    auto owned = NewSheet();
    TDataSheet& sheet = *owned;
    sheet.SetText(1, 0, "1.5");
    sheet.SetHeader(1, kHeaderFormat, "##.###");
    EXPECT_EQ(sheet.GetContent(1, 0), "1.50");
    sheet.SetText(1, 0, sheet.GetText(1, 0));
    EXPECT_EQ(sheet.GetContent(1, 0), "1.500");
}

// Cells are kept in blocks that cover only the rows written so far; rows written out of
// order, far apart and across a shrinking resize must read as if every row were stored.
TEST(DataSheetTest, RowsWrittenOutOfOrderReadBackWhereverTheyLie) {
    auto owned = NewSheet(3, 10000);
    TDataSheet& sheet = *owned;
    sheet.SetText(1, 3, "3");
    sheet.SetText(1, 3000, "3000");
    sheet.SetText(1, 40, "40");
    sheet.SetText(1, 5000, "5000");
    for (int r : {0, 2, 4, 39, 41, 2999, 3001, 4095, 4096, 4999, 5001, 6000, 9999}) {
        EXPECT_EQ(sheet.GetContent(1, r), "") << r;
        EXPECT_EQ(sheet.GetValue(1, r), 0.0) << r;
    }
    std::vector<int> filled;
    for (int r = sheet.FirstFilledRow(1, 0); r >= 0; r = sheet.FirstFilledRow(1, r + 1))
        filled.push_back(r);
    EXPECT_EQ(filled, (std::vector<int>{3, 40, 3000, 5000}));
    EXPECT_EQ(sheet.GetContent(1, 3000), "3000.00");
    EXPECT_EQ(sheet.LastFilledRow(1), 5000);
    for (int r = 0; r < 3; ++r)
        sheet.SetText(1, r, "1");
    EXPECT_EQ(sheet.DataLength(1), 4);

    TConfig settings;
    settings.colcount = 3;
    settings.rowcount = 41;
    sheet.Resize(settings);
    EXPECT_EQ(sheet.LastFilledRow(1), 40);
    EXPECT_EQ(sheet.FilledCount(1), 5);
    settings.rowcount = 10000;
    sheet.Resize(settings);
    EXPECT_EQ(sheet.GetContent(1, 3000), "");
    EXPECT_EQ(sheet.LastFilledRow(1), 40);
}

TEST(DataSheetTest, HugeEmptySheetAllocatesNothingPerCell) {
    TConfig settings;
    settings.colcount = 1000;
    settings.rowcount = 10000000;
    TDataSheet sheet(settings);
    sheet.SetText(999, 9999999, "1");
    EXPECT_EQ(sheet.LastFilledRow(999), 9999999);
    EXPECT_EQ(sheet.DataLength(999), 0);
}

TEST(DataSheetTest, ReapplyingAFormatEqualsRewritingTheShownText) {
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-8, 8);
    const char* formats[] = {"####.##", "#.#####", "##",           "@", "##@", "",
                             "@#0.000", ".##",     "########.####"};
    auto fast = NewSheet(3, 2, "@");
    auto slow = NewSheet(3, 2, "@");
    for (int i = 0; i < 20000; ++i) {
        const char* before = formats[i % 9];
        const char* after = formats[(i / 9) % 9];
        double value = mantissa(random) * std::pow(10.0, exponent(random));
        for (TDataSheet* sheet : {fast.get(), slow.get()}) {
            sheet->SetHeader(1, kHeaderFormat, before);
            if (i % 3 == 0) {
                sheet->SetText(1, 0, FloatToPointText(value));
            } else {
                sheet->SetValue(1, 0, value);
            }
            sheet->SetHeader(1, kHeaderFormat, after);
        }
        fast->ReapplyFormat(1, 0);
        slow->SetText(1, 0, slow->GetText(1, 0));
        ASSERT_EQ(fast->GetValue(1, 0), slow->GetValue(1, 0))
            << value << " " << before << " -> " << after;
        ASSERT_EQ(fast->GetContent(1, 0), slow->GetContent(1, 0));
    }
    fast->SetText(1, 1, "");
    fast->ReapplyFormat(1, 1);
    EXPECT_EQ(fast->GetContent(1, 1), "");
}

// StoreColumnCells and ReapplyFormatRows leave a column as the cell-by-cell calls would,
// across block borders, over cells written before and with rows switched off.
TEST(DataSheetTest, ColumnRunsMatchCellByCellStores) {
    for (int first : {0, 10, 4090, 8000, -1}) {
        SCOPED_TRACE(first);
        // -1: a derived column from row 0, whose values keep every digit.
        const bool derived = first < 0;
        first = std::max(first, 0);
        auto by_cell = NewSheet(3, 20000, "##.#");
        auto by_run = NewSheet(3, 20000, "##.#");
        for (TDataSheet* sheet : {by_cell.get(), by_run.get()}) {
            if (derived)
                sheet->SetRecord(1, {1, 2, 0, 1.0, 0.0});
            sheet->SetText(1, 5, "1.5");
            sheet->SetText(1, 12000, "2.5");
            sheet->SetRowActive(first + 7, false);
        }
        std::vector<double> values;
        std::vector<std::uint8_t> filled;
        for (int i = 0; i < 9000; ++i) {
            const bool on = i % 1000 != 999 && i != 7;
            values.push_back(on ? (derived ? i / 3.0 : i * 0.5) : 0.0);
            filled.push_back(on ? 1 : 0);
            if (on) {
                by_cell->SetValue(1, first + i, derived ? i / 3.0 : i * 0.5);
            } else {
                by_cell->SetText(1, first + i, "");
            }
        }
        by_run->StoreColumnCells(1, first, values, filled);
        for (TDataSheet* sheet : {by_cell.get(), by_run.get()})
            sheet->SetHeader(1, kHeaderFormat, "###.##");
        for (int r = 0; r < 20000; ++r)
            by_cell->ReapplyFormat(1, r);
        by_run->ReapplyFormatRows(1, 0, 20000);
        EXPECT_EQ(by_run->DataLength(1), by_cell->DataLength(1));
        EXPECT_EQ(by_run->FilledCount(1), by_cell->FilledCount(1));
        for (int r = 0; r < 20000; ++r) {
            ASSERT_EQ(by_run->GetContent(1, r), by_cell->GetContent(1, r)) << r;
            ASSERT_EQ(by_run->GetValue(1, r), by_cell->GetValue(1, r)) << r;
        }
    }
}

TEST(DataSheetTest, NotedWidthsGoWithAnyChangeOfTheColumn) {
    auto sheet = NewSheet(4, 10, "@");
    auto noted = [&](int c) { return sheet->NotedTextWidths(c).has_value(); };
    for (int c = 1; c < 4; ++c)
        sheet->NoteTextWidths(c, {3, 2});
    EXPECT_TRUE(noted(1));
    sheet->SetText(1, 0, "1");
    sheet->SetHeader(2, kHeaderFormat, "@");
    EXPECT_FALSE(noted(1));
    EXPECT_FALSE(noted(2));
    EXPECT_TRUE(noted(3));
    sheet->ClearColumn(3);
    EXPECT_FALSE(noted(3));
}

}  // namespace
}  // namespace mirax
