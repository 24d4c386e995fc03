#include "chart_layout.h"

#include "control_names.h"
#include "page_table.h"
#include "shown_text.h"

namespace carrierstats {

namespace {

using enum SeriesColour;

constexpr std::string_view kEnergyTitle = SHOWN_TEXT("core", "エネルギー [eV]");
constexpr AxisLayout kFermiDiracEnergyAxis{.minimum = -0.5, .maximum = 0.5, .labelStep = 0.1, .title = kEnergyTitle};
constexpr AxisLayout kBandEnergyAxis{.minimum = -2, .maximum = 5, .title = kEnergyTitle};

constexpr AxisLayout density(std::string_view title) {
  return {.automatic = true, .title = title, .scientificLabels = true};
}

// The concentration charts split the close-up band's curve at its peak
// (series 3 from the peak on); series 2 is the Fermi-level marker.
constexpr std::string_view kValenceBand = SHOWN_TEXT("core", "価電子帯");
constexpr std::string_view kConductionBand = SHOWN_TEXT("core", "伝導帯");
constexpr std::string_view kFermiLevelMarker = SHOWN_TEXT("core", "E_F の線");
constexpr std::array<SeriesLayout, 1> kFermiDiracPageSeries{
    {{.name = "Series1", .colour = Automatic, .exportName = "f(E)"}}};
constexpr std::array<SeriesLayout, 1> kCopyPageSeries{
    {{.name = "LineSeries1", .colour = Automatic, .exportName = "f(E)"}}};
constexpr std::array<SeriesLayout, 3> kDensityOfStatesElectronPageSeries{
    {{.name = "Series3", .colour = Automatic, .exportName = kValenceBand},
     {.name = "Series5", .colour = Blue, .exportName = kConductionBand},
     {.name = "Series7", .colour = Black, .fermiLevelMarker = true, .exportName = kFermiLevelMarker}}};
constexpr std::array<SeriesLayout, 1> kDistributionElectronPageSeries{
    {{.name = "Series2", .colour = Automatic, .exportName = "f(E)"}}};
constexpr std::array<SeriesLayout, 4> kElectronSeries{
    {{.name = "Series4", .colour = Automatic, .exportName = kValenceBand},
     {.name = "Series6", .colour = Blue, .exportName = SHOWN_TEXT("core", "伝導帯 (ピークまで)")},
     {.name = "Series8", .colour = Black, .fermiLevelMarker = true, .exportName = kFermiLevelMarker},
     {.name = "Series9", .colour = Blue, .exportName = SHOWN_TEXT("core", "伝導帯 (ピークから)")}}};
constexpr std::array<SeriesLayout, 3> kDensityOfStatesHolePageSeries{
    {{.name = "LineSeries2", .colour = Automatic, .exportName = kValenceBand},
     {.name = "LineSeries3", .colour = Blue, .exportName = kConductionBand},
     {.name = "LineSeries4", .colour = Black, .fermiLevelMarker = true, .exportName = kFermiLevelMarker}}};
constexpr std::array<SeriesLayout, 1> kDistributionHolePageSeries{
    {{.name = "LineSeries5", .colour = Automatic, .exportName = "1 − f(E)"}}};
constexpr std::array<SeriesLayout, 4> kHoleSeries{
    {{.name = "LineSeries6", .colour = Automatic, .exportName = SHOWN_TEXT("core", "価電子帯 (ピークまで)")},
     {.name = "LineSeries7", .colour = Blue, .exportName = kConductionBand},
     {.name = "LineSeries8", .colour = Black, .fermiLevelMarker = true, .exportName = kFermiLevelMarker},
     {.name = "Series10", .colour = Red, .exportName = SHOWN_TEXT("core", "価電子帯 (ピークから)")}}};

constexpr AxisLayout kFermiDiracAxis{.minimum = 0, .maximum = 1.1, .labelStep = 0.1, .title = "f(E)"};
constexpr AxisLayout kBandDistributionAxis{.minimum = 0, .maximum = 1.1, .labelStep = 0.01, .title = "f(E)"};
// The hole page plots the probability that a state is empty.
constexpr AxisLayout kBandVacancyAxis{.minimum = 0, .maximum = 1.1, .labelStep = 0.01, .title = "1 − f(E)"};

// The impurity page: the levels against T, and the densities against 1000/T.
constexpr AxisLayout kTemperatureAxis{
    .minimum = 0, .maximum = kHighestTemperature, .labelStep = 100, .title = SHOWN_TEXT("core", "温度 T [K]")};
constexpr AxisLayout kLevelAxis{.automatic = true, .title = SHOWN_TEXT("core", "エネルギー (E_V から) [eV]")};
// 1000/T up to 40 at most, i.e. down to 25 K: the three regimes of any
// common doping lie within, as on a textbook's Arrhenius plot; the sweep's
// colder end (to 10 K, 1000/T = 100) only continues the freeze-out slope,
// and the level chart shows it. The axis draws in to the regimes the run
// passes through, down to 1000/T = 10, so that a narrow intrinsic region
// near 1000/T = 1 is not a few pixels wide.
constexpr AxisLayout kInverseTemperatureAxis{
    .minimum = 0, .maximum = 40, .labelStep = 5, .title = "1000/T [1/K]", .nearestRightEnd = 10};
// Two decades above the largest density keep the regime boundaries' names
// clear of the curves, which reach the top at the intrinsic end.
constexpr AxisLayout kCarrierDensityAxis{.automatic = true,
                                         .title = SHOWN_TEXT("core", "密度 [cm-3]"),
                                         .scientificLabels = true,
                                         .logarithmicDecades = kArrheniusDecades,
                                         .logarithmicHeadroom = 2};
constexpr std::array<SeriesLayout, kLevelSeriesCount> kFermiLevelSeries{{
    {"E_C", Blue},
    {"E_V", Red},
    {.name = "E_D", .colour = Green, .pen = SeriesPen::Dashed},
    {.name = "E_A", .colour = Magenta, .pen = SeriesPen::Dashed},
    {.name = "E_i", .colour = Grey, .pen = SeriesPen::Dotted},
    {.name = "E_F", .colour = Black, .pen = SeriesPen::Bold},
    {.name = SHOWN_TEXT("core", "計算した T"), .colour = Grey, .drawnWhenKept = false},
}};
constexpr std::array<SeriesLayout, kCarrierDensitySeriesCount> kCarrierDensitySeries{{
    {.name = "n", .colour = Blue, .pen = SeriesPen::Bold},
    {.name = SHOWN_TEXT("core", "n (ボルツマン統計)"), .colour = Blue, .pen = SeriesPen::Dashed},
    {"p", Red},
    {.name = "n_i", .colour = Grey, .pen = SeriesPen::Dotted},
    {.name = "N_D+", .colour = Green, .pen = SeriesPen::Dashed},
    {.name = SHOWN_TEXT("core", "真性｜飽和"),
     .colour = Grey,
     .pen = SeriesPen::Solid,
     .lineLabel = SHOWN_TEXT("core", "真性｜飽和"),
     .drawnWhenKept = false},
    {.name = SHOWN_TEXT("core", "飽和｜凍結"),
     .colour = Grey,
     .pen = SeriesPen::Solid,
     .lineLabel = SHOWN_TEXT("core", "飽和｜凍結"),
     .drawnWhenKept = false},
    {.name = SHOWN_TEXT("core", "真性｜凍結"),
     .colour = Grey,
     .pen = SeriesPen::Solid,
     .lineLabel = SHOWN_TEXT("core", "真性｜凍結"),
     .drawnWhenKept = false},
    {.name = "N_A-", .colour = Magenta, .pen = SeriesPen::Dashed},
}};

constexpr std::string_view kFermiDiracTitle = SHOWN_TEXT("core", "フェルミ・ディラック分布関数");
constexpr std::string_view kDensityOfStatesTitle = SHOWN_TEXT("core", "状態密度");
constexpr std::string_view kSpokenDensityOfStates = SHOWN_TEXT("core", "状態密度 Z(E)");

using enum ChartId;
// Each member without a default is named, an empty title too: one left out warns.
constexpr std::array<ChartLayout, kChartCount> kCharts{{
    {.id = ChartFermiDiracPage,
     .name = kChartFermiDiracPage,
     .title = kFermiDiracTitle,
     .quantity = "f(E)",
     .bottomAxis = kFermiDiracAxis,
     .leftAxis = kFermiDiracEnergyAxis,
     .series = kFermiDiracPageSeries},
    {.id = ChartCopyPage,
     .name = kChartCopyPage,
     .title = kFermiDiracTitle,
     .quantity = "f(E)",
     .bottomAxis = kFermiDiracAxis,
     .leftAxis = kFermiDiracEnergyAxis,
     .series = kCopyPageSeries},
    {.id = ChartDensityOfStatesElectronPage,
     .name = kChartDensityOfStatesElectronPage,
     .title = {},
     .pictureTitle = kDensityOfStatesTitle,
     .spokenTitle = kSpokenDensityOfStates,
     .quantity = "Z(E)",
     .bottomAxis = density(SHOWN_TEXT("core", "Z(E)  [cm-3・eV-1]")),
     .leftAxis = kBandEnergyAxis,
     .series = kDensityOfStatesElectronPageSeries},
    {.id = ChartFermiDiracDistributionFunctionElectronPage,
     .name = kChartFermiDiracDistributionFunctionElectronPage,
     .title = {},
     .pictureTitle = kFermiDiracTitle,
     .spokenTitle = SHOWN_TEXT("core", "フェルミ・ディラック分布関数 f(E)"),
     .quantity = "f(E)",
     .bottomAxis = kBandDistributionAxis,
     .leftAxis = kBandEnergyAxis,
     .series = kDistributionElectronPageSeries},
    {.id = ChartElectronConcentrationDistributionElectronPage,
     .name = kChartElectronConcentrationDistributionElectronPage,
     .title = {},
     .pictureTitle = SHOWN_TEXT("core", "電子密度分布"),
     .spokenTitle = SHOWN_TEXT("core", "電子密度分布 n(E)"),
     .quantity = "n(E)",
     .bottomAxis = density(SHOWN_TEXT("core", "n(E)  [cm-3・eV-1]")),
     .leftAxis = kBandEnergyAxis,
     .series = kElectronSeries},
    {.id = ChartDensityOfStatesHolePage,
     .name = kChartDensityOfStatesHolePage,
     .title = {},
     .pictureTitle = kDensityOfStatesTitle,
     .spokenTitle = kSpokenDensityOfStates,
     .quantity = "Z(E)",
     .bottomAxis = density(SHOWN_TEXT("core", "Z(E)  [cm-3・eV-1]")),
     .leftAxis = kBandEnergyAxis,
     .series = kDensityOfStatesHolePageSeries},
    {.id = ChartFermiDiracDistributionFunctionHolePage,
     .name = kChartFermiDiracDistributionFunctionHolePage,
     .title = {},
     .pictureTitle = kFermiDiracTitle,
     .spokenTitle = SHOWN_TEXT("core", "フェルミ・ディラック分布関数 1 − f(E)"),
     .quantity = "1-f(E)",
     .bottomAxis = kBandVacancyAxis,
     .leftAxis = kBandEnergyAxis,
     .series = kDistributionHolePageSeries},
    {.id = ChartHoleConcentrationDistributionHolePage,
     .name = kChartHoleConcentrationDistributionHolePage,
     .title = {},
     .pictureTitle = SHOWN_TEXT("core", "正孔密度分布"),
     .spokenTitle = SHOWN_TEXT("core", "正孔密度分布 p(E)"),
     .quantity = "p(E)",
     .bottomAxis = density(SHOWN_TEXT("core", "p(E)  [cm-3・eV-1]")),
     .leftAxis = kBandEnergyAxis,
     .series = kHoleSeries},
    // The level chart plots E_F against T, the Arrhenius chart n against 1000/T.
    {.id = ChartFermiLevelVsTemperature,
     .name = kChartFermiLevelVsTemperature,
     .title = {},
     .pictureTitle = SHOWN_TEXT("core", "フェルミ準位"),
     .spokenTitle = SHOWN_TEXT("core", "フェルミ準位と温度 E_F(T)"),
     .quantity = "E_F(T)",
     .bottomAxis = kTemperatureAxis,
     .leftAxis = kLevelAxis,
     .series = kFermiLevelSeries,
     .legend = true},
    {.id = ChartCarrierDensityVsTemperature,
     .name = kChartCarrierDensityVsTemperature,
     .title = {},
     .pictureTitle = SHOWN_TEXT("core", "キャリア密度"),
     .spokenTitle = SHOWN_TEXT("core", "キャリア密度と温度 (アレニウスプロット)"),
     .quantity = "n(1000/T)",
     .bottomAxis = kInverseTemperatureAxis,
     .leftAxis = kCarrierDensityAxis,
     .series = kCarrierDensitySeries,
     .legend = true},
}};

// layoutOf indexes the table by id: a chart left out or out of place fails the build.
constexpr bool listsEveryChartByItsId() {
  for (size_t index = 0; index < kCharts.size(); ++index)
    if (static_cast<size_t>(kCharts[index].id) != index) return false;
  return true;
}
static_assert(listsEveryChartByItsId());

// A screen reader names every chart: by its title, or by its spoken title.
constexpr bool namesEveryChart() {
  for (const ChartLayout& chart : kCharts)
    if (chart.title.empty() && chart.spokenTitle.empty()) return false;
  return true;
}
static_assert(namesEveryChart());

}  // namespace

std::span<const ChartLayout> mainWindowCharts() { return kCharts; }

const ChartLayout& layoutOf(ChartId chart) { return kCharts[static_cast<size_t>(chart)]; }

std::string_view chartName(ChartId chart) {
  const ChartLayout& layout = layoutOf(chart);
  return layout.title.empty() ? layout.spokenTitle : layout.title;
}

}  // namespace carrierstats
