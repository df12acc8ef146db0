// The constants table: record counting, headings, line ends, encodings, unopenable files.
#include "core/io/constants_file.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "../comma_locale.h"

namespace mirax {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs AsPairs(const std::vector<ConstantRow>& rows) {
    Pairs pairs;
    for (const ConstantRow& row : rows) {
        EXPECT_EQ(row.is_heading, row.value.empty()) << row.name;
        pairs.emplace_back(row.name, row.value);
    }
    return pairs;
}

struct CountCase {
    const char* text;
    Pairs rows;
};

const CountCase kCountCases[] = {
    {"", {{"", ""}}},
    {"a", {{"a", ""}}},
    {"a\nb", {{"a", "b"}}},
    {"a\nb\n", {{"a", "b"}, {"", ""}}},
    {"a\r\nb\r\nc\r\n", {{"a", "b"}, {"c", ""}}},
    {"a\r\nb\r\nc\r\n\r\n", {{"a", "b"}, {"c", ""}, {"", ""}}},
    {"Stałe\n\nc\n299 792 458 m/s", {{"Stałe", ""}, {"c", "299 792 458 m/s"}}},
    {"x\r\r\ny", {{"x\r", "y"}}},
};

TEST(ConstantsFileTest, EveryLineBreakStartsALineAndLinesPairIntoRows) {
    for (const CountCase& c : kCountCases) {
        EXPECT_EQ(AsPairs(ReadConstantsTable(c.text)), c.rows) << c.text;
    }
}

TEST(ConstantsFileTest, ALongLineIsReadWhole) {
    const std::string name(100000, 'n');
    std::vector<ConstantRow> rows = ReadConstantsTable(name + "\r\n1 m");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, name);
    EXPECT_EQ(rows[0].value, "1 m");
}

TEST(ConstantsFileTest, FilesInUtf8AndWindows1250GiveUtf8Rows) {
    const std::string dir = std::string(MIRAX_TEST_DATA) + "/constants/";
    auto utf8 = ReadConstantsFile(dir + "heading_last.txt");
    ASSERT_TRUE(utf8.has_value());
    EXPECT_EQ(AsPairs(*utf8), (Pairs{{"nazwa A", "wartość A"}, {"Nagłówek", ""}}));
    EXPECT_TRUE((*utf8)[1].is_heading);

    auto cp1250 = ReadConstantsFile(dir + "windows1250.txt");
    ASSERT_TRUE(cp1250.has_value());
    EXPECT_EQ(AsPairs(*cp1250), (Pairs{{"Stała Plancka", "6,62607015·10^-34 J·s"},
                                       {"Ładunek elementarny", "1,602176634·10^-19 C"}}));

    EXPECT_EQ(AsPairs(ReadConstantsTable("\xEF\xBB\xBF"
                                         "a\nb")),
              (Pairs{{"a", "b"}}));
}

TEST(ConstantsFileTest, AFileThatCannotBeOpenedGivesNothingAndTheMessage) {
    EXPECT_FALSE(ReadConstantsFile(std::string(MIRAX_TEST_DATA) + "/constants/missing.txt"));
    EXPECT_FALSE(ReadConstantsFile(std::string(MIRAX_TEST_DATA) + "/constants"));
    EXPECT_EQ(ConstantsOpenErrorText("C:\\Mirax\\const.txt"),
              "Otwarcie pliku ze stałymi: C:\\Mirax\\const.txt nie powiodło się!");
    EXPECT_STREQ(kConstantsErrorTitle, "Błąd");
}

TEST(ConstantsFileTest, TheShippedTableHasItsSectionsAndNoEmptyRow) {
    auto rows = ReadConstantsFile(std::string(MIRAX_TEST_DATA) + "/../../data/const.txt");
    ASSERT_TRUE(rows.has_value());
    int headings = 0;
    for (const ConstantRow& row : *rows) {
        EXPECT_FALSE(row.name.empty());
        headings += row.is_heading ? 1 : 0;
    }
    EXPECT_EQ(headings, 6);
    EXPECT_EQ(rows->front().name.rfind("Tablica stałych fizycznych", 0), 0u);
    EXPECT_EQ(rows->at(2).value, "299792458 m/s (dokładnie)");
}

}  // namespace
}  // namespace mirax

namespace mirax {
namespace {

TEST(ConstantsFileTest, ASymbolAfterATabNamesTheConstantForFormulas) {
    const std::vector<ConstantRow> rows =
        ReadConstantsTable("Stałe\n\nPrzyspieszenie  gn\t g \n9.80665 m/s²\nBez symbolu\n1 m");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].name, "Przyspieszenie  gn");  // the window shows the name as before
    EXPECT_EQ(rows[1].symbol, "g");
    EXPECT_EQ(rows[2].symbol, "");
    const std::map<std::string, double> symbols = ConstantSymbolValues(rows);
    EXPECT_EQ(symbols, (std::map<std::string, double>{{"g", 9.80665}}));
}

TEST(ConstantsFileTest, ValueTextsBeginWithTheirNumber) {
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    const Case cases[] = {
        {"299792458 m/s (dokładnie)", 299792458.0},
        {"6.67430(15)·10⁻¹¹ m³/(kg·s²)", 6.67430e-11},
        {"−1.75882001076(53)·10¹¹ C/kg", -1.75882001076e11},
        {"483597.8484·10⁹ Hz/V", 483597.8484e9},
        {"22.41396954·10⁻³ m³/mol", 22.41396954e-3},
        {"1.054571817…·10⁻³⁴ J·s (dokładnie)", 1.054571817e-34},
        {"25812.80745… Ω (dokładnie)", 25812.80745},
        {"1.5e-3 m", 1.5e-3},
        {"-2 K", -2.0},
        {"0 K = −273.15 °C (dokładnie)", 0.0},
        {"Ω", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> number = ConstantNumber(c.text);
        ASSERT_EQ(number.has_value(), c.number.has_value()) << c.text;
        if (number) {
            EXPECT_DOUBLE_EQ(*number, *c.number) << c.text;
        }
    }
}

TEST(ConstantsFileTest, ValuesKeepTheirDecimalPointUnderADecimalCommaLocale) {
    // The program runs in the user's locale (Qt sets it), a Polish one writing "9,8".
    testing::CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::optional<double> g = ConstantNumber("9.80665 m/s²");
    const std::optional<double> h = ConstantNumber("6.62607015·10⁻³⁴ J·s");
    comma.Restore();
    ASSERT_TRUE(g && h);
    EXPECT_DOUBLE_EQ(*g, 9.80665);
    EXPECT_DOUBLE_EQ(*h, 6.62607015e-34);
}

TEST(ConstantsFileTest, AValueIsExactUncertainOrApproximateByItsMark) {
    struct Case {
        const char* text;
        ConstantAccuracy accuracy;
    };
    const Case cases[] = {
        {"299792458 m/s (dokładnie)", ConstantAccuracy::kExact},
        {"8.314462618… J/(mol·K) (dokładnie) ", ConstantAccuracy::kExact},
        {"6.67430(15)·10⁻¹¹ m³/(kg·s²)", ConstantAccuracy::kUncertain},
        {"−1.75882001076(53)·10¹¹ C/kg", ConstantAccuracy::kUncertain},
        {"6371.0 km (w przybliżeniu)", ConstantAccuracy::kApproximate},
        {"8.314462618 J/(mol·K)", ConstantAccuracy::kUnstated},
        {"1 m (a)", ConstantAccuracy::kUnstated},
        {"", ConstantAccuracy::kUnstated},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccuracyOf(c.text), c.accuracy) << c.text;
    EXPECT_EQ(AccuracyText(ConstantAccuracy::kUnstated), "");
    EXPECT_EQ(AccuracyText(ConstantAccuracy::kExact).rfind("Wartość dokładna", 0), 0u);
}

// The SI fixes c, h, e, k and N_A; whatever follows from them alone is exact too, and every
// other value states its uncertainty or that it is approximate: none is left unmarked.
TEST(ConstantsFileTest, TheShippedTableMarksEveryValuesAccuracy) {
    const auto rows = ReadConstantsFile(std::string(MIRAX_TEST_DATA) + "/../../data/const.txt");
    ASSERT_TRUE(rows.has_value());
    for (std::size_t i = 1; i < rows->size(); ++i) {
        const ConstantRow& row = (*rows)[i];
        if (!row.is_heading) {
            EXPECT_NE(AccuracyOf(row.value), ConstantAccuracy::kUnstated) << row.name;
        }
    }
    auto accuracy = [&](std::string_view name) {
        for (const ConstantRow& row : *rows) {
            if (row.name.rfind(name, 0) == 0)
                return AccuracyOf(row.value);
        }
        ADD_FAILURE() << name;
        return ConstantAccuracy::kUnstated;
    };
    for (const char* name : {"Prędkość światła",      "Stała Plancka  h",
                             "Stała Plancka w eV",    "Zredukowana stała Plancka",
                             "Ładunek elementarny",   "Kwant strumienia",
                             "Stała Josephsona",      "Stała von Klitzinga",
                             "Stała Avogadra",        "Stała Boltzmanna  k",
                             "Stała Boltzmanna w eV", "Stała gazowa",
                             "Stała Faradaya",        "Stała Stefana-Boltzmanna",
                             "Stała Wiena",           "Pierwsza stała",
                             "Druga stała",           "Objętość molowa",
                             "Stała Loschmidta",      "Elektronowolt",
                             "Rok świetlny"}) {
        EXPECT_EQ(accuracy(name), ConstantAccuracy::kExact) << name;
    }
    for (const char* name : {"Stała grawitacji", "Masa spoczynkowa elektronu", "Stała Rydberga"})
        EXPECT_EQ(accuracy(name), ConstantAccuracy::kUncertain) << name;
}

TEST(ConstantsFileTest, TheShippedTableKnowsTheLaboratorysConstants) {
    const auto rows = ReadConstantsFile(std::string(MIRAX_TEST_DATA) + "/../../data/const.txt");
    ASSERT_TRUE(rows.has_value());
    const std::map<std::string, double> symbols = ConstantSymbolValues(*rows);
    const std::map<std::string, double> expected = {
        {"g", 9.80665},         {"c", 299792458.0},        {"h", 6.62607015e-34},
        {"e", 1.602176634e-19}, {"k", 1.380649e-23},       {"N_A", 6.02214076e23},
        {"G", 6.67430e-11},     {"m_e", 9.1093837015e-31}, {"R", 8.314462618},
    };
    for (const auto& [symbol, value] : expected) {
        ASSERT_EQ(symbols.count(symbol), 1u) << symbol;
        EXPECT_DOUBLE_EQ(symbols.at(symbol), value) << symbol;
    }
}

}  // namespace
}  // namespace mirax
