#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "chart_layout.h"
#include "page.h"
#include "temperature_range.h"

namespace carrierstats {

// Each page's behaviour, defined in the page's own file.
const Page& fermiDiracPage();
const Page& electronPage();
const Page& holePage();
const Page& dopingPage();

// A page of the main window's page control. The window's tables (Enter in
// a box, the page in front, the temperature slider's range), the replay
// tool's typed boxes and the charts' export texts all derive from this.
struct PageDescription {
  std::string_view tabSheet;   // the page of the window's page control
  std::string_view runButton;  // its "計算"
  std::string_view dumpName;   // the page's name in the replay dump's `derived` and scripts
  // The boxes its run reads besides the shared material and temperature;
  // Enter in one runs the page.
  std::span<const std::string_view> boxes;
  // What each of those boxes holds, in the same order, said above it where
  // the page's own labels are not (the presentation view).
  std::span<const std::string_view> boxCaptions;
  double lowestTemperature;         // K; the highest is kHighestTemperature
  std::span<const ChartId> charts;  // the charts its runs fill
  // Its labels that state the last run (material, temperature, E_F, each
  // with its unit), which the start-up fills with the first values before
  // any run: the window shows them only once the page has run.
  std::span<const std::string_view> runReadouts = {};
  // Its controls that the replay dump lists after those the format names
  // for the first pages, in the dump's order; empty for those first pages.
  std::span<const std::string_view> dumpedControls = {};
  // What the page says about its runs. A reference, so that a row without
  // one does not compile.
  const Page& (&behaviour)();
};

// Every page, in tab order.
std::span<const PageDescription> mainWindowPages();
inline constexpr size_t kPageCount = 4;
// The pages' names in the replay scripts, in tab order: "FD, ECD, HCD or Doping".
std::string pageNameList();
// A page's place in mainWindowPages(); page must be one of its elements.
size_t pageIndex(const PageDescription& page);
// The page with that name in the replay dump and scripts, or nullptr.
const PageDescription* pageWithDumpName(std::string_view dumpName);

// The page whose tab sheet or whose run button that is; throws
// std::out_of_range for a name no page has.
const PageDescription& pageWithTab(std::string_view tabSheet);
const PageDescription& pageWithRunButton(std::string_view runButton);
// The page whose runs fill a chart, or nullptr for the chart of the hole
// page's copy of the Fermi–Dirac page, which no run fills.
const PageDescription* pageOfChart(ChartId chart);

}  // namespace carrierstats
