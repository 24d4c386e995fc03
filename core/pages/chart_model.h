#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace carrierstats {

// One point of a chart: x is the plotted quantity (f, Z, n or p), y the
// energy in eV.
struct ChartPoint {
  double x;
  double y;
  bool operator==(const ChartPoint&) const = default;
};

// A line series that keeps its points sorted by ascending x: a new point goes
// directly after every point whose x is less than or equal to its own, so a
// curve that is not monotonic in x must be fed as several series.
class ChartSeries {
 public:
  void clear() {
    points_.clear();
    sorted_ = true;
  }
  void append(double x, double y);
  const std::vector<ChartPoint>& points() const;

 private:
  // Inserting each point in its place costs a move of every point above it,
  // quadratic for the falling curves; the same order is a stable sort by x of
  // the points in append order, done once when the points are read.
  mutable std::vector<ChartPoint> points_;
  mutable bool sorted_ = true;
};

// A chart as an ordered list of series addressed by index. Handlers only clear
// series and append points; the revision tells a view that it must redraw.
class ChartModel {
 public:
  explicit ChartModel(int seriesCount) : series_(static_cast<size_t>(seriesCount)) {}

  void clear(int seriesIndex);
  void append(int seriesIndex, double x, double y);

  int seriesCount() const { return static_cast<int>(series_.size()); }
  const ChartSeries& series(int seriesIndex) const { return series_.at(static_cast<size_t>(seriesIndex)); }
  std::uint64_t revision() const { return revision_; }

 private:
  std::vector<ChartSeries> series_;
  std::uint64_t revision_ = 0;
};

}  // namespace carrierstats
