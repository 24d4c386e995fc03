#include "chart_model.h"

#include <algorithm>

namespace carrierstats {

void ChartSeries::Append(double x, double y) {
  if (!points_.empty() && x < points_.back().x) sorted_ = false;
  points_.push_back({x, y});
}

const std::vector<ChartPoint>& ChartSeries::Points() const {
  if (!sorted_) {
    std::stable_sort(points_.begin(), points_.end(),
                     [](const ChartPoint& left, const ChartPoint& right) { return left.x < right.x; });
    sorted_ = true;
  }
  return points_;
}

void ChartModel::Clear(int seriesIndex) {
  series_.at(static_cast<size_t>(seriesIndex)).Clear();
  ++revision_;
}

void ChartModel::Append(int seriesIndex, double x, double y) {
  series_.at(static_cast<size_t>(seriesIndex)).Append(x, y);
  ++revision_;
}

}  // namespace carrierstats
