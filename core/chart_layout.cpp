#include "chart_layout.h"

#include "control_names.h"

namespace carrierstats {

namespace {

using enum SeriesColour;

constexpr std::string_view kEnergyTitle = "エネルギー [eV]";
constexpr AxisLayout kFermiDiracEnergyAxis{false, -0.5, 0.5, 0.1, kEnergyTitle, false};
constexpr AxisLayout kBandEnergyAxis{false, -2, 5, 0, kEnergyTitle, false};

constexpr AxisLayout density(std::string_view title) { return {true, 0, 0, 0, title, true}; }

constexpr std::array<SeriesLayout, 1> kFDSeries{{{"Series1", Automatic}}};
constexpr std::array<SeriesLayout, 1> kChart1Series{{{"LineSeries1", Automatic}}};
constexpr std::array<SeriesLayout, 3> kDensityOfStatesECDSeries{
    {{"Series3", Automatic}, {"Series5", Blue}, {"Series7", Black, true}}};
constexpr std::array<SeriesLayout, 1> kDistributionECDSeries{{{"Series2", Automatic}}};
constexpr std::array<SeriesLayout, 4> kElectronSeries{
    {{"Series4", Automatic}, {"Series6", Blue}, {"Series8", Black, true}, {"Series9", Blue}}};
constexpr std::array<SeriesLayout, 3> kDensityOfStatesHCDSeries{
    {{"LineSeries2", Automatic}, {"LineSeries3", Blue}, {"LineSeries4", Black, true}}};
constexpr std::array<SeriesLayout, 1> kDistributionHCDSeries{{{"LineSeries5", Automatic}}};
constexpr std::array<SeriesLayout, 4> kHoleSeries{
    {{"LineSeries6", Automatic}, {"LineSeries7", Blue}, {"LineSeries8", Black, true}, {"Series10", Red}}};

constexpr AxisLayout kFermiDiracAxis{false, 0, 1.1, 0.1, "f(E)", false};
constexpr AxisLayout kBandDistributionAxis{false, 0, 1.1, 0.01, "f(E)", false};

constexpr std::array<ChartLayout, kChartCount> kCharts{{
    {ChartId::ChartFD, kChartFD, "フェルミ・ディラック分布関数", kFermiDiracAxis, kFermiDiracEnergyAxis, kFDSeries},
    {ChartId::Chart1, kChart1, "フェルミ・ディラック分布関数", kFermiDiracAxis, kFermiDiracEnergyAxis, kChart1Series},
    {ChartId::ChartDensityOfStatesECD, kChartDensityOfStatesECD, "", density("Z(E)  [cm-3・eV-1]"), kBandEnergyAxis,
     kDensityOfStatesECDSeries},
    {ChartId::ChartFermiDiracDistributionFunctionECD, kChartFermiDiracDistributionFunctionECD, "",
     kBandDistributionAxis, kBandEnergyAxis, kDistributionECDSeries},
    {ChartId::ChartElectronConcentrationDistributionECD, kChartElectronConcentrationDistributionECD, "",
     density("n(E)  [cm-3・eV-1]"), kBandEnergyAxis, kElectronSeries},
    {ChartId::ChartDensityOfStatesHCD, kChartDensityOfStatesHCD, "", density("Z(E)  [cm-3・eV-1]"), kBandEnergyAxis,
     kDensityOfStatesHCDSeries},
    {ChartId::ChartFermiDiracDistributionFunctionHCD, kChartFermiDiracDistributionFunctionHCD, "",
     kBandDistributionAxis, kBandEnergyAxis, kDistributionHCDSeries},
    {ChartId::ChartHoleConcentrationDistributionHCD, kChartHoleConcentrationDistributionHCD, "",
     density("p(E)  [cm-3・eV-1]"), kBandEnergyAxis, kHoleSeries},
}};

}  // namespace

std::span<const ChartLayout> mainWindowCharts() { return kCharts; }

const ChartLayout& layoutOf(ChartId chart) { return kCharts[static_cast<size_t>(chart)]; }

}  // namespace carrierstats
