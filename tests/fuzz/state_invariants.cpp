#include "state_invariants.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "control_names.h"
#include "real_number_grammar.h"
#include "real_text.h"
#include "simulation_state_fields.h"
#include "twin_pages.h"

namespace carrierstats {

namespace {

constexpr int kLastGridIndex = 1400;                   // the 1401-sample grid of the concentration runs
constexpr double kLowestTemperature = 4.0;             // K, the Fermi–Dirac page's clamp; the other pages clamp at 10
constexpr double kHighestAllowedTemperature = 1000.0;  // K, every page's clamp
constexpr double kLowestFermiLevel = -0.5;             // eV
constexpr double kFermiLevelAboveGap = 0.5;            // eV, how far above the gap a Fermi level may lie
// A Fermi level pulled down to the tenth of an eV below the gap, plus 0.5 eV,
// is rounded to a double once: it may exceed the gap + 0.5 eV by that rounding.
constexpr double kFermiLevelRounding = 1e-15;  // eV

bool startsFermiDiracRun(std::string_view button) {
  return button == kButtonFermiDiracDistributionSimulation || button == kButtonCopyPageSimulation;
}

// The index in kTwinPages of the page whose run the button starts, if any.
std::optional<size_t> twinRunBy(std::string_view button) {
  for (size_t index = 0; index < kTwinPages.size(); ++index)
    if (kTwinPages[index]->runButton == button) return index;
  return std::nullopt;
}

// The error box text that reading and storing this text gives, if any.
std::optional<std::string> readingError(const std::string& text) {
  ExpectedReading reading = expectedReadingOf(text);
  if (reading.value) return std::nullopt;
  return std::move(reading.errorBoxText);
}

template <typename Element>
std::optional<std::string> checkArray(std::string_view name, const SampleArray<Element>& array) {
  const int length = array.length();
  if (length != 0 && length != 801 && length != 1401)
    return std::string(name) + " has length " + std::to_string(length);
  for (int i = 0; i < length; ++i)
    if (!std::isfinite(array[i])) return std::string(name) + "[" + std::to_string(i) + "] is not finite";
  return std::nullopt;
}

std::optional<std::string> checkCharts(const Simulation& simulation) {
  for (const ChartLayout& layout : mainWindowCharts()) {
    const ChartModel& chart = simulation.chart(layout.id);
    for (int series = 0; series < chart.seriesCount(); ++series) {
      const auto& points = chart.series(series).points();
      const std::string where = std::string(layout.name) + " series " + std::to_string(series);
      for (const ChartPoint& point : points)
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) return where + " has a point that is not finite";
      if (!std::is_sorted(points.begin(), points.end(),
                          [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; }))
        return where + " is not sorted by x";
    }
  }
  return std::nullopt;
}

// What the pages' runs derived: finite numbers, densities and ratios never negative.
std::optional<std::string> checkStatistics(const Simulation& simulation) {
  for (const ConcentrationPage* page : {&kElectronConcentrationPage, &kHoleConcentrationPage}) {
    const ConcentrationRunRecord* run = simulation.completedRun(*page);
    if (run == nullptr) continue;
    const CarrierStatistics& s = run->statistics;
    for (double value : {s.temperature, s.bandGap, s.fermiLevel, s.thermalEnergy, s.electrons.reducedFermiLevel,
                         s.holes.reducedFermiLevel, s.intrinsicLevel})
      if (!std::isfinite(value)) return "a derived energy or temperature is not finite";
    for (double density :
         {s.electrons.effectiveDensity, s.holes.effectiveDensity, s.electrons.density, s.holes.density,
          s.electrons.boltzmannDensity, s.holes.boltzmannDensity, s.intrinsicDensity, s.massActionRatio})
      if (!(std::isfinite(density) && density >= 0)) return "a derived density is " + std::to_string(density);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> StateInvariants::apply(ReplaySession& session, const ReplayAction& action) {
  const SimulationState& state = session.model().state();
  Before before{};
  for (const ChartLayout& layout : mainWindowCharts())
    before.chartRevisions[static_cast<size_t>(layout.id)] = session.model().chart(layout.id).revision();
  before.absoluteTemperature = state.AbsoluteTemperature;
  before.temperature = state.Temperature;
  before.fermiLevel = state.FermiLevel;
  before.temperatureText = session.controls().text(kEditAbsoluteTemperature);
  before.errorCount = session.errors().size();

  if (action.isClick) {
    if (auto problem = checkClickOutcome(session, action, before)) return problem;
  } else {
    if (!session.typeText(action.control, action.text))
      return "the session refused to type into " + std::string(action.control);
    if (session.errors().size() != before.errorCount) return "typing a text raised an error";
    if (session.controls().text(action.control) != action.text)
      return "the typed text did not arrive in " + std::string(action.control);
    for (const ChartLayout& layout : mainWindowCharts())
      if (session.model().chart(layout.id).revision() != before.chartRevisions[static_cast<size_t>(layout.id)])
        return "typing a text changed a chart";
  }
  return checkState(session);
}

std::optional<std::string> StateInvariants::checkClickOutcome(ReplaySession& session, const ReplayAction& action,
                                                              const Before& before) {
  const std::optional<size_t> twin = twinRunBy(action.control);
  const bool enabled = session.controls().isEnabled(action.control);
  std::optional<std::string> expectedError;
  bool temperatureFails = false;
  if ((twin || startsFermiDiracRun(action.control)) && enabled) {
    expectedError = readingError(before.temperatureText);
    temperatureFails = expectedError.has_value();
    if (!expectedError && twin)
      expectedError = readingError(session.controls().text(kTwinPages[*twin]->fermiLevelEdit));
  }

  if (!session.click(action.control)) return "the session did not know the button " + std::string(action.control);

  const auto& errors = session.errors();
  const size_t newErrors = errors.size() - before.errorCount;
  if (!expectedError) {
    if (newErrors != 0) return "unexpected error box: " + errors.back();
  } else {
    if (newErrors != 1) return "expected one error box \"" + *expectedError + "\", got " + std::to_string(newErrors);
    if (errors.back() != *expectedError)
      return "error box \"" + errors.back() + "\", expected \"" + *expectedError + "\"";
    // A run that fails on its input has drawn nothing and kept the Fermi level.
    for (const ChartLayout& layout : mainWindowCharts())
      if (session.model().chart(layout.id).revision() != before.chartRevisions[static_cast<size_t>(layout.id)])
        return "a failed run changed " + std::string(layout.name);
    const SimulationState& state = session.model().state();
    if (state.FermiLevel != before.fermiLevel) return "a failed run changed FermiLevel";
    if (temperatureFails &&
        (state.AbsoluteTemperature != before.absoluteTemperature || state.Temperature != before.temperature ||
         session.controls().text(kEditAbsoluteTemperature) != before.temperatureText))
      return "a run that failed on the temperature changed the temperature";
  }

  if (twin) {
    pageHasRun_[*twin] = true;
    if (!expectedError) bandGapOfFermiLevel_ = session.model().state().BandGap;
  }
  return std::nullopt;
}

std::optional<std::string> StateInvariants::checkState(const ReplaySession& session) const {
  const SimulationState& state = session.model().state();
  for (const auto& [name, field] : kRealFields)
    if (!std::isfinite(state.*field)) return std::string(name) + " is not finite";
  for (const auto& [name, field] : kIndexFields)
    if (state.*field < 0 || state.*field > kLastGridIndex)
      return std::string(name) + " = " + std::to_string(state.*field);
  for (const auto& [name, field] : kViewFlagFields)
    if (state.*field != 0 && state.*field != 1) return std::string(name) + " is neither 0 nor 1";

  if (!(state.AbsoluteTemperature >= kLowestTemperature && state.AbsoluteTemperature <= kHighestAllowedTemperature))
    return "AbsoluteTemperature = " + defaultDecimalText(state.AbsoluteTemperature);
  if (state.Temperature !=
      static_cast<double>(static_cast<ExtendedReal>(state.AbsoluteTemperature) - state.CelsiusZero))
    return "Temperature does not belong to AbsoluteTemperature";
  if (bandGapOfFermiLevel_) {
    // An electron or hole run pulls a Fermi level above the gap + 0.5 eV down to a tenth of an eV
    // truncated toward zero, + 0.5 eV; for a negative gap that is 0.5 eV.
    const double highest = std::max(*bandGapOfFermiLevel_, 0.0) + kFermiLevelAboveGap + kFermiLevelRounding;
    if (!(state.FermiLevel >= kLowestFermiLevel && state.FermiLevel <= highest))
      return "FermiLevel = " + defaultDecimalText(state.FermiLevel) + " with the band gap " +
             defaultDecimalText(*bandGapOfFermiLevel_);
  }

  const int energyLength = state.Energy.length();
  if (state.FermiDiracDistributionFunction.length() != energyLength)
    return "Energy and FermiDiracDistributionFunction differ in length";
  for (int length : {state.DensityOfStates.length(), state.ElectronConcentrationDistribution.length(),
                     state.HoleConcentrationDistribution.length()})
    if (length != 0 && length != 1401) return "a concentration-run array has length " + std::to_string(length);
  if (auto problem = checkArray("Energy", state.Energy)) return problem;
  if (auto problem = checkArray("FermiDiracDistributionFunction", state.FermiDiracDistributionFunction)) return problem;
  if (auto problem = checkArray("DensityOfStates", state.DensityOfStates)) return problem;
  if (auto problem = checkArray("ElectronConcentrationDistribution", state.ElectronConcentrationDistribution))
    return problem;
  if (auto problem = checkArray("HoleConcentrationDistribution", state.HoleConcentrationDistribution)) return problem;
  if (auto problem = checkCharts(session.model())) return problem;
  if (auto problem = checkStatistics(session.model())) return problem;

  for (size_t index = 0; index < kTwinPages.size(); ++index)
    if (session.controls().isEnabled(kTwinPages[index]->toggleButton) != pageHasRun_[index])
      return std::string("the ") + kTwinPages[index]->name + " toggle's enabled state is wrong";
  return std::nullopt;
}

std::optional<std::string> dumpProblem(const std::string& dump) {
  try {
    [[maybe_unused]] const nlohmann::json parsed = nlohmann::json::parse(dump);
  } catch (const nlohmann::json::parse_error& error) {
    return std::string("the dump is not valid JSON: ") + error.what();
  }
  return std::nullopt;
}

}  // namespace carrierstats
