#include "chart_model.h"

#include <algorithm>

namespace carrierstats {

void ChartSeries::append(double x, double y) {
  if (!points_.empty() && x < points_.back().x) sorted_ = false;
  points_.push_back({x, y});
}

const std::vector<ChartPoint>& ChartSeries::points() const {
  if (!sorted_) {
    std::stable_sort(points_.begin(), points_.end(),
                     [](const ChartPoint& left, const ChartPoint& right) { return left.x < right.x; });
    sorted_ = true;
  }
  return points_;
}

void ChartModel::clear(int seriesIndex) {
  series_.at(static_cast<size_t>(seriesIndex)).clear();
  ++revision_;
}

void ChartModel::append(int seriesIndex, double x, double y) {
  series_.at(static_cast<size_t>(seriesIndex)).append(x, y);
  ++revision_;
}

}  // namespace carrierstats
