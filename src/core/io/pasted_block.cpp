// MeasurePastedBlock, PastedNumberText and PasteBlock.
#include "core/io/pasted_block.h"

#include <algorithm>

#include "core/io/sheet_host.h"
#include "core/sheet/editing.h"
#include "core/sheet/transformations.h"
#include "core/sheet/undo_history.h"

namespace mirax {

namespace {

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f';
}

std::string_view Trimmed(std::string_view field) {
    while (!field.empty() && IsBlank(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && IsBlank(field.back()))
        field.remove_suffix(1);
    return field;
}

// Moves `i` past the digits at it; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& i) {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    return i - start;
}

// Moves `i` past a '+' or '-' at it.
void SkipSign(std::string_view text, std::size_t& i) {
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
}

// A number as spreadsheets show one: sign, digits with at most one decimal point or comma
// (a digit on at least one side), an optional exponent with its own digits.
bool IsNumberField(std::string_view text) {
    std::size_t i = 0;
    SkipSign(text, i);
    std::size_t digits = SkipDigits(text, i);
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        digits += SkipDigits(text, i);
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        SkipSign(text, i);
        if (SkipDigits(text, i) == 0)
            return false;
    }
    return i == text.size();
}

// Calls visit(row, column, field) for every field of `text`, row by row; stops when it
// returns false.
template <typename Visit>
void ForEachField(std::string_view text, Visit visit) {
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    if (text.empty())
        return;
    std::int64_t row = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        std::int64_t column = 0;
        std::size_t from = 0;
        for (;;) {
            std::size_t tab = line.find('\t', from);
            std::string_view field = line.substr(
                from, tab == std::string_view::npos ? std::string_view::npos : tab - from);
            if (!visit(row, column, field))
                return;
            if (tab == std::string_view::npos)
                break;
            from = tab + 1;
            ++column;
        }
        if (end == std::string_view::npos)
            return;
        start = end + 1;
        ++row;
    }
}

std::string ColumnText(const TDataSheet& sheet, int c) {
    const std::string& name = sheet.Name(c);
    return name.empty() ? "kolumnie " + std::to_string(c) : "kolumnie \"" + name + "\"";
}

}  // namespace

PastedShape MeasurePastedBlock(std::string_view text) {
    PastedShape shape;
    ForEachField(text, [&](std::int64_t row, std::int64_t column, std::string_view field) {
        shape.rows = std::max(shape.rows, row + 1);
        shape.columns = std::max(shape.columns, column + 1);
        std::string_view number = Trimmed(field);
        if (number.empty() || IsNumberField(number))
            return true;
        shape.bad_row = row;
        shape.bad_column = column;
        shape.bad_field = std::string(number.substr(0, 40));
        return false;
    });
    return shape;
}

std::string PastedNumberText(std::string_view field) {
    std::string number(Trimmed(field));
    std::replace(number.begin(), number.end(), ',', '.');
    return number;
}

std::string PasteBlock(SheetHost& host, int c, int r, std::string_view text) {
    const PastedShape shape = MeasurePastedBlock(text);
    if (shape.rows == 0)
        return "";
    TDataSheet* sheet = &host.Sheet();
    if (c < 1 || r < 0 || c >= sheet->ColCount() || r >= sheet->RowCount())
        return "Wybierz najpierw komórkę danych, od której ma się zacząć wklejany blok.";
    if (shape.bad_row >= 0) {
        const std::int64_t column = c + shape.bad_column;
        const std::string where = column < sheet->ColCount()
                                      ? ColumnText(*sheet, static_cast<int>(column))
                                      : "kolumnie " + std::to_string(column);
        return "Nic nie wklejono: tekst \"" + shape.bad_field + "\" dla komórki w wierszu " +
               std::to_string(r + shape.bad_row + 1) + " w " + where +
               " nie jest liczbą. Wklejać można tylko liczby (z przecinkiem lub kropką "
               "dziesiętną) i puste komórki.";
    }
    const std::int64_t last_column = c + shape.columns - 1;
    const std::int64_t last_row = r + shape.rows - 1;
    if (last_column >= kMaxColCount || last_row >= kMaxRowCount) {
        return "Nic nie wklejono: blok " + std::to_string(shape.rows) + " x " +
               std::to_string(shape.columns) + " komórek nie zmieści się w żadnym arkuszu.";
    }
    for (std::int64_t column = c; column <= last_column && column < sheet->ColCount(); ++column) {
        if (IsDerivedCode(sheet->Record(static_cast<int>(column)).code)) {
            return "Nic nie wklejono: blok zakrywa " +
                   ColumnText(*sheet, static_cast<int>(column)).replace(0, 8, "kolumnę") +
                   ", której wartości są obliczane z innych kolumn.";
        }
    }
    SheetCommand command(*sheet, "wklejenie");
    if (last_column >= sheet->ColCount() || last_row >= sheet->RowCount()) {
        TConfig grown = host.Settings();
        grown.colcount = std::max(grown.colcount, ClampColCount(last_column + 1));
        grown.rowcount = std::max(grown.rowcount, ClampRowCount(last_row + 1));
        host.ApplyConfig(grown);
        sheet = &host.Sheet();
    }
    std::vector<bool> touched(static_cast<std::size_t>(shape.columns), false);
    auto write = [&](std::int64_t row, std::int64_t column, std::string_view field) {
        const int sc = static_cast<int>(c + column);
        const int sr = static_cast<int>(r + row);
        const std::string number = PastedNumberText(field);
        if (number.empty()) {
            // Emptying a cell inside the data may switch its row off: the hand edit's rule.
            if (!sheet->IsEmpty(sc, sr))
                EndDataEdit(*sheet, sc, sr, "");
            return true;
        }
        sheet->SetText(sc, sr, number);
        touched[static_cast<std::size_t>(column)] = true;
        return true;
    };
    ForEachField(text, write);
    for (std::int64_t column = 0; column < shape.columns; ++column) {
        const int sc = static_cast<int>(c + column);
        if (!touched[static_cast<std::size_t>(column)])
            continue;
        sheet->RequestFitWidth(sc);
        RecomputeDependants(*sheet, sc);
    }
    return "";
}

}  // namespace mirax
