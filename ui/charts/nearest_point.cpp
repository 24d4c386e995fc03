#include "nearest_point.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace carrierstats {

namespace {

// Where value falls between minimum (0) and maximum (1) of an axis, or
// nothing for a value a logarithmic axis cannot show.
std::optional<double> fraction(double value, AxisRange range, bool logarithmic) {
  if (!logarithmic) return (value - range.minimum) / (range.maximum - range.minimum);
  if (!(value > 0)) return std::nullopt;
  return fraction(std::log(value), {std::log(range.minimum), std::log(range.maximum)}, false);
}

}  // namespace

std::optional<QPointF> PlotMapping::toScreen(const ChartPoint& point) const {
  const std::optional<double> across = fraction(point.x, bottomRange, logarithmicBottom);
  const std::optional<double> up = fraction(point.y, leftRange, logarithmicLeft);
  if (!across || !up) return std::nullopt;
  return QPointF(plotArea.left() + *across * plotArea.width(), plotArea.bottom() - *up * plotArea.height());
}

std::optional<PointLocation> nearestPoint(std::span<const ChartSeries> series, const PlotMapping& mapping,
                                          QPointF position, const std::vector<bool>& isLine) {
  // Half a pixel of slack keeps the points on the plot area's edges.
  const QRectF drawn = mapping.plotArea.adjusted(-0.5, -0.5, 0.5, 0.5);
  std::optional<PointLocation> nearest;
  double nearestDistanceSquared = std::numeric_limits<double>::infinity();
  auto consider = [&](double distanceSquared, size_t seriesIndex, size_t index) {
    if (distanceSquared < nearestDistanceSquared) {
      nearestDistanceSquared = distanceSquared;
      nearest = PointLocation{static_cast<int>(seriesIndex), static_cast<int>(index)};
    }
  };
  for (size_t seriesIndex = 0; seriesIndex < series.size(); ++seriesIndex) {
    const std::vector<ChartPoint>& points = series[seriesIndex].points();
    if (seriesIndex < isLine.size() && isLine[seriesIndex] && points.size() == 2) {
      auto drawnEnd = [&](ChartPoint end) {
        if (mapping.logarithmicBottom && !(end.x > 0)) end.x = mapping.bottomRange.minimum;
        return mapping.toScreen(end);
      };
      const std::optional<QPointF> first = drawnEnd(points[0]);
      const std::optional<QPointF> second = drawnEnd(points[1]);
      if (!first || !second || !drawn.contains(*first) || !drawn.contains(*second)) continue;
      const QPointF along = *second - *first;
      const double lengthSquared = QPointF::dotProduct(along, along);
      const double fraction =
          lengthSquared > 0 ? std::clamp(QPointF::dotProduct(position - *first, along) / lengthSquared, 0.0, 1.0) : 0;
      const QPointF offset = *first + fraction * along - position;
      consider(QPointF::dotProduct(offset, offset), seriesIndex, fraction <= 0.5 ? 0 : 1);
      continue;
    }
    for (size_t index = 0; index < points.size(); ++index) {
      const std::optional<QPointF> screen = mapping.toScreen(points[index]);
      if (!screen || !drawn.contains(*screen)) continue;
      const QPointF offset = *screen - position;
      consider(QPointF::dotProduct(offset, offset), seriesIndex, index);
    }
  }
  return nearest;
}

}  // namespace carrierstats
