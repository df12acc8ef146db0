// DelimitedPreview: the fields of a delimited text file as the import wizard shows them.
#pragma once

#include <string_view>

namespace mirax {

// Cell (x, y) is field x (from 1) of counted line y (from 1); row 0 and column 0 are the
// numbering; cells outside the file's fields are "".
class DelimitedPreview {
  public:
    virtual ~DelimitedPreview() = default;
    virtual int FieldColumns() const = 0;  // F: the largest field count of a line
    virtual int Lines() const = 0;         // L: the number of counted lines
    virtual std::string_view Cell(int x, int y) const = 0;
};

}  // namespace mirax
