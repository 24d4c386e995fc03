#include "close_up_range.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "concentration_page.h"

namespace carrierstats {

namespace {

// Where the tail is cut, as a fraction of the peak density. In the Boltzmann
// limit n(E) ∝ √(E − E_C)·exp(−(E − E_C)/kT) peaks at E_C + kT/2 and falls
// to this fraction some 11 kT above E_C: the curve then fills most of the
// height, and nothing the eye could tell from the axis is cut off.
constexpr double kTailFraction = 1e-4;
// Room beyond the band edge (into the gap) and beyond the tail, as
// fractions of the carriers' span. The gap's side holds the names of the
// levels beyond the range and, on the hole page, the corner text beside
// the peak; the tail's side needs only to end the curve inside.
constexpr double kGapMargin = 0.25;
constexpr double kTailMargin = 0.05;
// At 10 K the carriers lie within two samples of the 0.005 eV grid: the
// axis still spans ten of them, so that the few points stay readable.
constexpr double kNarrowestSpan = 0.05;  // eV
// The ends are rounded out to a 1, 2, 5 step of which at most this many
// span the range: tidy numbers that widen it by a quarter at most.
constexpr double kMostSteps = 20;

}  // namespace

const ConcentrationPage* pageShowingCloseUp(const Simulation& simulation, ChartId chart) {
  const ConcentrationPage* page = concentrationPageOfChart(chart);
  if (page == nullptr || chart != page->concentrationChart || simulation.state().*page->wholeView != 0 ||
      simulation.completedRun(*page) == nullptr)
    return nullptr;
  return page;
}

std::optional<AxisRange> closeUpEnergyRange(const Simulation& simulation, ChartId chart) {
  const ConcentrationPage* page = pageShowingCloseUp(simulation, chart);
  if (page == nullptr) return std::nullopt;
  const ConcentrationRunRecord* run = simulation.completedRun(*page);

  // The close-up chart holds the close-up band's curve only.
  const ChartModel& model = simulation.chart(chart);
  double peak = 0;  // cm⁻³ eV⁻¹
  for (int series = 0; series < model.seriesCount(); ++series)
    for (const ChartPoint& point : model.series(series).points())
      if (std::isfinite(point.x)) peak = std::max(peak, point.x);
  if (!(peak > 0)) return std::nullopt;

  const double edge = page->closeUpBand == Band::Conduction ? run->statistics.bandGap : 0;  // eV
  double lowest = edge, highest = edge;                                                     // eV
  for (int series = 0; series < model.seriesCount(); ++series) {
    for (const ChartPoint& point : model.series(series).points()) {
      if (!(point.x >= kTailFraction * peak)) continue;
      lowest = std::min(lowest, point.y);
      highest = std::max(highest, point.y);
    }
  }
  const double span = std::max(highest - lowest, kNarrowestSpan);
  const double centre = (lowest + highest) / 2;
  const bool gapBelow = page->closeUpBand == Band::Conduction;
  const double below = (gapBelow ? kGapMargin : kTailMargin) * span;
  const double above = (gapBelow ? kTailMargin : kGapMargin) * span;
  const AxisRange carriers{centre - span / 2 - below, centre + span / 2 + above};
  // The smallest 1, 2, 5 step with at most kMostSteps of them across the range.
  const double step = fittingLabelStep(0, carriers, kMostSteps, [](double) { return 1.0; });
  return AxisRange{std::floor(carriers.minimum / step) * step, std::ceil(carriers.maximum / step) * step};
}

}  // namespace carrierstats
