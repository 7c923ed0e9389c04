/*
 * Turns a vector of values into chart points at x equal to each value's index. A short run passes
 * through whole; a long run keeps only each bucket's lowest and highest points between a fixed
 * first and last point.
 */
#include "charts/ChartPoints.h"

#include <algorithm>

namespace ChartPoints {

QList<QPointF> fromValues(const std::vector<float>& values, int maxPoints) {
    QList<QPointF> points;
    const std::size_t count = values.size();
    const auto point = [&](std::size_t k) { return QPointF(static_cast<double>(k), values[k]); };
    // A maxPoints below 2 still lets one or two values through whole.
    if (count <= static_cast<std::size_t>(std::max(maxPoints, 2))) {
        points.reserve(static_cast<qsizetype>(count));
        for (std::size_t k = 0; k < count; ++k) {
            points.append(point(k));
        }
        return points;
    }
    const std::size_t buckets = static_cast<std::size_t>(std::max(maxPoints / 2, 1));
    // Bucket size rounds up: with 5000 values and the default of 2000 points there are 1000
    // buckets of 5 values each.
    const std::size_t size = (count + buckets - 1) / buckets;
    points.reserve(static_cast<qsizetype>(2 * buckets + 2));
    points.append(point(0));
    // Buckets cover only indexes 1 to count-2, because the first and last points are added
    // separately and must not be repeated.
    for (std::size_t start = 1; start + 1 < count; start += size) {
        const std::size_t end = std::min(start + size, count - 1);
        const auto [low, high] =
            std::minmax_element(values.begin() + static_cast<std::ptrdiff_t>(start),
                                values.begin() + static_cast<std::ptrdiff_t>(end));
        std::size_t first = static_cast<std::size_t>(low - values.begin());
        std::size_t second = static_cast<std::size_t>(high - values.begin());
        // The two extremes go in index order so that x keeps rising.
        if (first > second) {
            std::swap(first, second);
        }
        points.append(point(first));
        if (second != first) {
            points.append(point(second));
        }
    }
    points.append(point(count - 1));
    return points;
}

} // namespace ChartPoints
