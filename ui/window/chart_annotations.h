#pragma once

#include <QString>
#include <QStringList>

#include "chart_layout.h"
#include "simulation.h"

namespace carrierstats {

// The lines in a concentration chart's free corner, from the page's last run,
// as rich text: its own carrier density, how far E_F lies inside that band in
// kT, and the mass-action ratio, typeset as n = 1.703×10⁸ cm⁻³,
// (E_F − E_C)/kT = −24.08, n·p/n_i² = 1; empty before the first run.
QString carrierDensityText(const Simulation& simulation, ChartId chart);

// A number as rich text with the given significant digits: plainly where
// that needs no exponent ("0.5", "−24.08"), else as 1.703×10<sup>8</sup>
// ("10<sup>−7</sup>" for a mantissa of 1), with the minus sign U+2212.
QString typesetNumber(double value, int significantDigits);

// What a chart was computed from, for the comment header of its CSV export:
// the program, the page, and the inputs and carrier statistics of the run
// whose curves the chart shows.
QStringList exportHeader(const Simulation& simulation, ChartId chart);

}  // namespace carrierstats
