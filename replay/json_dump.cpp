#include "json_dump.h"

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "chart_layout.h"
#include "control_names.h"
#include "json_text.h"
#include "page_table.h"
#include "real_text.h"
#include "simulation_state_fields.h"
#include "window_layout.h"

namespace carrierstats {

namespace {

using Json = nlohmann::ordered_json;

// The occupation is kept in extended precision: 21 significant digits, as text.
Json extendedText(ExtendedReal value) { return printfText("%.20Le", value); }

template <typename Element>
Json arrayOf(const SampleArray<Element>& array) {
  Json elements = Json::array();
  for (int i = 0; i < array.length(); ++i) {
    if constexpr (std::is_same_v<Element, ExtendedReal>)
      elements.push_back(extendedText(array[i]));
    else
      elements.push_back(array[i]);
  }
  return elements;
}

// The controls the replay format names for the first pages, in its order;
// every later page lists its own after them.
constexpr auto kFormatControls = std::to_array<std::string_view>({
    kComboBoxName,
    kEditAbsoluteTemperature,
    kEditFermiLevelElectronPage,
    kEditFermiLevelHolePage,
    kLabelAbsoluteTemperatureFermiDiracPage,
    kLabelTemperatureFermiDiracPage,
    kLabelSemiconductorElectronPage,
    kLabelAbsoluteTemperatureElectronPage,
    kLabelTemperatureElectronPage,
    kLabelFermiLevelElectronPage,
    kLabelShowElectronConcentrationInEC,
    kLabelSemiconductorHolePage,
    kLabelAbsoluteTemperatureHolePage,
    kLabelTemperatureHolePage,
    kLabelFermiLevelHolePage,
    kLabelShowHoleConcentrationInEV,
    kLabelTemperatureCopyPage,
    kLabelAbsoluteTemperatureCopyPage,
    kButtonFermiDiracDistributionSimulation,
    kButtonCopyPageSimulation,
    kButtonElectronConcentrationDistributionSimulation,
    kButtonHoleConcentrationDistributionSimulation,
    kButtonShowElectronConcentrationInEC,
    kButtonShowHoleConcentrationInEV,
});

Json fieldsOf(const SimulationState& state) {
  Json fields = Json::object();
  for (const auto& [name, field] : kViewFlagFields) fields[std::string(name)] = state.*field;
  for (const auto& [name, field] : kIndexFields) fields[std::string(name)] = state.*field;
  for (const auto& [name, field] : kRealFields) fields[std::string(name)] = state.*field;
  return fields;
}

Json arraysOf(const SimulationState& s) {
  return {{"Energy", arrayOf(s.Energy)},
          {"FermiDiracDistributionFunction", arrayOf(s.FermiDiracDistributionFunction)},
          {"DensityOfStates", arrayOf(s.DensityOfStates)},
          {"ElectronConcentrationDistribution", arrayOf(s.ElectronConcentrationDistribution)},
          {"HoleConcentrationDistribution", arrayOf(s.HoleConcentrationDistribution)}};
}

// Buttons also say whether they are enabled, check boxes whether they are checked.
Json controlsOf(const HeadlessControls& controls) {
  Json dumped = Json::object();
  const auto dump = [&](std::string_view name) {
    Json control = {{"text", controls.text(name)}};
    const ControlKind kind = findControlLayout(name)->kind;
    if (kind == ControlKind::PushButton) control["enabled"] = controls.isEnabled(name);
    if (kind == ControlKind::CheckBox) control["checked"] = controls.isChecked(name);
    dumped[std::string(name)] = std::move(control);
  };
  std::ranges::for_each(kFormatControls, dump);
  for (const PageDescription& page : mainWindowPages()) std::ranges::for_each(page.dumpedControls, dump);
  return dumped;
}

// A chart as the list of its series, each series as the list of its points [x, y].
Json seriesListOf(const ChartModel& chart) {
  Json seriesList = Json::array();
  for (int series = 0; series < chart.seriesCount(); ++series) {
    Json points = Json::array();
    for (const ChartPoint& point : chart.series(series).points()) points.push_back(Json::array({point.x, point.y}));
    seriesList.push_back(std::move(points));
  }
  return seriesList;
}

Json chartsOf(const Simulation& simulation) {
  Json charts = Json::object();
  for (const ChartLayout& layout : mainWindowCharts())
    charts[std::string(layout.name)] = seriesListOf(simulation.chart(layout.id));
  return charts;
}

// Each page's kept sets, oldest first, under the page's name; a page
// without any is left out.
// A page's `derived` entry as JSON, its members in the page's order.
Json derivedMembers(const DerivedEntry& entry) {
  Json members = Json::object();
  for (const DerivedMember& member : entry)
    members[std::string(member.name)] = std::visit(
        [](const auto& value) -> Json {
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, DerivedEntry>)
            return derivedMembers(value);
          else
            return value;
        },
        member.value);
  return members;
}

Json keptOf(const Simulation& simulation) {
  Json kept = Json::object();
  for (const PageDescription& page : mainWindowPages()) {
    const KeptCurves& curves = simulation.keptCurves(page);
    if (curves.empty()) continue;
    Json sets = Json::array();
    for (const KeptSet& set : curves.sets()) {
      Json dumped = {{"label", set.label}};
      // Only on the sets of a family, so that every dump without one stays as it was.
      if (!set.family.empty()) dumped["family"] = set.family;
      if (!set.material.empty()) dumped["Material"] = set.material;
      for (const KeptParameter& parameter : set.parameters) dumped[std::string(parameter.name)] = parameter.value;
      Json charts = Json::object();
      for (size_t chart = 0; chart < page.charts.size(); ++chart)
        charts[std::string(layoutOf(page.charts[chart]).name)] = seriesListOf(set.charts[chart]);
      dumped["charts"] = std::move(charts);
      sets.push_back(std::move(dumped));
    }
    kept[std::string(page.dumpName)] = std::move(sets);
  }
  return kept;
}

}  // namespace

nlohmann::ordered_json derivedJson(const Simulation& simulation) {
  Json derived = Json::object();
  for (const PageDescription& page : mainWindowPages()) {
    if (!page.behaviour().derives()) continue;
    const std::optional<DerivedEntry> entry = page.behaviour().derived(simulation);
    derived[std::string(page.dumpName)] = entry ? derivedMembers(*entry) : Json(nullptr);  // null before the first run
  }
  return derived;
}

std::string dumpJson(const ReplaySession& session) {
  const SimulationState& state = session.model().state();
  Json dump = {{"errors", session.errors()},          {"fields", fieldsOf(state)},
               {"arrays", arraysOf(state)},           {"controls", controlsOf(session.controls())},
               {"charts", chartsOf(session.model())}, {"derived", derivedJson(session.model())}};
  // Only once something was kept, so that every dump of a script that keeps nothing stays as it was.
  if (session.model().everKept()) dump["kept"] = keptOf(session.model());
  return jsonText(dump);
}

}  // namespace carrierstats
