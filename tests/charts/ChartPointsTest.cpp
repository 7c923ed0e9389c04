/*
 * Tests conversion of a run of values into chart points, with x as the value's index and y as the
 * value. A short run keeps every point and an empty run gives none. A long run is thinned under a
 * point budget, but its ends, a lone spike and a lone dip survive, x stays sorted, and every kept
 * point is an original sample.
 */
#include "charts/ChartPoints.h"

#include <algorithm>
#include <gtest/gtest.h>

TEST(ChartPoints, ShortRunKeepsEveryPoint) {
    const std::vector<float> values{200000.f, 150000.5f, 100.25f, -0.004f};
    const QList<QPointF> points = ChartPoints::fromValues(values);
    ASSERT_EQ(points.size(), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(points.at(k), QPointF(k, values[k]));
    }
    EXPECT_TRUE(ChartPoints::fromValues({}).isEmpty());
}

TEST(ChartPoints, LongRunIsThinnedToTheSameLine) {
    std::vector<float> values(100001);
    for (std::size_t k = 0; k < values.size(); ++k) {
        values[k] = static_cast<float>(100000 - k);
    }
    values[54321] = 250000; // a spike must survive the thinning
    values[77777] = -5000;  // and so must a dip
    const QList<QPointF> points = ChartPoints::fromValues(values, 2000);
    // A budget of 2000 allows for up to two extra points, for the first and last values.
    ASSERT_LE(points.size(), 2002);
    EXPECT_GT(points.size(), 1000);
    EXPECT_EQ(points.first(), QPointF(0, 100000));
    EXPECT_EQ(points.last(), QPointF(100000, 0));
    EXPECT_TRUE(std::is_sorted(points.begin(), points.end(),
                               [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
    EXPECT_TRUE(points.contains(QPointF(54321, 250000)));
    EXPECT_TRUE(points.contains(QPointF(77777, -5000)));
    for (const QPointF& p : points) {
        // No point is averaged or invented: each y is the value at its own index.
        EXPECT_EQ(p.y(), values[static_cast<std::size_t>(p.x())]);
    }
}
