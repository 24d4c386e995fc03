#pragma once

#include <QString>
#include <QStringList>

#include "chart_layout.h"
#include "simulation.h"

namespace carrierstats {

// The lines in a concentration chart's free corner, from the page's last run:
// its own carrier density, how far E_F lies inside that band in kT, and the
// mass-action ratio, e.g. "n = 1.7E+08 cm-3", "(E_F-E_C)/kT = -24.07",
// "n p / n_i^2 = 1"; empty before the first run.
QString carrierDensityText(const Simulation& simulation, ChartId chart);

// What a chart was computed from, for the comment header of its CSV export:
// the program, the page, and the inputs and carrier statistics of the run
// whose curves the chart shows.
QStringList exportHeader(const Simulation& simulation, ChartId chart);

}  // namespace carrierstats
