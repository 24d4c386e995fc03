#include "axis_scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace carrierstats {

namespace {

double coordinateOf(const ChartPoint& point, Coordinate coordinate) {
  return coordinate == Coordinate::X ? point.x : point.y;
}

// 1, 2, 5, 10, 20, 50, ... for index 0, 1, 2, ...
double niceMultiplier(int index) {
  constexpr double kMantissas[] = {1, 2, 5};
  return kMantissas[index % 3] * std::pow(10.0, index / 3);
}

}  // namespace

AxisRange fittedRange(std::span<const ChartSeries> series, Coordinate coordinate, bool logarithmic) {
  double minimum = std::numeric_limits<double>::infinity();
  double maximum = -std::numeric_limits<double>::infinity();
  for (const ChartSeries& one : series) {
    for (const ChartPoint& point : one.points()) {
      const double value = coordinateOf(point, coordinate);
      if (!std::isfinite(value) || (logarithmic && value <= 0)) continue;
      minimum = std::min(minimum, value);
      maximum = std::max(maximum, value);
    }
  }
  if (minimum > maximum) return logarithmic ? AxisRange{1, 10} : AxisRange{0, 1};
  if (minimum < maximum) return {minimum, maximum};
  // One value only: keep it inside, at the left edge when it is 0 because
  // the plotted densities and occupations are never negative.
  if (logarithmic) return {minimum / 10, minimum * 10};
  if (minimum == 0) return {0, 1};
  const double margin = std::abs(minimum) / 10;
  return {minimum - margin, minimum + margin};
}

double fittingLabelStep(double requestedStep, AxisRange range, double lengthPixels,
                        const std::function<double(double step)>& labelPixels) {
  const double span = range.maximum - range.minimum;
  if (requestedStep > 0 && !(lengthPixels > 0)) return requestedStep;
  if (!(span > 0)) return requestedStep > 0 ? requestedStep : 1;
  // Before the chart is laid out, one label is enough: the real step follows with the layout.
  if (!(lengthPixels > 0)) return std::pow(10.0, std::ceil(std::log10(span)));
  // A free choice starts from the power of ten that puts about one pixel between labels.
  const double unit = requestedStep > 0 ? requestedStep : std::pow(10.0, std::floor(std::log10(span / lengthPixels)));
  for (int index = 0;; ++index) {
    const double step = unit * niceMultiplier(index);
    if (step * lengthPixels / span >= labelPixels(step) || step >= span) return step;
  }
}

int labelDecimals(double step) {
  // Fifteen digits is all a double carries, so more would only show noise.
  constexpr int kMostDecimals = 15;
  for (int decimals = 0; decimals < kMostDecimals; ++decimals) {
    const double scaled = step * std::pow(10.0, decimals);
    if (std::abs(scaled - std::round(scaled)) <= 1e-9 * scaled) return decimals;
  }
  return kMostDecimals;
}

AxisRange logarithmicRange(AxisRange fitted, double mostDecades) {
  // A maximum on a whole decade gives exactly mostDecades, whatever the last bit of its logarithm.
  constexpr double kDecadeTolerance = 1e-9;
  // Below the smallest normal double the decades underflow to a lower end
  // of 0, which a logarithmic axis cannot take: such densities are shown
  // as what they are for the model, nothing, under an axis that starts
  // there.
  constexpr double kLowestEnd = std::numeric_limits<double>::min();
  const double maximum = std::max(fitted.maximum, 10 * kLowestEnd);
  const double lowest = std::pow(10.0, std::floor(std::log10(maximum) - mostDecades + kDecadeTolerance));
  return {std::max({fitted.minimum, lowest, kLowestEnd}), maximum};
}

double logarithmicLabelBase(AxisRange range, double lengthPixels, double labelPixels) {
  const double decades = std::log10(range.maximum / range.minimum);
  if (!(decades > 0)) return 10;
  constexpr double kDecadeSteps[] = {1, 2, 5, 10};
  for (double step : kDecadeSteps) {
    if (step * lengthPixels / decades >= labelPixels) return std::pow(10.0, step);
  }
  return std::pow(10.0, std::ceil(decades));
}

}  // namespace carrierstats
