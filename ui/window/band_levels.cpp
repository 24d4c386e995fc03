#include "band_levels.h"

#include <QCoreApplication>
#include <QStringList>

#include "chart_annotations.h"
#include "chart_description.h"
#include "concentration_page.h"

namespace carrierstats {

namespace {

constexpr int kDigits = 4;  // as the charts' other annotations

const ConcentrationRunRecord* runOfChart(const Simulation& simulation, ChartId chart) {
  const ConcentrationPage* page = concentrationPageOfChart(chart);
  return page != nullptr ? simulation.completedRun(*page) : nullptr;
}

}  // namespace

std::vector<AxisLevel> bandLevels(const Simulation& simulation, ChartId chart) {
  const ConcentrationRunRecord* run = runOfChart(simulation, chart);
  if (run == nullptr) return {};
  const auto level = [](const char* name, double energy) {
    return AxisLevel{
        QStringLiteral("<i>E</i><sub>%1</sub> = %2 eV").arg(QLatin1String(name), typesetNumber(energy, kDigits)),
        energy};
  };
  const CarrierStatistics& statistics = run->statistics;
  return {level("C", statistics.bandGap), level("V", 0), level("F", statistics.fermiLevel)};
}

QString levelsBeyondComputedEnergies(const Simulation& simulation, ChartId chart) {
  const ConcentrationRunRecord* run = runOfChart(simulation, chart);
  if (run == nullptr) return {};
  const double lowest = gridEnergy(0);
  const double highest = gridEnergy(kGridSamples - 1);
  const QString lowestText = typesetNumber(lowest, kDigits);
  const QString highestText = typesetNumber(highest, kDigits);
  QStringList sentences;
  for (const AxisLevel& level : bandLevels(simulation, chart)) {
    if (level.value > highest)
      sentences << QCoreApplication::translate(
                       "BandLevels", "%1 は計算したエネルギーの範囲 (%2 ～ %3 eV) より上にあり、描かれていません")
                       .arg(spokenText(level.text), lowestText, highestText);
    if (level.value < lowest)
      sentences << QCoreApplication::translate(
                       "BandLevels", "%1 は計算したエネルギーの範囲 (%2 ～ %3 eV) より下にあり、描かれていません")
                       .arg(spokenText(level.text), lowestText, highestText);
  }
  return sentences.join(QStringLiteral("; "));
}

}  // namespace carrierstats
