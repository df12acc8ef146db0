// AutoFormatColumns.
#include "io/auto_format.h"

#include <algorithm>

namespace mirax {

PointCounts CountAroundPoint(std::string_view text) {
    std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return {};
    return {static_cast<int>(point), static_cast<int>(text.size() - point - 1)};
}

void AutoFormatColumns(TDataSheet& sheet, std::string_view default_format) {
    const PointCounts fallback = CountAroundPoint(default_format);
    for (int c = 1; c < sheet.ColCount(); ++c) {
        if (sheet.Format(c) != "@")
            continue;
        PointCounts largest;
        // Empty cells show "" and count 0, so only the filled rows need looking at.
        for (int r = sheet.FirstFilledRow(c, 0); r >= 0; r = sheet.FirstFilledRow(c, r + 1)) {
            PointCounts counts = CountAroundPoint(sheet.GetContent(c, r));
            largest.before = std::max(largest.before, counts.before);
            largest.after = std::max(largest.after, counts.after);
        }
        if (largest.after == 0)
            largest.after = fallback.after;
        if (largest.before == 0)
            largest.before = fallback.before;
        std::string format(static_cast<std::size_t>(largest.before), '#');
        format += '.';
        format.append(static_cast<std::size_t>(largest.after), '#');
        sheet.SetHeader(c, kHeaderFormat, format);
    }
}

}  // namespace mirax
