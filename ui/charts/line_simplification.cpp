#include "line_simplification.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace carrierstats {

double distanceToSegment(QPointF point, QPointF start, QPointF end) {
  const QPointF along = end - start;
  const double lengthSquared = QPointF::dotProduct(along, along);
  double fraction = 0;
  if (lengthSquared > 0) fraction = std::clamp(QPointF::dotProduct(point - start, along) / lengthSquared, 0.0, 1.0);
  const QPointF nearest = start + fraction * along;
  return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

QList<QPointF> pointsWorthDrawing(const QList<QPointF>& points, const std::function<QPointF(QPointF)>& toPixels,
                                  double tolerance) {
  const qsizetype count = points.size();
  if (count <= 2) return points;
  std::vector<QPointF> pixels;
  pixels.reserve(static_cast<size_t>(count));
  for (const QPointF& point : points) pixels.push_back(toPixels(point));
  // A point that cannot be placed (not finite) is kept, and splits the line
  // there: its neighbours end the pieces on either side.
  const auto placed = [](QPointF pixel) { return std::isfinite(pixel.x()) && std::isfinite(pixel.y()); };

  std::vector<bool> kept(static_cast<size_t>(count), false);
  kept.front() = kept.back() = true;
  for (qsizetype index = 0; index < count; ++index) {
    if (placed(pixels[static_cast<size_t>(index)])) continue;
    for (qsizetype near = std::max<qsizetype>(0, index - 1); near <= std::min(count - 1, index + 1); ++near)
      kept[static_cast<size_t>(near)] = true;
  }

  // Spans between kept points still to look into; a stack, not recursion,
  // keeps a line of any length off the call stack.
  std::vector<std::pair<qsizetype, qsizetype>> spans;
  qsizetype start = 0;
  for (qsizetype index = 1; index < count; ++index) {
    if (!kept[static_cast<size_t>(index)]) continue;
    if (index - start > 1 && placed(pixels[static_cast<size_t>(start)]) && placed(pixels[static_cast<size_t>(index)]))
      spans.emplace_back(start, index);
    start = index;
  }
  while (!spans.empty()) {
    const auto [first, last] = spans.back();
    spans.pop_back();
    double farthest = -1;
    qsizetype farthestIndex = first;
    for (qsizetype index = first + 1; index < last; ++index) {
      const double distance = distanceToSegment(pixels[static_cast<size_t>(index)], pixels[static_cast<size_t>(first)],
                                                pixels[static_cast<size_t>(last)]);
      if (distance > farthest) {
        farthest = distance;
        farthestIndex = index;
      }
    }
    if (farthest <= tolerance) continue;
    kept[static_cast<size_t>(farthestIndex)] = true;
    if (farthestIndex - first > 1) spans.emplace_back(first, farthestIndex);
    if (last - farthestIndex > 1) spans.emplace_back(farthestIndex, last);
  }

  QList<QPointF> worth;
  for (qsizetype index = 0; index < count; ++index)
    if (kept[static_cast<size_t>(index)]) worth.append(points[index]);
  return worth;
}

}  // namespace carrierstats
