// SheetNameError.
#include "io/sheet_description.h"

namespace mirax {

namespace {

// Byte offset of the third character of UTF-8 `text` (its size when it is shorter).
std::size_t ThirdCharacter(std::string_view text) {
    std::size_t i = 0;
    for (int seen = 0; seen < 2 && i < text.size(); ++seen) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i;
}

}  // namespace

std::optional<std::string> SheetNameError(std::string_view name) {
    if (name.find_first_of("/:*?|<>", ThirdCharacter(name)) == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string("Nazwa arkusza nie może zawierać następujących znaków:\n / : * ? | < >");
}

}  // namespace mirax
