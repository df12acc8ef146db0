// The implicit 2-d tree: ranges split at their median, alternately by x and by y.
#include "analysis/point_index.h"

#include <algorithm>
#include <cmath>

namespace mirax {

TPointIndex::TPointIndex(const std::vector<double>& x, const std::vector<double>& y) {
    const std::size_t n = std::min(x.size(), y.size());
    order_.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (std::isfinite(x[i]) && std::isfinite(y[i])) {
            order_.push_back({x[i], y[i], static_cast<long long>(i)});
        }
    }
    Build(0, order_.size(), 0);
}

void TPointIndex::Build(std::size_t first, std::size_t last, int depth) {
    // Iterate on the larger half to keep the recursion depth logarithmic.
    while (last - first > 1) {
        const std::size_t middle = first + (last - first) / 2;
        const bool by_x = depth % 2 == 0;
        std::nth_element(
            order_.begin() + first, order_.begin() + middle, order_.begin() + last,
            [by_x](const Node& a, const Node& b) { return by_x ? a.x < b.x : a.y < b.y; });
        Build(first, middle, depth + 1);
        first = middle + 1;
        ++depth;
    }
}

long long TPointIndex::Nearest(double x, double y, double x_scale, double y_scale) const {
    if (order_.empty())
        return -1;
    double best = INFINITY;
    long long best_index = -1;
    Search(0, order_.size(), 0, x, y, std::abs(x_scale), std::abs(y_scale), best, best_index);
    if (best_index < 0)
        best_index = order_.front().index;  // only for a non-finite query
    return best_index;
}

void TPointIndex::Search(std::size_t first, std::size_t last, int depth, double x, double y,
                         double sx, double sy, double& best, long long& best_index) const {
    if (first >= last)
        return;
    const std::size_t middle = first + (last - first) / 2;
    const Node& node = order_[middle];
    const double dx = (x - node.x) * sx;
    const double dy = (y - node.y) * sy;
    const double distance = dx * dx + dy * dy;
    // Ties go to the earlier point, so the answer does not depend on the tree's layout.
    if (distance < best || (distance == best && node.index < best_index)) {
        best = distance;
        best_index = node.index;
    }
    const double split = depth % 2 == 0 ? dx : dy;
    const bool left_first = split < 0;  // the query lies below the node on this axis
    if (left_first) {
        Search(first, middle, depth + 1, x, y, sx, sy, best, best_index);
        if (split * split <= best)
            Search(middle + 1, last, depth + 1, x, y, sx, sy, best, best_index);
    } else {
        Search(middle + 1, last, depth + 1, x, y, sx, sy, best, best_index);
        if (split * split <= best)
            Search(first, middle, depth + 1, x, y, sx, sy, best, best_index);
    }
}

}  // namespace mirax
