#pragma once

#include <span>

#include <QString>
#include <QStringList>

#include "chart_model.h"

namespace carrierstats {

// Writes a chart's points as UTF-8 CSV: the header lines as "# " comments,
// then the columns "series", quantityColumn and "E [eV]", one row per stored
// point of each series in stored order. Numbers are the shortest texts that
// read back to the same double. On failure no file is left (an existing one
// is kept unchanged), the reason goes to *error and the result is false.
bool writeChartCsv(const QString& path, const QStringList& headerLines, const QString& quantityColumn,
                   std::span<const ChartSeries> series, QString* error);

}  // namespace carrierstats
