#pragma once

#include <functional>
#include <span>

#include "chart_model.h"

namespace carrierstats {

struct AxisRange {
  double minimum, maximum;  // in the axis' quantity
  bool operator==(const AxisRange&) const = default;
};

enum class Coordinate { X, Y };

// The range that holds every finite point of all series along one coordinate,
// only the points with a positive coordinate on a logarithmic axis. A range
// without points or without width is widened so that the axis stays usable.
AxisRange fittedRange(std::span<const ChartSeries> series, Coordinate coordinate, bool logarithmic);

// The smallest label step, a multiple 1, 2, 5, 10, 20, ... of requestedStep
// (or, for a requestedStep of 0, a power of ten times 1, 2 or 5), at which
// neighbouring labels do not overlap. labelPixels(step) is the room in pixels
// that one label at that step needs along the axis, its gap included.
double fittingLabelStep(double requestedStep, AxisRange range, double lengthPixels,
                        const std::function<double(double step)>& labelPixels);

// Digits after the decimal point that write every multiple of step exactly.
int labelDecimals(double step);

// The part of a fitted positive range that a logarithmic axis shows: at most
// mostDecades below the maximum, that lower end rounded down to a whole
// decade, and never below the smallest normal double. The smaller values
// stay in the data; the plot area cuts them off.
AxisRange logarithmicRange(AxisRange fitted, double mostDecades);

// The base of a logarithmic axis, 10 to the power 1, 2, 5 or 10, that puts
// labels far enough apart: one label per base^n inside the range, so on whole
// decades. Where even 10 decades between labels are too few, one label is left.
double logarithmicLabelBase(AxisRange range, double lengthPixels, double labelPixels);

}  // namespace carrierstats
