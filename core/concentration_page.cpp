#include "concentration_page.h"

#include "control_names.h"

namespace carrierstats {

const ConcentrationPage kElectronConcentrationPage{
    0,
    kButtonShowElectronConcentrationInEC, kLabelShowElectronConcentrationInEC, kLabelSemiconductorECD,
    kLabelAbsoluteTemperatureECD, kLabelTemperatureECD, kEditFermiLevelECD, kLabelFermiLevelECD,
    "伝導帯中の電子密度分布を示す", "全体の電子密度分布", "全体の電子密度分布を示す", "伝導帯中の電子密度分布(拡大図)",
    &SimulationState::WholeViewECD, &SimulationState::ValenceEdgeIndexECD, &SimulationState::GapEdgeIndexECD,
    &SimulationState::PeakIndexECD, &SimulationState::ElectronConcentrationDistribution,
    false, Band::Conduction,
    ChartId::ChartDensityOfStatesECD, ChartId::ChartFermiDiracDistributionFunctionECD,
    ChartId::ChartElectronConcentrationDistributionECD,
};

const ConcentrationPage kHoleConcentrationPage{
    1,
    kButtonShowHoleConcentrationInEV, kLabelShowHoleConcentrationInEV, kLabelSemiconductorHCD,
    kLabelAbsoluteTemperatureHCD, kLabelTemperatureHCD, kEditFermiLevelHCD, kLabelFermiLevelHCD,
    "価電子帯中の正孔密度分布を示す", "全体の正孔密度分布", "全体の正孔密度分布を示す", "価電子帯中の正孔密度分布(拡大図)",
    &SimulationState::WholeViewHCD, &SimulationState::ValenceEdgeIndexHCD, &SimulationState::GapEdgeIndexHCD,
    &SimulationState::PeakIndexHCD, &SimulationState::HoleConcentrationDistribution,
    true, Band::Valence,
    ChartId::ChartDensityOfStatesHCD, ChartId::ChartFermiDiracDistributionFunctionHCD,
    ChartId::ChartHoleConcentrationDistributionHCD,
};

const ConcentrationPage* concentrationPageOfChart(ChartId chart) {
  for (const ConcentrationPage* page : {&kElectronConcentrationPage, &kHoleConcentrationPage})
    if (chart == page->densityOfStatesChart || chart == page->distributionFunctionChart ||
        chart == page->concentrationChart)
      return page;
  return nullptr;
}

}  // namespace carrierstats
