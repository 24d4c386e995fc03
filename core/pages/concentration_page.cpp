#include "concentration_page.h"

#include "control_names.h"
#include "shown_text.h"

namespace carrierstats {

const ConcentrationPage kElectronConcentrationPage{
    .recordIndex = 0,
    .tabSheet = kTabSheetElectronConcentrationDistribution,
    .toggleButton = kButtonShowElectronConcentrationInEC,
    .viewLabel = kLabelShowElectronConcentrationInEC,
    .semiconductorLabel = kLabelSemiconductorElectronPage,
    .absoluteTemperatureLabel = kLabelAbsoluteTemperatureElectronPage,
    .temperatureLabel = kLabelTemperatureElectronPage,
    .fermiLevelEdit = kEditFermiLevelElectronPage,
    .fermiLevelLabel = kLabelFermiLevelElectronPage,
    .wholeViewButtonText = SHOWN_TEXT("core", "伝導帯中の電子密度分布を示す"),
    .wholeViewLabelText = SHOWN_TEXT("core", "全体の電子密度分布"),
    .closeUpButtonText = SHOWN_TEXT("core", "全体の電子密度分布を示す"),
    .closeUpLabelText = SHOWN_TEXT("core", "伝導帯中の電子密度分布(拡大図)"),
    .wholeView = &SimulationState::WholeViewECD,
    .valenceEdgeIndex = &SimulationState::ValenceEdgeIndexECD,
    .gapEdgeIndex = &SimulationState::GapEdgeIndexECD,
    .peakIndex = &SimulationState::PeakIndexECD,
    .concentration = &SimulationState::ElectronConcentrationDistribution,
    .countsEmptyStates = false,
    .closeUpBand = Band::Conduction,
    .densityOfStatesChart = ChartId::ChartDensityOfStatesElectronPage,
    .distributionFunctionChart = ChartId::ChartFermiDiracDistributionFunctionElectronPage,
    .concentrationChart = ChartId::ChartElectronConcentrationDistributionElectronPage,
};

const ConcentrationPage kHoleConcentrationPage{
    .recordIndex = 1,
    .tabSheet = kTabSheetHoleConcentration,
    .toggleButton = kButtonShowHoleConcentrationInEV,
    .viewLabel = kLabelShowHoleConcentrationInEV,
    .semiconductorLabel = kLabelSemiconductorHolePage,
    .absoluteTemperatureLabel = kLabelAbsoluteTemperatureHolePage,
    .temperatureLabel = kLabelTemperatureHolePage,
    .fermiLevelEdit = kEditFermiLevelHolePage,
    .fermiLevelLabel = kLabelFermiLevelHolePage,
    .wholeViewButtonText = SHOWN_TEXT("core", "価電子帯中の正孔密度分布を示す"),
    .wholeViewLabelText = SHOWN_TEXT("core", "全体の正孔密度分布"),
    .closeUpButtonText = SHOWN_TEXT("core", "全体の正孔密度分布を示す"),
    .closeUpLabelText = SHOWN_TEXT("core", "価電子帯中の正孔密度分布(拡大図)"),
    .wholeView = &SimulationState::WholeViewHCD,
    .valenceEdgeIndex = &SimulationState::ValenceEdgeIndexHCD,
    .gapEdgeIndex = &SimulationState::GapEdgeIndexHCD,
    .peakIndex = &SimulationState::PeakIndexHCD,
    .concentration = &SimulationState::HoleConcentrationDistribution,
    .countsEmptyStates = true,
    .closeUpBand = Band::Valence,
    .densityOfStatesChart = ChartId::ChartDensityOfStatesHolePage,
    .distributionFunctionChart = ChartId::ChartFermiDiracDistributionFunctionHolePage,
    .concentrationChart = ChartId::ChartHoleConcentrationDistributionHolePage,
};

const ConcentrationPage* concentrationPageOfChart(ChartId chart) {
  for (const ConcentrationPage* page : {&kElectronConcentrationPage, &kHoleConcentrationPage})
    if (chart == page->densityOfStatesChart || chart == page->distributionFunctionChart ||
        chart == page->concentrationChart)
      return page;
  return nullptr;
}

}  // namespace carrierstats
