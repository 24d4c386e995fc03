#include "page_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "control_names.h"
#include "shown_text.h"

namespace carrierstats {

namespace {

constexpr std::array<std::string_view, 1> kElectronBoxes{kEditFermiLevelElectronPage};
constexpr std::array<std::string_view, 1> kHoleBoxes{kEditFermiLevelHolePage};
constexpr std::array<std::string_view, 4> kDopingBoxes{kEditDonorDensity, kEditAcceptorDensity,
                                                       kEditDonorIonizationEnergy, kEditAcceptorIonizationEnergy};

// Each value with its unit ("K", "℃"; the E_F's "E_V +" picture and "eV").
constexpr auto kFermiDiracReadouts = std::to_array<std::string_view>(
    {kLabelAbsoluteTemperatureFermiDiracPage, "Label3", kLabelTemperatureFermiDiracPage, "Label4"});
constexpr auto kElectronReadouts = std::to_array<std::string_view>(
    {kLabelSemiconductorElectronPage, kLabelAbsoluteTemperatureElectronPage, "Label10", kLabelTemperatureElectronPage,
     "Label11", kImageFermiLevelLabelPrefixElectronPage, kLabelFermiLevelElectronPage, "Label19"});
constexpr auto kHoleReadouts = std::to_array<std::string_view>(
    {kLabelSemiconductorHolePage, kLabelAbsoluteTemperatureHolePage, "Label35", kLabelTemperatureHolePage, "Label36",
     kImageFermiLevelLabelPrefixHolePage, kLabelFermiLevelHolePage, "Label45"});

constexpr std::array<std::string_view, 1> kFermiLevelCaptions{SHOWN_TEXT("core", "フェルミ準位 E_F [eV]")};
constexpr std::array<std::string_view, 4> kDopingCaptions{
    SHOWN_TEXT("core", "ドナー密度 N_D [cm-3]"), SHOWN_TEXT("core", "アクセプタ密度 N_A [cm-3]"),
    SHOWN_TEXT("core", "E_C − E_D [eV]"), SHOWN_TEXT("core", "E_A − E_V [eV]")};

constexpr auto kDopingDumpedControls = std::to_array<std::string_view>({
    kEditDonorDensity,
    kEditAcceptorDensity,
    kEditDonorIonizationEnergy,
    kEditAcceptorIonizationEnergy,
    kLabelDonorNameDoping,
    kLabelAcceptorNameDoping,
    kLabelSemiconductorDoping,
    kLabelAbsoluteTemperatureDoping,
    kLabelTemperatureDoping,
    kLabelFermiLevelDoping,
    kLabelFermiLevelBelowConductionBandDoping,
    kLabelElectronDensityDoping,
    kLabelHoleDensityDoping,
    kLabelIntrinsicDensityDoping,
    kLabelIonizedDonorsDoping,
    kLabelIonizedAcceptorsDoping,
    kLabelRegimeDoping,
    kButtonDopingSimulation,
    kButtonShowDistributionAtFermiLevel,
    kCheckBoxIonizationLowering,
    kLabelNoteDoping,
});

using enum ChartId;
constexpr std::array kFermiDiracCharts{ChartFermiDiracPage};
constexpr std::array kElectronCharts{ChartDensityOfStatesElectronPage, ChartFermiDiracDistributionFunctionElectronPage,
                                     ChartElectronConcentrationDistributionElectronPage};
constexpr std::array kHoleCharts{ChartDensityOfStatesHolePage, ChartFermiDiracDistributionFunctionHolePage,
                                 ChartHoleConcentrationDistributionHolePage};
constexpr std::array kDopingCharts{ChartFermiLevelVsTemperature, ChartCarrierDensityVsTemperature};

constexpr auto kPages = std::to_array<PageDescription>({
    {.tabSheet = kTabSheetFermiDiracDistributionFunction,
     .runButton = kButtonFermiDiracDistributionSimulation,
     .dumpName = "FD",
     .boxes = {},
     .boxCaptions = {},
     .lowestTemperature = kLowestFermiDiracTemperature,
     .charts = kFermiDiracCharts,
     .runReadouts = kFermiDiracReadouts,
     .behaviour = fermiDiracPage},
    {.tabSheet = kTabSheetElectronConcentrationDistribution,
     .runButton = kButtonElectronConcentrationDistributionSimulation,
     .dumpName = "ECD",
     .boxes = kElectronBoxes,
     .boxCaptions = kFermiLevelCaptions,
     .lowestTemperature = kLowestBandTemperature,
     .charts = kElectronCharts,
     .runReadouts = kElectronReadouts,
     .behaviour = electronPage},
    {.tabSheet = kTabSheetHoleConcentration,
     .runButton = kButtonHoleConcentrationDistributionSimulation,
     .dumpName = "HCD",
     .boxes = kHoleBoxes,
     .boxCaptions = kFermiLevelCaptions,
     .lowestTemperature = kLowestBandTemperature,
     .charts = kHoleCharts,
     .runReadouts = kHoleReadouts,
     .behaviour = holePage},
    {.tabSheet = kTabSheetDoping,
     .runButton = kButtonDopingSimulation,
     .dumpName = "Doping",
     .boxes = kDopingBoxes,
     .boxCaptions = kDopingCaptions,
     .lowestTemperature = kLowestBandTemperature,
     .charts = kDopingCharts,
     .dumpedControls = kDopingDumpedControls,
     .behaviour = dopingPage},
});

template <typename Matches>
const PageDescription& findPage(Matches matches, std::string_view what) {
  const auto found = std::ranges::find_if(kPages, matches);
  if (found == kPages.end()) throw std::out_of_range("no page with " + std::string(what));
  return *found;
}

}  // namespace

static_assert(kPages.size() == kPageCount);
static_assert(std::ranges::all_of(kPages, [](const PageDescription& page) {
  return page.boxCaptions.size() == page.boxes.size();
}));
// A chart belongs to one page at most: its exports and kept curves are that page's.
static_assert(std::ranges::all_of(kPages, [](const PageDescription& page) {
  return std::ranges::all_of(page.charts, [](ChartId chart) {
    return std::ranges::count_if(kPages, [chart](const PageDescription& other) {
             return std::ranges::find(other.charts, chart) != other.charts.end();
           }) == 1;
  });
}));

std::span<const PageDescription> mainWindowPages() { return kPages; }

size_t pageIndex(const PageDescription& page) { return static_cast<size_t>(&page - kPages.data()); }

std::string pageNameList() {
  std::string list;
  for (size_t index = 0; index < kPages.size(); ++index) {
    if (index > 0) list += index + 1 == kPages.size() ? " or " : ", ";
    list += kPages[index].dumpName;
  }
  return list;
}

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
