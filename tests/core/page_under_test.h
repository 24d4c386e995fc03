#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "chart_layout.h"
#include "control_names.h"

namespace carrierstats {

// The electron and hole pages seen from outside, so that tests of behaviour
// the two share run once for each.
struct PageUnderTest {
  const char* name;
  std::string_view runButton;
  std::string_view toggleButton;
  std::string_view fermiLevelEdit;
  std::string_view fermiLevelLabel;
  std::string_view absoluteTemperatureLabel;
  std::string_view temperatureLabel;
  std::string_view semiconductorLabel;
  ChartId densityOfStatesChart;
  ChartId distributionChart;
  ChartId concentrationChart;
};

inline const PageUnderTest kElectronPage{
    "electron", kButtonElectronConcentrationDistributionSimulation, kButtonShowElectronConcentrationInEC,
    kEditFermiLevelECD, kLabelFermiLevelECD, kLabelAbsoluteTemperatureECD, kLabelTemperatureECD,
    kLabelSemiconductorECD, ChartId::ChartDensityOfStatesECD, ChartId::ChartFermiDiracDistributionFunctionECD,
    ChartId::ChartElectronConcentrationDistributionECD};

inline const PageUnderTest kHolePage{
    "hole", kButtonHoleConcentrationDistributionSimulation, kButtonShowHoleConcentrationInEV,
    kEditFermiLevelHCD, kLabelFermiLevelHCD, kLabelAbsoluteTemperatureHCD, kLabelTemperatureHCD,
    kLabelSemiconductorHCD, ChartId::ChartDensityOfStatesHCD, ChartId::ChartFermiDiracDistributionFunctionHCD,
    ChartId::ChartHoleConcentrationDistributionHCD};

inline std::ostream& operator<<(std::ostream& out, const PageUnderTest& page) { return out << page.name; }

}  // namespace carrierstats
