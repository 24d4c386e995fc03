#pragma once

#include <array>
#include <span>
#include <string_view>

namespace carrierstats {

// The charts of the main window, in the order the replay dump lists them.
enum class ChartId {
  ChartFD,
  Chart1,
  ChartDensityOfStatesECD,
  ChartFermiDiracDistributionFunctionECD,
  ChartElectronConcentrationDistributionECD,
  ChartDensityOfStatesHCD,
  ChartFermiDiracDistributionFunctionHCD,
  ChartHoleConcentrationDistributionHCD,
};
inline constexpr int kChartCount = 8;

enum class SeriesColour { Automatic, Blue, Black, Red };

struct SeriesLayout {
  std::string_view name;
  SeriesColour colour;
  // The Fermi-level marker: a horizontal line at E_F from x = 0 to a fixed
  // length; its x is no value of the chart's quantity.
  bool fermiLevelMarker = false;
};

// One axis: fixed range and label step, or fitted to the points when
// `automatic` is set. A label step of 0 lets the chart choose.
struct AxisLayout {
  bool automatic;
  double minimum, maximum;  // in the axis' quantity (eV on the energy axis)
  double labelStep;
  std::string_view title;
  bool scientificLabels;  // "#.#E+##": one decimal, signed exponent, e.g. 2.8E+21
};

struct ChartLayout {
  ChartId id;
  std::string_view name;
  std::string_view title;  // empty: no title shown
  AxisLayout bottomAxis;   // the plotted quantity
  AxisLayout leftAxis;     // the energy in eV
  std::span<const SeriesLayout> series;
};

std::span<const ChartLayout> mainWindowCharts();
const ChartLayout& layoutOf(ChartId chart);

}  // namespace carrierstats
