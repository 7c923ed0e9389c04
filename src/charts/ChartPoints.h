#pragma once

#include <QList>
#include <QPointF>
#include <vector>

// The points a line series is given for a schedule's values: point k at x = k.
// A chart only a few hundred pixels wide cannot show more than a couple of
// thousand points, and Qt Charts slows to seconds on a hundred thousand, so a
// longer run is thinned: it is cut into equal buckets and each bucket keeps its
// lowest and highest point in their order, which draws the same line. The
// first and last points are always kept.
namespace ChartPoints {

constexpr int kMaxPoints = 2000;

QList<QPointF> fromValues(const std::vector<float>& values, int maxPoints = kMaxPoints);

} // namespace ChartPoints
