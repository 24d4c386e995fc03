#include "page_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "control_names.h"

namespace carrierstats {

namespace {

constexpr std::array<std::string_view, 1> kElectronBoxes{kEditFermiLevelElectronPage};
constexpr std::array<std::string_view, 1> kHoleBoxes{kEditFermiLevelHolePage};
constexpr std::array<std::string_view, 4> kDopingBoxes{kEditDonorDensity, kEditAcceptorDensity,
                                                       kEditDonorIonizationEnergy, kEditAcceptorIonizationEnergy};

using enum ChartId;
constexpr std::array kFermiDiracCharts{ChartFermiDiracPage};
constexpr std::array kElectronCharts{ChartDensityOfStatesElectronPage, ChartFermiDiracDistributionFunctionElectronPage,
                                     ChartElectronConcentrationDistributionElectronPage};
constexpr std::array kHoleCharts{ChartDensityOfStatesHolePage, ChartFermiDiracDistributionFunctionHolePage,
                                 ChartHoleConcentrationDistributionHolePage};
constexpr std::array kDopingCharts{ChartFermiLevelVsTemperature, ChartCarrierDensityVsTemperature};

constexpr auto kPages = std::to_array<PageDescription>({
    {.kind = PageKind::FermiDirac,
     .tabSheet = kTabSheetFermiDiracDistributionFunction,
     .runButton = kButtonFermiDiracDistributionSimulation,
     .dumpName = "FD",
     .boxes = {},
     .lowestTemperature = kLowestFermiDiracTemperature,
     .charts = kFermiDiracCharts},
    {.kind = PageKind::Concentration,
     .tabSheet = kTabSheetElectronConcentrationDistribution,
     .runButton = kButtonElectronConcentrationDistributionSimulation,
     .dumpName = "ECD",
     .boxes = kElectronBoxes,
     .lowestTemperature = kLowestBandTemperature,
     .charts = kElectronCharts},
    {.kind = PageKind::Concentration,
     .tabSheet = kTabSheetHoleConcentration,
     .runButton = kButtonHoleConcentrationDistributionSimulation,
     .dumpName = "HCD",
     .boxes = kHoleBoxes,
     .lowestTemperature = kLowestBandTemperature,
     .charts = kHoleCharts},
    {.kind = PageKind::Doping,
     .tabSheet = kTabSheetDoping,
     .runButton = kButtonDopingSimulation,
     .dumpName = "Doping",
     .boxes = kDopingBoxes,
     .lowestTemperature = kLowestBandTemperature,
     .charts = kDopingCharts},
});

template <typename Matches>
const PageDescription& findPage(Matches matches, std::string_view what) {
  const auto found = std::ranges::find_if(kPages, matches);
  if (found == kPages.end()) throw std::out_of_range("no page with " + std::string(what));
  return *found;
}

}  // namespace

static_assert(kPages.size() == kPageCount);

std::span<const PageDescription> mainWindowPages() { return kPages; }

size_t pageIndex(const PageDescription& page) { return static_cast<size_t>(&page - kPages.data()); }

const PageDescription* pageWithDumpName(std::string_view dumpName) {
  const auto found = std::ranges::find(kPages, dumpName, &PageDescription::dumpName);
  return found == kPages.end() ? nullptr : &*found;
}

const PageDescription& pageWithTab(std::string_view tabSheet) {
  return findPage([tabSheet](const PageDescription& page) { return page.tabSheet == tabSheet; }, tabSheet);
}

const PageDescription& pageWithRunButton(std::string_view runButton) {
  return findPage([runButton](const PageDescription& page) { return page.runButton == runButton; }, runButton);
}

const PageDescription* pageOfChart(ChartId chart) {
  for (const PageDescription& page : kPages)
    if (std::ranges::find(page.charts, chart) != page.charts.end()) return &page;
  return nullptr;
}

}  // namespace carrierstats
