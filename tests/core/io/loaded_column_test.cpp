// LoadedColumn: the cells it stores and the widths it notes are those of SetText and of the
// shown texts, for the texts a file may hold.
#include "core/io/loaded_column.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "core/io/auto_format.h"
#include "core/settings/config.h"
#include "core/settings/number_text.h"

namespace mirax {
namespace {

TDataSheet MakeSheet() {
    TConfig settings;
    settings.colcount = 3;
    settings.rowcount = 10;
    return TDataSheet(settings);
}

// Stored values are compared to the bit: -0.0 is not 0.0.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

void ExpectWidths(const LoadedColumn& column, const PointCounts& shown) {
    EXPECT_EQ(column.Widths().before, shown.before);
    EXPECT_EQ(column.Widths().after, shown.after);
    EXPECT_EQ(column.Widths().whole, shown.whole);
}

// Plain texts, texts whose shown text differs (leading zeros, trailing zeros, '+', blanks,
// exponents, more than 15 digits, tiny values) and texts that are no number at all.
constexpr const char* kTexts[] = {
    "-686.5722",
    "0.0001",
    "0.00001",
    "0.000123",
    "5",
    "5.0",
    "007.5",
    "+3",
    "1,5",
    "1,50",
    "-0",
    "0",
    "-0.0",
    "0.0",
    "1e-5",
    "1E+20",
    " 12",
    "12 ",
    "123456789012345",
    "1234567890123456",
    "0.123456789012345",
    "0.1234567890123456",
    "1.50",
    ".5",
    "12abc",
    "abc",
    "9007199254740993",
    "1.0000000000000000000001",
    "99999999999999999999",
    "-0.000999",
    "123456.7890123",
    "1,2,3",
    "-",
    "-.5",
    "0.30000000000000004",
};

constexpr const char* kFormats[] = {"@", "####.##", "#.#", "####", "##@", "@0.00"};

TEST(LoadedColumnTest, StoresWhatSetTextStoresUnderEveryFormat) {
    for (const char* format : kFormats) {
        for (const char* text : kTexts) {
            SCOPED_TRACE(std::string(format) + " " + text);
            TDataSheet by_cell = MakeSheet();
            TDataSheet by_run = MakeSheet();
            by_cell.SetHeader(1, kHeaderFormat, format);
            by_run.SetHeader(1, kHeaderFormat, format);
            by_cell.SetText(1, 1, text);
            LoadedColumn column(format);
            column.AddEmpty();
            column.AddText(text);
            column.StoreInto(by_run, 1, 0);
            EXPECT_EQ(Bits(by_run.GetValue(1, 1)), Bits(by_cell.GetValue(1, 1)));
            EXPECT_EQ(by_run.GetContent(1, 1), by_cell.GetContent(1, 1));
            EXPECT_EQ(by_run.DataLength(1), by_cell.DataLength(1));
            EXPECT_EQ(by_run.FilledCount(1), by_cell.FilledCount(1));
        }
    }
}

TEST(LoadedColumnTest, NotedWidthsAreThoseOfTheShownTexts) {
    for (const char* text : kTexts) {
        SCOPED_TRACE(text);
        LoadedColumn column("@");
        column.AddText(text);
        const double value = PointTextToFloat(text);
        const PointCounts shown = CountAroundPoint(FloatToPointText(value));
        // Known widths must be the shown ones; a value that "@" would change again is
        // left for the load to count the long way.
        if (column.WidthsKnown()) {
            ExpectWidths(column, shown);
            EXPECT_EQ(StoredValue(value, CellFormat::Parse("@")), value);
        }
    }
    LoadedColumn long_digits("@");
    long_digits.AddText("0.1234567890123456789");
    EXPECT_FALSE(long_digits.WidthsKnown());
}

TEST(LoadedColumnTest, NumbersReadFromATokenAreStoredAsSetValueStoresThem) {
    for (const char* format : kFormats) {
        for (const char* text : kTexts) {
            SCOPED_TRACE(std::string(format) + " " + text);
            const double value = PointTextToFloat(text);
            TDataSheet by_cell = MakeSheet();
            TDataSheet by_run = MakeSheet();
            by_cell.SetHeader(1, kHeaderFormat, format);
            by_run.SetHeader(1, kHeaderFormat, format);
            by_cell.SetValue(1, 0, value);
            LoadedColumn column(format);
            column.AddNumber(value, text);
            column.StoreInto(by_run, 1, 0);
            EXPECT_EQ(Bits(by_run.GetValue(1, 0)), Bits(by_cell.GetValue(1, 0)));
            if (column.WidthsKnown())
                ExpectWidths(column, CountAroundPoint(by_cell.GetContent(1, 0)));
        }
    }
}

TEST(LoadedColumnTest, ValuesAreStoredAsSetValueStoresThem) {
    for (const char* format : kFormats) {
        for (double value : {3.14159265, -0.0, 1e300, 0.1234567890123456789, 2.5, 1e-7}) {
            SCOPED_TRACE(std::string(format) + " " + std::to_string(value));
            TDataSheet by_cell = MakeSheet();
            TDataSheet by_run = MakeSheet();
            by_cell.SetHeader(2, kHeaderFormat, format);
            by_run.SetHeader(2, kHeaderFormat, format);
            by_cell.SetValue(2, 0, value);
            LoadedColumn column(format);
            column.AddValue(value);
            column.StoreInto(by_run, 2, 0);
            EXPECT_EQ(Bits(by_run.GetValue(2, 0)), Bits(by_cell.GetValue(2, 0)));
            if (column.WidthsKnown())
                ExpectWidths(column, CountAroundPoint(by_cell.GetContent(2, 0)));
        }
    }
}

}  // namespace
}  // namespace mirax
