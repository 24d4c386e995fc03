#pragma once

#include <optional>

#include "axis_scale.h"
#include "chart_layout.h"
#include "concentration_page.h"
#include "simulation.h"

namespace carrierstats {

// The energies (eV from E_V) that a concentration chart's close-up shows in
// place of the whole run's fixed range: its band edge and every energy where
// the close-up band's density is at least a ten-thousandth of its peak, with
// room beyond the edge for the names of the levels, rounded out to a tidy
// step. None for the other charts, in the whole view, before the page's
// first run, and where the band holds no carriers on the computed energies
// (AlN's E_C above 5 eV).
std::optional<AxisRange> closeUpEnergyRange(const Simulation& simulation, ChartId chart);

// The page whose band close-up the chart shows now, after a run of the page
// and its toggle; nullptr for the other charts, in the whole view and before
// the page's first run.
const ConcentrationPage* pageShowingCloseUp(const Simulation& simulation, ChartId chart);

}  // namespace carrierstats
