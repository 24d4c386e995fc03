#pragma once

#include <array>
#include <span>
#include <string_view>

namespace carrierstats {

// The charts of the main window, in the order the replay dump lists them.
enum class ChartId {
  ChartFermiDiracPage,
  ChartCopyPage,
  ChartDensityOfStatesElectronPage,
  ChartFermiDiracDistributionFunctionElectronPage,
  ChartElectronConcentrationDistributionElectronPage,
  ChartDensityOfStatesHolePage,
  ChartFermiDiracDistributionFunctionHolePage,
  ChartHoleConcentrationDistributionHolePage,
  ChartFermiLevelVsTemperature,
  ChartCarrierDensityVsTemperature,
};
// Counted from the last enumerator: a chart added after it leaves this short,
// and the chart table in chart_layout.cpp, sized by it, then fails to compile.
inline constexpr int kChartCount = static_cast<int>(ChartId::ChartCarrierDensityVsTemperature) + 1;

enum class SeriesColour { Automatic, Blue, Black, Red, Green, Magenta, Orange, Grey };

// How a series' line is drawn: the usual thin line, dashed or dotted to set
// a model curve or a reference level apart, or bold for the result itself.
enum class SeriesPen { Solid, Dashed, Dotted, Bold };

struct SeriesLayout {
  std::string_view name;  // on a chart with a legend, the text that names the line there
  SeriesColour colour;
  // The Fermi-level marker: a horizontal line at E_F from x = 0 to a fixed
  // length; its x is no value of the chart's quantity.
  bool fermiLevelMarker = false;
  SeriesPen pen = SeriesPen::Solid;
  // A text drawn centred just above the series' last point where the axis
  // leaves room, else just below it (or below an earlier label it would
  // cover), naming what the line marks; the series then stays out of the legend.
  std::string_view lineLabel = {};
  // The series' name in the first column of the chart's CSV export, for a
  // chart without a legend (Japanese, translated where written); a chart
  // with a legend writes the legend's name.
  std::string_view exportName = {};
  // False for a line that marks where the run itself stands (its
  // temperature, where its regimes change): a kept set leaves it out of the
  // chart, as a dozen such lines would crowd the curves. Exports keep it.
  bool drawnWhenKept = true;
};

// One axis: fixed range and label step, or fitted to the points when
// `automatic` is set. A label step of 0 lets the chart choose.
struct AxisLayout {
  bool automatic = false;
  double minimum = 0, maximum = 0;  // in the axis' quantity (eV on the energy axis)
  double labelStep = 0;
  std::string_view title;
  bool scientificLabels = false;  // "#.#E+##": one decimal, signed exponent, e.g. 2.8E+21
  // Above 0: the axis is logarithmic, fitted to the positive values, and
  // shows at most this many decades below the largest.
  double logarithmicDecades = 0;
  // On a logarithmic axis, decades left clear above the largest value: room
  // for the labels drawn above lines that end there.
  double logarithmicHeadroom = 0;
  // Above 0, on a fixed bottom axis: its right end draws in to half as far
  // again as the farthest line that a label marks on the chart (the regime
  // boundaries), rounded up to a label step, never nearer than this nor
  // farther than the fixed maximum, so that every regime the run passes
  // through is wide enough to read.
  double nearestRightEnd = 0;
};

struct ChartLayout {
  ChartId id;
  std::string_view name;
  std::string_view title = {};  // empty: no title shown
  // The title a saved or copied picture carries above a chart without a
  // title of its own, which the window names by a label beside it.
  std::string_view pictureTitle = {};
  // What a screen reader calls a chart without a title of its own, the
  // quantity in words and symbols, "電子密度分布 n(E)".
  std::string_view spokenTitle = {};
  std::string_view quantity;  // what the chart plots, as its exported files are named
  AxisLayout bottomAxis;      // the plotted quantity, or the temperature on the impurity page
  AxisLayout leftAxis;        // the energy in eV, or the density on the impurity page's Arrhenius chart
  std::span<const SeriesLayout> series;
  // A legend under the plot names each series that has points and no line label.
  bool legend = false;
};

// The series of the impurity page's level chart (x = T in K, y = eV from
// E_V) and of its Arrhenius chart (x = 1000/T, y = cm⁻³), by index. The
// marker and the regime boundaries are vertical lines of two points.
enum LevelSeries : int {
  kConductionBandEdgeSeries,
  kValenceBandEdgeSeries,
  kDonorLevelSeries,
  kAcceptorLevelSeries,
  kIntrinsicLevelSeries,
  kFermiLevelSeries,
  kTemperatureMarkerSeries,
  kLevelSeriesCount
};
enum DensitySeries : int {
  kElectronDensitySeries,
  kBoltzmannElectronDensitySeries,
  kHoleDensitySeries,
  kIntrinsicDensitySeries,
  kIonizedDonorSeries,
  kIntrinsicSaturationBoundarySeries,
  kSaturationFreezeOutBoundarySeries,
  kIntrinsicFreezeOutBoundarySeries,
  // Last, so that the series before it keep their places in the dump.
  kIonizedAcceptorSeries,
  kCarrierDensitySeriesCount
};
// Decades the Arrhenius chart's density axis shows below its largest value:
// from n_i at 1000 K down through the freeze-out of a common doping.
inline constexpr double kArrheniusDecades = 14;

std::span<const ChartLayout> mainWindowCharts();
const ChartLayout& layoutOf(ChartId chart);

// What a screen reader calls a chart: its title, or its spoken title where
// it draws none (the page's headings name it for the eye). Japanese,
// translated where shown.
std::string_view chartName(ChartId chart);

}  // namespace carrierstats
