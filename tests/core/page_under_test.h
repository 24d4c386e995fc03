#pragma once

#include <ostream>
#include <string>

#include "chart_layout.h"

namespace carrierstats {

// The electron and hole pages seen from outside, so that tests of behaviour
// the two share run once for each.
struct PageUnderTest {
  const char* name;
  const char* runButton;
  const char* toggleButton;
  const char* fermiLevelEdit;
  const char* fermiLevelLabel;
  const char* absoluteTemperatureLabel;
  const char* temperatureLabel;
  const char* semiconductorLabel;
  ChartId densityOfStatesChart;
  ChartId distributionChart;
  ChartId concentrationChart;
};

inline const PageUnderTest kElectronPage{
    "electron", "ButtonElectronConcentrationDistributionSimulation", "ButtonShowElectronConcentrationInEC",
    "EditFermiLevelECD", "LabelFermiLevelECD", "LabelAbsoluteTemperatureECD", "LabelTemperatureECD",
    "LabelSemiconductorECD", ChartId::ChartDensityOfStatesECD, ChartId::ChartFermiDiracDistributionFunctionECD,
    ChartId::ChartElectronConcentrationDistributionECD};

inline const PageUnderTest kHolePage{
    "hole", "ButtonHoleConcentrationDistributionSimulation", "ButtonShowHoleConcentrationInEV",
    "EditFermiLevelHCD", "LabelFermiLevelHCD", "LabelAbsoluteTemperatureHCD", "LabelTemperatureHCD",
    "LabelSemiconductorHCD", ChartId::ChartDensityOfStatesHCD, ChartId::ChartFermiDiracDistributionFunctionHCD,
    ChartId::ChartHoleConcentrationDistributionHCD};

inline std::ostream& operator<<(std::ostream& out, const PageUnderTest& page) { return out << page.name; }

}  // namespace carrierstats
