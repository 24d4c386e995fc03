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
  std::string_view wholeViewFlag;                            // the state's view flag
  std::array<std::string_view, 3> indexFields;               // the state's valence edge, gap edge and peak indices
  std::string_view concentrationArray;                       // the state's result array
  std::string_view wholeViewButtonText, wholeViewLabelText;  // the toggle's and the view label's texts then
  ChartId densityOfStatesChart, distributionChart, concentrationChart;
};

inline constexpr TwinPage kElectronPage{
    .name = "electron",
    .page = kTabSheetElectronConcentrationDistribution,
    .runButton = kButtonElectronConcentrationDistributionSimulation,
    .toggleButton = kButtonShowElectronConcentrationInEC,
    .viewLabel = kLabelShowElectronConcentrationInEC,
    .fermiLevelEdit = kEditFermiLevelElectronPage,
    .fermiLevelLabel = kLabelFermiLevelElectronPage,
    .absoluteTemperatureLabel = kLabelAbsoluteTemperatureElectronPage,
    .temperatureLabel = kLabelTemperatureElectronPage,
    .semiconductorLabel = kLabelSemiconductorElectronPage,
    .wholeViewFlag = "WholeViewECD",
    .indexFields = {"ValenceEdgeIndexECD", "GapEdgeIndexECD", "PeakIndexECD"},
    .concentrationArray = "ElectronConcentrationDistribution",
    .wholeViewButtonText = "伝導帯中の電子密度分布を示す",
    .wholeViewLabelText = "全体の電子密度分布",
    .densityOfStatesChart = ChartId::ChartDensityOfStatesElectronPage,
    .distributionChart = ChartId::ChartFermiDiracDistributionFunctionElectronPage,
    .concentrationChart = ChartId::ChartElectronConcentrationDistributionElectronPage,
};

inline constexpr TwinPage kHolePage{
    .name = "hole",
    .page = kTabSheetHoleConcentration,
    .runButton = kButtonHoleConcentrationDistributionSimulation,
    .toggleButton = kButtonShowHoleConcentrationInEV,
    .viewLabel = kLabelShowHoleConcentrationInEV,
    .fermiLevelEdit = kEditFermiLevelHolePage,
    .fermiLevelLabel = kLabelFermiLevelHolePage,
    .absoluteTemperatureLabel = kLabelAbsoluteTemperatureHolePage,
    .temperatureLabel = kLabelTemperatureHolePage,
    .semiconductorLabel = kLabelSemiconductorHolePage,
    .wholeViewFlag = "WholeViewHCD",
    .indexFields = {"ValenceEdgeIndexHCD", "GapEdgeIndexHCD", "PeakIndexHCD"},
    .concentrationArray = "HoleConcentrationDistribution",
    .wholeViewButtonText = "価電子帯中の正孔密度分布を示す",
    .wholeViewLabelText = "全体の正孔密度分布",
    .densityOfStatesChart = ChartId::ChartDensityOfStatesHolePage,
    .distributionChart = ChartId::ChartFermiDiracDistributionFunctionHolePage,
    .concentrationChart = ChartId::ChartHoleConcentrationDistributionHolePage,
};

inline constexpr std::array<const TwinPage*, 2> kTwinPages{&kElectronPage, &kHolePage};

inline std::ostream& operator<<(std::ostream& out, const TwinPage& page) { return out << page.name; }

}  // namespace carrierstats
