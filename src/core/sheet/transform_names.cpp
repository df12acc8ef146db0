// Look-ups into the transformation name tables.
#include "sheet/transform_names.h"

namespace mirax {

std::string_view SimpleFunctionName(int code) {
    int i = code - kFirstSimpleCode;
    if (i < 0 || i >= static_cast<int>(kSimpleFunctionNames.size()))
        return {};
    return kSimpleFunctionNames[static_cast<std::size_t>(i)];
}

std::string_view CombineFunctionName(int code) {
    int i = code - kFirstCombineCode;
    if (i < 0 || i >= static_cast<int>(kCombineFunctionNames.size()))
        return {};
    return kCombineFunctionNames[static_cast<std::size_t>(i)];
}

}  // namespace mirax
