// UndoHistory: every command kind taken back and done again exactly, derived columns, the
// saved mark, nesting, and what empties the history.
#include "core/sheet/undo_history.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/sheet/clearing.h"
#include "core/sheet/data_sheet.h"
#include "core/sheet/editing.h"
#include "core/sheet/generation.h"
#include "core/sheet/sorting.h"
#include "core/sheet/transform_operations.h"
#include "core/sheet/transformations.h"

namespace mirax {
namespace {

constexpr int kCols = 9;
constexpr int kRows = 6000;  // two blocks of rows
const std::string kDefaultFormat = "####.##";

// Everything a command may change, compared bit for bit.
struct State {
    std::vector<std::string> headers;
    std::vector<TransformRecord> records;
    std::vector<int> lengths;
    std::vector<std::string> contents;
    std::vector<std::uint64_t> value_bits;
    std::vector<bool> flags;
    bool operator==(const State&) const = default;
};

State Capture(const TDataSheet& sheet) {
    State state;
    for (int c = 1; c < sheet.ColCount(); ++c) {
        for (int h = 0; h < kHeaderRows; ++h)
            state.headers.push_back(sheet.Header(c, h));
        state.records.push_back(sheet.Record(c));
        state.lengths.push_back(sheet.DataLength(c));
        for (int r = 0; r < sheet.RowCount(); ++r) {
            if (sheet.IsEmpty(c, r))
                continue;
            state.contents.push_back(std::to_string(c) + ":" + std::to_string(r) + "=" +
                                     sheet.GetContent(c, r));
            const double value = sheet.GetValue(c, r);
            std::uint64_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            state.value_bits.push_back(bits);
        }
    }
    for (int r = 0; r < sheet.RowCount(); ++r)
        state.flags.push_back(sheet.IsRowActive(r));
    return state;
}

// The first difference, for the failure message.
void PrintTo(const State& state, std::ostream* out) {
    *out << state.contents.size() << " cells";
    for (std::size_t i = 0; i < state.contents.size() && i < 40; ++i)
        *out << " " << state.contents[i];
    *out << " lengths";
    for (int length : state.lengths)
        *out << " " << length;
    *out << " off";
    for (std::size_t r = 0; r < state.flags.size(); ++r) {
        if (!state.flags[r])
            *out << " " << r;
    }
}

void Fill(TDataSheet& sheet, int c, int first, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        sheet.SetText(c, first + static_cast<int>(i), texts[i]);
}

TransformTargets Targets(int first, int second = 0) {
    return {first, second, ""};
}

// Columns 1 and 2 typed (a hole in row 3 of column 1, switched off; row 5 off), 3 derived
// from 1, 4 the derivative of 2 by 1, 5 with data in the second block of rows only.
std::unique_ptr<TDataSheet> NewSheet() {
    TConfig settings;
    settings.colcount = kCols;
    settings.rowcount = kRows;
    auto sheet = std::make_unique<TDataSheet>(settings);
    TitleColumns(*sheet, kDefaultFormat, false);
    sheet->SetHeader(1, kHeaderFormat, "###.##");
    sheet->SetHeader(2, kHeaderFormat, "@");
    sheet->SetHeader(1, kHeaderName, "t");
    sheet->SetHeader(2, kHeaderName, "s");
    Fill(*sheet, 1, 0, {"5.5", "1.25", "3.14159", "", "2", "4.75", "6"});
    Fill(*sheet, 2, 0, {"50", "12.5", "30", "7", "20", "40", "60"});
    sheet->SetRowActive(3, false);
    sheet->SetRowActive(5, false);
    Fill(*sheet, 5, 4100, {"1", "2", "3"});
    SimpleTransformRequest simple{1, 0, "2", "1", "x", "m"};
    CreateSimpleTransform(*sheet, Targets(3), simple, kDefaultFormat);
    DerivativeRequest derivative{1, 2, 1, "v", "m/s", "", ""};
    CreateDerivative(*sheet, Targets(4), derivative, kDefaultFormat);
    sheet->History().Clear();
    sheet->History().MarkSaved();
    return sheet;
}

struct Case {
    const char* name;
    const char* step;  // what "&Cofnij" calls it; "" for a command of the test's own
    std::function<void(TDataSheet&)> command;
};

const Case kCommands[] = {
    {"typing a value", "wpisanie", [](TDataSheet& s) { EndDataEdit(s, 1, 1, "9.876"); }},
    {"typing below the data", "wpisanie", [](TDataSheet& s) { EndDataEdit(s, 1, 9, "7"); }},
    {"typing in the second block", "wpisanie",
     [](TDataSheet& s) { EndDataEdit(s, 5, 4101, "-8"); }},
    {"emptying a cell inside the data", "wpisanie",
     [](TDataSheet& s) { EndDataEdit(s, 2, 2, ""); }},
    {"header name", "zmiana nazwy zmiennej",
     [](TDataSheet& s) { EndHeaderEdit(s, 2, kHeaderName, "d", kDefaultFormat); }},
    {"header unit", "zmiana jednostki",
     [](TDataSheet& s) { EndHeaderEdit(s, 1, kHeaderUnit, "s", kDefaultFormat); }},
    {"format change re-rounds", "zmiana formatu",
     [](TDataSheet& s) { EndHeaderEdit(s, 1, kHeaderFormat, "###.#", kDefaultFormat); }},
    {"format change of an @ column", "zmiana formatu",
     [](TDataSheet& s) { EndHeaderEdit(s, 2, kHeaderFormat, "##", kDefaultFormat); }},
    {"new transformation", "przekształcenie zmiennej",
     [](TDataSheet& s) {
         CreateSimpleTransform(s, Targets(6), {2, 3, "1", "0", "q", ""}, kDefaultFormat);
     }},
    {"combination", "przekształcenie dwóch zmiennych",
     [](TDataSheet& s) {
         CreateCombination(s, Targets(6), {1, 2, 0, "1", "1", "0", "u", ""}, kDefaultFormat);
     }},
    {"difference quotient", "różniczkowanie",
     [](TDataSheet& s) {
         CreateDerivative(s, Targets(6, 7), {1, 2, 0, "a", "", "t'", ""}, kDefaultFormat);
     }},
    {"transformation parameters", "zmiana parametrów przekształcenia",
     [](TDataSheet& s) {
         WriteTransformParams(s, {3, "5", "-1", "", false, "y", "cm"});
     }},
    {"generation", "generacja ciągu liczb",
     [](TDataSheet& s) {
         GenerationProgress progress;
         GenerateSequence(s, SequenceKind::kRandomFixed, "30", progress);
     }},
    {"sort with a hole and carried columns", "sortowanie",
     [](TDataSheet& s) {
         SortColumns(s, 1, {2, 1});
     }},
    {"sort of a carried column only", "sortowanie", [](TDataSheet& s) { SortColumns(s, 2, {}); }},
    {"clearing columns", "czyszczenie kolumn",
     [](TDataSheet& s) {
         ClearColumns(s, {1, 2}, kDefaultFormat);
     }},
    {"clearing a derived column", "czyszczenie kolumn",
     [](TDataSheet& s) { ClearColumns(s, {4}, kDefaultFormat); }},
    {"switching a row off", "",
     [](TDataSheet& s) {
         SheetCommand command(s);
         s.SetRowActive(1, false);
     }},
    {"switching a row on", "włączenie wiersza",
     [](TDataSheet& s) { ASSERT_FALSE(SwitchRowOn(s, 5).has_value()); }},
    {"deleting a row", "usunięcie wiersza", [](TDataSheet& s) { DeleteRow(s, 1); }},
    {"deleting the off row with the hole", "usunięcie wiersza",
     [](TDataSheet& s) { DeleteRow(s, 3); }},
    {"loading a block of cells", "",
     [](TDataSheet& s) {
         SheetCommand command(s);
         std::vector<double> values(5000, 1.5);
         std::vector<std::uint8_t> filled(5000, 1);
         filled[7] = 0;
         s.StoreColumnCells(8, 10, values, filled);
         s.SetHeader(8, kHeaderName, "loaded");
     }},
    {"several edits in one command", "wpisanie",
     [](TDataSheet& s) {
         SheetCommand command(s);
         EndDataEdit(s, 1, 0, "1");
         EndDataEdit(s, 2, 0, "2");
         EndDataEdit(s, 1, 0, "3");
     }},
};

TEST(UndoHistoryTest, EveryCommandIsOneStepTakenBackAndDoneAgainExactly) {
    for (const Case& test : kCommands) {
        SCOPED_TRACE(test.name);
        auto sheet = NewSheet();
        const State before = Capture(*sheet);
        test.command(*sheet);
        const State after = Capture(*sheet);
        ASSERT_NE(after, before);
        EXPECT_EQ(sheet->History().UndoCount(), 1u);
        EXPECT_EQ(sheet->History().UndoName(), test.step);
        EXPECT_FALSE(sheet->History().AtSaved());

        ASSERT_TRUE(sheet->History().Undo());
        EXPECT_EQ(Capture(*sheet), before);
        EXPECT_TRUE(sheet->History().AtSaved());
        EXPECT_FALSE(sheet->History().CanUndo());
        EXPECT_EQ(sheet->History().UndoName(), "");
        EXPECT_EQ(sheet->History().RedoName(), test.step);

        ASSERT_TRUE(sheet->History().Redo());
        EXPECT_EQ(Capture(*sheet), after);
        EXPECT_FALSE(sheet->History().AtSaved());
        EXPECT_FALSE(sheet->History().CanRedo());

        ASSERT_TRUE(sheet->History().Undo());
        EXPECT_EQ(Capture(*sheet), before);
    }
}

TEST(UndoHistoryTest, StepsGoBackInOrderAndDerivedCellsFollowTheirSources) {
    auto sheet = NewSheet();
    std::vector<State> states{Capture(*sheet)};
    std::vector<const char*> names{""};
    for (const Case& test : kCommands) {
        const std::size_t steps = sheet->History().UndoCount();
        test.command(*sheet);
        // A command the earlier ones left nothing to do for adds no step.
        if (sheet->History().UndoCount() == steps)
            continue;
        ASSERT_EQ(sheet->History().UndoCount(), steps + 1) << test.name;
        states.push_back(Capture(*sheet));
        names.push_back(test.name);
    }
    ASSERT_GT(states.size(), std::size(kCommands) - 3);
    for (std::size_t i = states.size() - 1; i-- > 0;) {
        ASSERT_TRUE(sheet->History().Undo());
        ASSERT_EQ(Capture(*sheet), states[i]) << "after taking back " << names[i + 1];
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(sheet->History().Redo());
        ASSERT_EQ(Capture(*sheet), states[i]) << "after doing again " << names[i];
    }

    // The derived column 3 = 2 * t + 1 reads 9.876 typed into t after the step, and the
    // value it had before once the step is taken back.
    auto fresh = NewSheet();
    const double derived = fresh->GetValue(3, 1);
    EndDataEdit(*fresh, 1, 1, "9.876");
    EXPECT_DOUBLE_EQ(fresh->GetValue(3, 1), 2 * 9.88 + 1);
    fresh->History().Undo();
    EXPECT_EQ(fresh->GetValue(3, 1), derived);
}

// Rows that move are kept as their permutation (4 bytes a row), not as blocks of cells (10
// bytes a row for each column).
TEST(UndoHistoryTest, SortAndRowDeletionKeepTheirPermutationNotTheMovedCells) {
    constexpr int kLong = 100000;
    TConfig settings;
    settings.colcount = 5;
    settings.rowcount = kLong;
    TDataSheet sheet(settings);
    TitleColumns(sheet, kDefaultFormat, false);
    for (int r = 0; r < kLong; ++r) {
        sheet.SetValue(1, r, (r * 7919) % kLong * 0.01);
        sheet.SetValue(2, r, r);
        sheet.SetValue(3, r, -r);
    }
    sheet.History().Clear();
    const State before = Capture(sheet);
    SortColumns(sheet, 1, {2, 3});
    const State sorted = Capture(sheet);
    EXPECT_LT(sheet.History().Bytes(), std::size_t{600000});
    DeleteRow(sheet, 10);
    EXPECT_LT(sheet.History().Bytes(), std::size_t{1200000});
    sheet.History().Undo();
    EXPECT_EQ(Capture(sheet), sorted);
    sheet.History().Undo();
    EXPECT_EQ(Capture(sheet), before);
}

TEST(UndoHistoryTest, SavedMarkFollowsUndoAndRedo) {
    auto sheet = NewSheet();
    EXPECT_TRUE(sheet->History().AtSaved());
    EndDataEdit(*sheet, 1, 0, "1");
    EndDataEdit(*sheet, 1, 1, "2");
    sheet->History().MarkSaved();  // saved after two edits
    EXPECT_TRUE(sheet->History().AtSaved());
    sheet->History().Undo();
    EXPECT_FALSE(sheet->History().AtSaved());
    sheet->History().Redo();
    EXPECT_TRUE(sheet->History().AtSaved());

    // A new command after taking the saved step back leaves the saved state out of reach.
    sheet->History().Undo();
    EndDataEdit(*sheet, 2, 0, "3");
    EXPECT_FALSE(sheet->History().CanRedo());
    EXPECT_FALSE(sheet->History().AtSaved());
    sheet->History().Undo();
    EXPECT_FALSE(sheet->History().AtSaved());
}

TEST(UndoHistoryTest, UnchangedEditsLeaveNoStepAndStrayChangesEmptyTheHistory) {
    auto sheet = NewSheet();
    EndDataEdit(*sheet, 1, 0, sheet->GetText(1, 0));
    EndHeaderEdit(*sheet, 1, kHeaderName, sheet->Name(1), kDefaultFormat);
    EXPECT_EQ(sheet->History().UndoCount(), 0u);
    EXPECT_TRUE(SwitchRowOn(*sheet, 3).has_value());  // refused over the hole: no step
    EXPECT_EQ(sheet->History().UndoCount(), 0u);
    EXPECT_TRUE(sheet->History().AtSaved());

    {
        UnrecordedChanges titles(*sheet);
        sheet->SetHeader(8, kHeaderTitle, "8");
    }
    EndDataEdit(*sheet, 1, 0, "1");
    ASSERT_TRUE(sheet->History().CanUndo());
    sheet->SetText(2, 0, "99");  // outside every command
    EXPECT_FALSE(sheet->History().CanUndo());
    EXPECT_FALSE(sheet->History().AtSaved());
}

TEST(UndoHistoryTest, OpenCommandBlocksUndoAndOldestStepsGiveWay) {
    auto sheet = NewSheet();
    EndDataEdit(*sheet, 1, 0, "1");
    {
        SheetCommand command(*sheet);
        EXPECT_FALSE(sheet->History().CanUndo());
        EXPECT_FALSE(sheet->History().Undo());
    }
    for (std::size_t i = 0; i < UndoHistory::kMaxSteps + 5; ++i)
        EndDataEdit(*sheet, 2, 0, std::to_string(i));
    EXPECT_EQ(sheet->History().UndoCount(), UndoHistory::kMaxSteps);
}

}  // namespace
}  // namespace mirax
