#pragma once

#include <vector>

#include <QColor>
#include <QString>
#include <QStringList>

#include "chart_model.h"

namespace carrierstats {

// Curves of an earlier run that a chart draws beneath its own, all in one
// colour, and names in a legend of their own.
struct KeptLines {
  QString label;        // "Si 600 K E_F=0.55 eV"
  QString description;  // what the run was computed from, for the CSV export's header
  QColor colour;
  bool dashed = false;              // every line dashed, to pair the set with a solid one of its colour
  bool dashDotted = false;          // every line in dashes and dots, where its colour has both of those
  std::vector<ChartSeries> series;  // one for each series of the chart's layout
};

}  // namespace carrierstats
