#pragma once

#include <QString>
#include <QStringList>

#include "chart_layout.h"
#include "simulation.h"

namespace carrierstats {

// The one line in a concentration chart's free corner: the carrier density
// of the page's last completed run, e.g. "n = 1.7E+08 cm-3"; empty before it.
QString CarrierDensityText(const Simulation& simulation, ChartId chart);

// What a chart was computed from, for the comment header of its CSV export:
// the program, the page, and the inputs and derived densities of the run
// whose curves the chart shows.
QStringList ExportHeader(const Simulation& simulation, ChartId chart, const QString& fermiDiracTemperatureText);

}  // namespace carrierstats
