// The description dialog's rule for sheet names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirax {

// The message refusing `name` when one of / : * ? | < > stands at its third character
// or later (the first two may be anything, so "C:dane" passes); nullopt for a good name.
// For a name that is an absolute path starting with '/' (a loaded file's path) only the
// part after the last '/' is checked.
std::optional<std::string> SheetNameError(std::string_view name);

}  // namespace mirax
