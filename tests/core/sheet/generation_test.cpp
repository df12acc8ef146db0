// Generation: the C runtime's generator, counts, naming, limits, seeds and the progress calls.
#include "core/sheet/generation.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "test_sheets.h"

namespace mirax {
namespace {

std::unique_ptr<TDataSheet> NewSheet(int cols, int rows) {
    return testing::NumberedSheet(cols, rows);
}

struct RecordingProgress : GenerationProgress {
    void Begin(const std::string& caption) override { captions.push_back(caption); }
    void Advance() override { ++advances; }
    void End() override { ++ends; }
    std::vector<std::string> captions;
    int advances = 0;
    int ends = 0;
};

struct FitRecorder : SheetObserver {
    void FitColumnWidthRequested(int column) override { fitted.push_back(column); }
    void CellChanged(int /*column*/, int row) override {
        if (row == throw_at_row)
            throw std::runtime_error("view failed");
    }
    std::vector<int> fitted;
    int throw_at_row = -1;
};

std::uint32_t NoClock() {
    ADD_FAILURE() << "the clock must not seed this set";
    return 0;
}

TEST(GenerationTest, GeneratorMatchesTheCRuntimeBitForBit) {
    LcgRandom random;  // seed 1, as the C runtime starts
    const int expected[] = {346, 130, 10982, 1090, 11656};
    for (int draw : expected)
        EXPECT_EQ(random.Draw(), draw);
    random.Seed(0xFFFFFFFFu);
    EXPECT_EQ(random.Draw(), 0x7FFF & ((0xFFFFFFFFu * 22695477u + 1u) >> 16));
    LcgRandom five(5);
    EXPECT_EQ(five.NextNumber(), 1731 / 32767.0);
}

TEST(GenerationTest, NaturalNumbersGoIntoTheFirstFreeColumnNamedN) {
    auto sheet = NewSheet(6, 300);
    sheet->SetValue(1, 0, 7.0);
    sheet->SetValue(2, 4, 8.0);
    sheet->SetHeader(3, kHeaderName, "old");
    sheet->SetHeader(3, kHeaderUnit, "cm");
    sheet->SetRecord(3, TransformRecord());
    RecordingProgress progress;
    GenerationResult result =
        GenerateSequence(*sheet, SequenceKind::kNatural, " 5x", progress, NoClock);
    EXPECT_FALSE(result.no_free_column);
    EXPECT_EQ(result.column, 3);
    EXPECT_EQ(result.rows_written, 5);
    EXPECT_EQ(result.progress_caption, "Generowanie liczb naturalnych...");
    EXPECT_EQ(sheet->Name(3), "N");
    EXPECT_EQ(sheet->Unit(3), "");
    EXPECT_EQ(sheet->Header(3, kHeaderTitle), "3");
    EXPECT_EQ(sheet->Format(3), "####.##");
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(sheet->GetContent(3, r), std::to_string(r + 1) + ".00");
    }
    EXPECT_EQ(sheet->DataLength(3), 5);
    EXPECT_EQ(progress.captions, std::vector<std::string>{result.progress_caption});
    EXPECT_EQ(progress.advances, 5);
    EXPECT_EQ(progress.ends, 1);
}

TEST(GenerationTest, FixedSetIsSeededWithTheCountAsTypedAndLimitedToTheRows) {
    auto first = NewSheet(3, 300);
    auto second = NewSheet(3, 300);
    RecordingProgress progress;
    GenerationResult result =
        GenerateSequence(*first, SequenceKind::kRandomFixed, "1000", progress, NoClock);
    GenerateSequence(*second, SequenceKind::kRandomFixed, "1000", progress, NoClock);
    EXPECT_EQ(result.rows_written, 300);
    EXPECT_EQ(result.progress_caption, "Generowanie liczb losowych...");
    EXPECT_EQ(first->Name(1), "random");
    EXPECT_EQ(first->DataLength(1), 300);
    LcgRandom random(1000);
    for (int r = 0; r < 300; ++r) {
        const double drawn = random.NextNumber();
        EXPECT_EQ(first->GetContent(1, r), second->GetContent(1, r));
        EXPECT_NEAR(first->GetValue(1, r), drawn, 0.005 + 1e-12) << r;
        EXPECT_EQ(first->GetContent(1, r).size(), 4u) << "two decimals: " << r;
    }
    EXPECT_EQ(progress.advances, 2 * 100);  // step 3 for 300 rows
}

TEST(GenerationTest, UniqueSetIsSeededFromTheClock) {
    auto sheet = NewSheet(3, 20);
    RecordingProgress progress;
    sheet->SetHeader(1, kHeaderFormat, "@");
    GenerateSequence(*sheet, SequenceKind::kRandomUnique, "4", progress, [] { return 77u; });
    sheet->SetHeader(2, kHeaderFormat, "@");
    GenerateSequence(*sheet, SequenceKind::kRandomUnique, "4", progress, [] { return 78u; });
    LcgRandom random(77);
    for (int r = 0; r < 4; ++r)
        EXPECT_NEAR(sheet->GetValue(1, r), random.NextNumber(), 1e-14);
    EXPECT_NE(sheet->GetValue(1, 0), sheet->GetValue(2, 0));
}

struct CountCase {
    const char* text;
    bool named;
    int rows_written;
};

constexpr CountCase kCountCases[] = {
    {"0", false, 0},  {"abc", false, 0},         {"", false, 0}, {"-3", true, 0}, {"  +2", true, 2},
    {"12", true, 10}, {"99999999999", true, 10},
};

TEST(GenerationTest, CountsReadAsCIntegersZeroStopsNegativeOnlyNames) {
    for (const CountCase& c : kCountCases) {
        auto sheet = NewSheet(3, 10);
        RecordingProgress progress;
        GenerationResult result =
            GenerateSequence(*sheet, SequenceKind::kNatural, c.text, progress, NoClock);
        EXPECT_EQ(sheet->Name(1), c.named ? "N" : "") << c.text;
        EXPECT_EQ(result.column, c.named ? 1 : 0) << c.text;
        EXPECT_EQ(result.rows_written, c.rows_written) << c.text;
        EXPECT_EQ(sheet->DataLength(1), c.rows_written) << c.text;
        EXPECT_EQ(progress.ends, c.named ? 1 : 0) << c.text;
    }
}

TEST(GenerationTest, WithoutAFreeColumnNothingChanges) {
    auto sheet = NewSheet(3, 10);
    sheet->SetValue(1, 0, 1.0);
    sheet->SetValue(2, 0, 2.0);
    RecordingProgress progress;
    GenerationResult result =
        GenerateSequence(*sheet, SequenceKind::kNatural, "5", progress, NoClock);
    EXPECT_TRUE(result.no_free_column);
    EXPECT_EQ(result.column, 0);
    EXPECT_EQ(sheet->Name(1), "");
    EXPECT_EQ(progress.captions.size(), 0u);
}

TEST(GenerationTest, AnInterruptedFillStillClosesTheProgressAndFitsTheColumn) {
    auto sheet = NewSheet(3, 10);
    FitRecorder view;
    view.throw_at_row = 3;
    sheet->SetObserver(&view);
    RecordingProgress progress;
    EXPECT_THROW(GenerateSequence(*sheet, SequenceKind::kNatural, "8", progress, NoClock),
                 std::runtime_error);
    EXPECT_EQ(progress.ends, 1);
    EXPECT_EQ(view.fitted, std::vector<int>{1});
    EXPECT_FALSE(GenerationCountGiven(""));
    EXPECT_TRUE(GenerationCountGiven(" "));
}

}  // namespace
}  // namespace mirax
