/*
 * Turns chart points into one-line readouts. The symbol and unit beside a number are parsed from
 * the axis title on each call, so the wording of a title decides what the readout says. Numbers
 * take one of two routes: energies get a fixed format, other quantities follow their axis' label
 * settings. Nothing is kept between calls.
 */
#include "chart_readout.h"

#include <algorithm>

#include <QCoreApplication>

#include "axis_scale.h"
#include "core_text.h"

namespace carrierstats {

namespace {

// A layout text (a title, an axis title, a series name) as the window shows it.
QString textOf(std::string_view text) { return coreText(text); }

// The energy grids step by 0.005 eV, so three decimals show every sample;
// trailing zeros are dropped as the energy axis drops them.
QString energyText(double energy) {
  constexpr int kEnergyDecimals = 3;
  QString text = QString::number(energy, 'f', kEnergyDecimals);
  while (text.endsWith(u'0')) text.chop(1);
  if (text.endsWith(u'.')) text.chop(1);
  // A small negative energy such as -0.0002 rounds to "-0.000" and is trimmed to "-0", so its sign
  // is dropped here.
  return text == u"-0" ? QStringLiteral("0") : text;
}

QString quantityText(double value, const AxisLayout& axis) {
  if (axis.scientificLabels) return QString::number(value, 'E', 1);
  // Two decimals at least: an occupation read to 0.1 says too little.
  constexpr int kFewestDecimals = 2;
  return QString::number(value, 'f', std::max(kFewestDecimals, labelDecimals(axis.labelStep)));
}

}  // namespace

AxisQuantity quantityOfAxisTitle(std::string_view title) {
  const QString text = textOf(title);
  const qsizetype unitStart = text.indexOf(u'[');
  const qsizetype unitEnd = text.lastIndexOf(u']');
  qsizetype symbolEnd = text.indexOf(u'(');
  // A parenthesis inside the unit must not end the symbol, so the bracket wins when it comes
  // first. With neither present the end stays -1, for which left() returns the whole title.
  if (symbolEnd < 0 || (unitStart >= 0 && unitStart < symbolEnd)) symbolEnd = unitStart;
  AxisQuantity quantity;
  quantity.symbol = text.left(symbolEnd).trimmed();
  if (unitStart >= 0 && unitEnd > unitStart) quantity.unit = text.mid(unitStart + 1, unitEnd - unitStart - 1).trimmed();
  return quantity;
}

QString columnTitleOfAxisTitle(std::string_view title) { return textOf(title).simplified(); }

QString readoutText(const ChartPoint& point, const AxisLayout& bottomAxis) {
  const AxisQuantity quantity = quantityOfAxisTitle(bottomAxis.title);
  QString text = QCoreApplication::translate("ChartReadout", "E = %1 eV, %2 = %3")
                     .arg(energyText(point.y), quantity.symbol, quantityText(point.x, bottomAxis));
  if (!quantity.unit.isEmpty()) text += u' ' + quantity.unit;
  return text;
}

QString namedSeriesReadoutText(const SeriesLayout& series, const ChartPoint& point, const AxisLayout& bottomAxis,
                               const AxisLayout& leftAxis) {
  const AxisQuantity along = quantityOfAxisTitle(bottomAxis.title);
  QString place = along.symbol + QStringLiteral(" = ") + quantityText(point.x, bottomAxis);
  if (!along.unit.isEmpty()) place += u' ' + along.unit;
  if (!series.lineLabel.empty()) return place;
  const QString unit = quantityOfAxisTitle(leftAxis.title).unit;
  // The unit parsed from the left axis' title picks the format: in eV, 0.5574 reads "0.557"
  // whatever the axis' label step.
  const QString value = unit == u"eV" ? energyText(point.y) : quantityText(point.y, leftAxis);
  QString text = textOf(series.name) + QStringLiteral(" = ") + value;
  if (!unit.isEmpty()) text += u' ' + unit;
  return QCoreApplication::translate("ChartReadout", "%1 (%2)").arg(text, place);
}

QString fermiLevelReadoutText(double fermiLevel) {
  return QCoreApplication::translate("ChartReadout", "E_F = %1 eV").arg(energyText(fermiLevel));
}

}  // namespace carrierstats
