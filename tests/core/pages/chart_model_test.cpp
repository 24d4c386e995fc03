#include <gtest/gtest.h>

#include "chart_model.h"

namespace carrierstats {
namespace {

TEST(ChartSeries, KeepsPointsSortedWithEqualXInAppendOrder) {
  ChartSeries series;
  // x = 3, 1, 2, 1: the second x = 1 point must land after the first one.
  series.append(3, 30);
  series.append(1, 10);
  series.append(2, 20);
  series.append(1, 11);
  const std::vector<ChartPoint> expected{{1, 10}, {1, 11}, {2, 20}, {3, 30}};
  EXPECT_EQ(series.points(), expected);
}

TEST(ChartSeries, ManyEqualXKeepTheirAppendOrder) {
  // Four points are too few to tell a stable sort from an unstable one (short
  // ranges are sorted by insertion); 40 points of three x values, appended
  // from the largest x down and interleaved, are not.
  constexpr int kPointsPerX = 40;
  ChartSeries series;
  for (int i = 0; i < kPointsPerX; ++i) {
    series.append(3, 300 + i);
    series.append(1, 100 + i);
    series.append(2, 200 + i);
  }
  std::vector<ChartPoint> expected;
  for (double x : {1, 2, 3})
    for (int i = 0; i < kPointsPerX; ++i) expected.push_back({x, 100 * x + i});
  EXPECT_EQ(series.points(), expected);
}

TEST(ChartSeries, ReadingBetweenAppendsKeepsTheInsertionOrder) {
  // Reading the points in the middle must not change where later points go.
  ChartSeries series;
  series.append(1, 10);
  series.append(3, 30);
  ASSERT_EQ(series.points().size(), 2u);
  series.append(1, 11);
  series.append(2, 20);
  EXPECT_EQ(series.points(), (std::vector<ChartPoint>{{1, 10}, {1, 11}, {2, 20}, {3, 30}}));
  series.clear();
  series.append(5, 50);
  EXPECT_EQ(series.points(), (std::vector<ChartPoint>{{5, 50}}));
}

TEST(ChartSeries, DescendingInputEndsReversed) {
  // A falling curve such as f(E) arrives in descending x.
  ChartSeries series;
  for (int i = 0; i < 5; ++i) series.append(1.0 - i * 0.25, i);
  for (size_t k = 0; k < 5; ++k) EXPECT_EQ(series.points()[k].y, 4.0 - static_cast<double>(k));
}

TEST(ChartModel, EveryChangeAdvancesTheRevision) {
  ChartModel chart(2);
  const auto start = chart.revision();
  chart.append(1, 0.5, 1);
  chart.clear(0);
  EXPECT_EQ(chart.revision(), start + 2);
  EXPECT_EQ(chart.series(1).points().size(), 1u);
}

}  // namespace
}  // namespace carrierstats
