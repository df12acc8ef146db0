// TPointIndex: nearest point of a plotted series under an axis-scaled distance, without
// scanning every point on every mouse move.
#pragma once

#include <cstdint>
#include <vector>

namespace mirax {

// A 2-d tree of bounding boxes over the pairs (x[i], y[i]), built once in O(n log n); small
// leaves are scanned. Queries measure distance as sqrt((dx * x_scale)^2 + (dy * y_scale)^2),
// so callers pass pixels per data unit and get the point nearest on the screen whatever the
// axes' zoom. Non-finite pairs are left out of the index.
class TPointIndex {
  public:
    TPointIndex() = default;
    TPointIndex(const std::vector<double>& x, const std::vector<double>& y);

    bool Empty() const { return points_.empty(); }

    // The 0-based input index of the nearest point (the first of equally near ones);
    // -1 when the index is empty.
    long long Nearest(double x, double y, double x_scale, double y_scale) const;

  private:
    struct Point {
        double x;
        double y;
        long long index;
    };
    struct Box {
        double x0, x1, y0, y1;
    };
    struct Node {
        Box box;
        std::uint32_t first;
        std::uint32_t last;
        std::int32_t left;  // -1 for a leaf
        std::int32_t right;
    };
    struct Query {
        double x, y, sx, sy;
        double best;
        long long best_index;
    };

    std::int32_t Build(std::uint32_t first, std::uint32_t last);
    void Search(std::int32_t node, Query& query) const;
    static double Distance(const Box& box, const Query& query);

    std::vector<Point> points_;
    std::vector<Node> nodes_;
    double x_span_ = 1.0;
    double y_span_ = 1.0;
};

}  // namespace mirax
