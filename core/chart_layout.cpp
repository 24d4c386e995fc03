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

// The impurity page: the levels against T, and the densities against 1000/T.
constexpr AxisLayout kTemperatureAxis{false, 0, 1000, 100, "温度 T [K]", false};
constexpr AxisLayout kLevelAxis{true, 0, 0, 0, "エネルギー (E_V から) [eV]", false};
// 1000/T up to 40, i.e. down to 25 K: the three regimes of any common doping
// lie within, spread wide enough to read, as on a textbook's Arrhenius plot;
// the sweep's colder end (to 10 K, 1000/T = 100) only continues the
// freeze-out slope, and the level chart shows it.
constexpr AxisLayout kInverseTemperatureAxis{false, 0, 40, 5, "1000/T [1/K]", false};
constexpr AxisLayout kCarrierDensityAxis{true, 0, 0, 0, "密度 [cm-3]", true, kArrheniusDecades};
constexpr std::array<SeriesLayout, kFermiLevelSeriesCount> kFermiLevelSeries{{
    {"E_C", Blue},
    {"E_V", Red},
    {"E_D", Green, false, SeriesPen::Dashed},
    {"E_A", Magenta, false, SeriesPen::Dashed},
    {"E_i", Grey, false, SeriesPen::Dotted},
    {"E_F", Black, false, SeriesPen::Bold},
    {"計算した T", Grey},
}};
constexpr std::array<SeriesLayout, kCarrierDensitySeriesCount> kCarrierDensitySeries{{
    {"n", Blue, false, SeriesPen::Bold},
    {"n (ボルツマン統計で解いた結晶)", Blue, false, SeriesPen::Dashed},
    {"p", Red},
    {"n_i", Grey, false, SeriesPen::Dotted},
    {"N_D+", Green, false, SeriesPen::Dashed},
    {"真性｜飽和", Grey, false, SeriesPen::Solid, "真性｜飽和"},
    {"飽和｜凍結", Grey, false, SeriesPen::Solid, "飽和｜凍結"},
    {"真性｜凍結", Grey, false, SeriesPen::Solid, "真性｜凍結"},
}};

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
    {ChartId::ChartFermiLevelVsTemperature, kChartFermiLevelVsTemperature, "", kTemperatureAxis, kLevelAxis,
     kFermiLevelSeries, true},
    {ChartId::ChartCarrierDensityVsTemperature, kChartCarrierDensityVsTemperature, "", kInverseTemperatureAxis,
     kCarrierDensityAxis, kCarrierDensitySeries, true},
}};

}  // namespace

std::span<const ChartLayout> mainWindowCharts() { return kCharts; }

const ChartLayout& layoutOf(ChartId chart) { return kCharts[static_cast<size_t>(chart)]; }

}  // namespace carrierstats
