#pragma once

#include <QString>

#include "chart_layout.h"
#include "chart_model.h"

namespace carrierstats {

// The plotted quantity as its axis title names it: "n(E)  [cm-3・eV-1]" is
// the symbol "n" in the unit "cm-3・eV-1"; "f(E)" has no unit.
struct AxisQuantity {
  QString symbol;
  QString unit;  // empty for a pure number
};

AxisQuantity quantityOfAxisTitle(std::string_view title);

// The axis title as a column heading, its runs of spaces made single.
QString columnTitleOfAxisTitle(std::string_view title);

// One point written as the axes write it, energy first:
// "E = 1.135 eV, n = 2.1E+08 cm-3・eV-1" or "E = -0.05 eV, f = 0.88".
QString readoutText(const ChartPoint& point, const AxisLayout& bottomAxis);

// A point of a named series, on a chart whose lines a legend names: the
// series' value, then where it lies along the bottom axis:
// "E_F = 0.557 eV (T = 300.00 K)", "n = 1.0E+16 cm-3 (1000/T = 3.33 1/K)".
// A vertical line without a value of its own (labelled on the chart) reads
// its place alone: "T = 300.00 K".
QString namedSeriesReadoutText(const SeriesLayout& series, const ChartPoint& point, const AxisLayout& bottomAxis,
                               const AxisLayout& leftAxis);

// The Fermi-level marker read at its energy: "E_F = 0.5 eV".
QString fermiLevelReadoutText(double fermiLevel);

}  // namespace carrierstats
