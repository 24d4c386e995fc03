#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "chart_layout.h"
#include "control_names.h"

namespace carrierstats {

// The electron and the hole page as the tests see them from outside: the
// controls, the state's field and array names and the texts in which the
// twins differ, so that a test of what the two share runs once for each.
struct TwinPage {
  const char* name;  // "electron" or "hole", for test names
  std::string_view page;
  std::string_view runButton, toggleButton, viewLabel;
  std::string_view fermiLevelEdit, fermiLevelLabel, absoluteTemperatureLabel, temperatureLabel, semiconductorLabel;
  std::string_view wholeViewFlag;               // the state's view flag
  std::array<std::string_view, 3> indexFields;  // the state's valence edge, gap edge and peak indices
  std::string_view concentrationArray;          // the state's result array
  std::string_view wholeViewButtonText, wholeViewLabelText;  // the toggle's and the view label's texts then
  ChartId densityOfStatesChart, distributionChart, concentrationChart;
};

inline constexpr TwinPage kElectronPage{
    "electron",
    kTabSheetElectronConcentratinDistribution,
    kButtonElectronConcentrationDistributionSimulation,
    kButtonShowElectronConcentrationInEC,
    kLabelShowElectronConcentrationInEC,
    kEditFermiLevelECD,
    kLabelFermiLevelECD,
    kLabelAbsoluteTemperatureECD,
    kLabelTemperatureECD,
    kLabelSemiconductorECD,
    "WholeViewECD",
    {"ValenceEdgeIndexECD", "GapEdgeIndexECD", "PeakIndexECD"},
    "ElectronConcentrationDistribution",
    "伝導帯中の電子密度分布を示す",
    "全体の電子密度分布",
    ChartId::ChartDensityOfStatesECD,
    ChartId::ChartFermiDiracDistributionFunctionECD,
    ChartId::ChartElectronConcentrationDistributionECD,
};

inline constexpr TwinPage kHolePage{
    "hole",
    kTabSheetHoleConcentration,
    kButtonHoleConcentrationDistributionSimulation,
    kButtonShowHoleConcentrationInEV,
    kLabelShowHoleConcentrationInEV,
    kEditFermiLevelHCD,
    kLabelFermiLevelHCD,
    kLabelAbsoluteTemperatureHCD,
    kLabelTemperatureHCD,
    kLabelSemiconductorHCD,
    "WholeViewHCD",
    {"ValenceEdgeIndexHCD", "GapEdgeIndexHCD", "PeakIndexHCD"},
    "HoleConcentrationDistribution",
    "価電子帯中の正孔密度分布を示す",
    "全体の正孔密度分布",
    ChartId::ChartDensityOfStatesHCD,
    ChartId::ChartFermiDiracDistributionFunctionHCD,
    ChartId::ChartHoleConcentrationDistributionHCD,
};

inline constexpr std::array<const TwinPage*, 2> kTwinPages{&kElectronPage, &kHolePage};

inline std::ostream& operator<<(std::ostream& out, const TwinPage& page) { return out << page.name; }

}  // namespace carrierstats
