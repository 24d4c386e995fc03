#include "chart_model.h"

#include <algorithm>

namespace carrierstats {

void ChartSeries::Append(double x, double y) {
  // Most curves arrive in ascending x; only then is the end the right place.
  if (points_.empty() || points_.back().x <= x) {
    points_.push_back({x, y});
    return;
  }
  const auto place = std::upper_bound(points_.begin(), points_.end(), x,
                                      [](double newX, const ChartPoint& point) { return newX < point.x; });
  points_.insert(place, {x, y});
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
