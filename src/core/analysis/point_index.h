// TPointIndex: nearest point of a plotted series under an axis-scaled distance, without
// scanning every point on every mouse move.
#pragma once

#include <cstddef>
#include <vector>

namespace mirax {

// A balanced 2-d tree over the pairs (x[i], y[i]), built once in O(n log n). Queries measure
// distance as sqrt((dx * x_scale)^2 + (dy * y_scale)^2), so callers pass pixels per data unit
// and get the point nearest on the screen whatever the axes' zoom. Non-finite pairs are left
// out of the index.
class TPointIndex {
  public:
    TPointIndex() = default;
    TPointIndex(const std::vector<double>& x, const std::vector<double>& y);

    bool Empty() const { return order_.empty(); }

    // The 0-based input index of the nearest point; -1 when the index is empty.
    long long Nearest(double x, double y, double x_scale, double y_scale) const;

  private:
    struct Node {
        double x;
        double y;
        long long index;
    };
    void Build(std::size_t first, std::size_t last, int depth);
    void Search(std::size_t first, std::size_t last, int depth, double x, double y, double sx,
                double sy, double& best, long long& best_index) const;

    std::vector<Node> order_;  // the tree laid out implicitly: each range's median is its root
};

}  // namespace mirax
