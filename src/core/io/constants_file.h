// The table of physical constants: two-line records of a name and a value with its unit.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirax {

struct ConstantRow {
    std::string name;   // first line of the record, shown in the fixed column
    std::string value;  // second line: the value with its unit
    bool is_heading;    // the value line is empty: the whole row reads as a heading
};

inline constexpr char kConstantsErrorTitle[] = "Błąd";

// The rows of a constants text. Lines end in LF or CR LF and may be of any length; the
// text may be UTF-8 or Windows-1250 (DecodeFileText) and the rows are UTF-8. Every line
// break starts a new line, so a break at the very end adds an empty last line: "a\nb"
// gives one row, "a\nb\n" two (the second empty), "a\nb\nc\n" two ("c" a heading), ""
// one empty row.
std::vector<ConstantRow> ReadConstantsTable(std::string_view text);

// The rows of the file at `path` (UTF-8 path), or nothing when it cannot be opened.
std::optional<std::vector<ConstantRow>> ReadConstantsFile(const std::string& path);

// The message shown, titled kConstantsErrorTitle, when the file cannot be opened.
std::string ConstantsOpenErrorText(const std::string& name);

}  // namespace mirax
