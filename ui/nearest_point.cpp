#include "nearest_point.h"

#include <cmath>
#include <limits>

namespace carrierstats {

namespace {

// Where value falls between minimum (0) and maximum (1).
double Fraction(double value, AxisRange range) { return (value - range.minimum) / (range.maximum - range.minimum); }

}  // namespace

std::optional<QPointF> PlotMapping::ToScreen(const ChartPoint& point) const {
  double across;
  if (logarithmicBottom) {
    if (!(point.x > 0)) return std::nullopt;
    across = Fraction(std::log(point.x), {std::log(bottomRange.minimum), std::log(bottomRange.maximum)});
  } else {
    across = Fraction(point.x, bottomRange);
  }
  const double up = Fraction(point.y, leftRange);
  return QPointF(plotArea.left() + across * plotArea.width(), plotArea.bottom() - up * plotArea.height());
}

std::optional<PointLocation> NearestPoint(std::span<const ChartSeries> series, const PlotMapping& mapping,
                                          QPointF position) {
  // Half a pixel of slack keeps the points on the plot area's edges.
  const QRectF drawn = mapping.plotArea.adjusted(-0.5, -0.5, 0.5, 0.5);
  std::optional<PointLocation> nearest;
  double nearestDistanceSquared = std::numeric_limits<double>::infinity();
  for (size_t seriesIndex = 0; seriesIndex < series.size(); ++seriesIndex) {
    const std::vector<ChartPoint>& points = series[seriesIndex].Points();
    for (size_t index = 0; index < points.size(); ++index) {
      const std::optional<QPointF> screen = mapping.ToScreen(points[index]);
      if (!screen || !drawn.contains(*screen)) continue;
      const QPointF offset = *screen - position;
      const double distanceSquared = QPointF::dotProduct(offset, offset);
      if (distanceSquared < nearestDistanceSquared) {
        nearestDistanceSquared = distanceSquared;
        nearest = PointLocation{static_cast<int>(seriesIndex), static_cast<int>(index)};
      }
    }
  }
  return nearest;
}

}  // namespace carrierstats
