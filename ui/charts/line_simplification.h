#pragma once

#include <functional>

#include <QList>
#include <QPointF>

namespace carrierstats {

// The points worth drawing of a line through points, in their order: the
// first, the last, and every point without which the drawn line would pass
// farther than tolerance pixels from it (Ramer–Douglas–Peucker). toPixels
// maps a point to the screen. Every point left out lies within tolerance of
// the line drawn through those kept, so at a fraction of a pixel the eye
// cannot tell the two lines apart.
QList<QPointF> pointsWorthDrawing(const QList<QPointF>& points, const std::function<QPointF(QPointF)>& toPixels,
                                  double tolerance);

// How far (pixels) a point lies from the segment from start to end.
double distanceToSegment(QPointF point, QPointF start, QPointF end);

}  // namespace carrierstats
