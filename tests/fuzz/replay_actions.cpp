#include "replay_actions.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "semiconductor_table.h"

namespace carrierstats {

namespace {

// Enough actions to reach any state the program can be in (a few runs, a
// few toggles and failures between them) while keeping one input fast.
constexpr size_t kMostActions = 48;

constexpr auto kButtons = std::to_array<std::string_view>({
    "ButtonFermiDiracDistributionSimulation", "Button1", "ButtonElectronConcentrationDistributionSimulation",
    "ButtonHoleConcentrationDistributionSimulation", "ButtonShowElectronConcentrationInEC",
    "ButtonShowHoleConcentrationInEV"});

constexpr auto kTextControls = std::to_array<std::string_view>(
    {"ComboBoxName", "EditAbsoluteTemperature", "EditFermiLevelECD", "EditFermiLevelHCD"});

// Texts at the edges the program treats specially: both clamps of both
// temperature ranges, the Fermi-level bounds, the band gaps where the gap
// empties (InSb near 966 K) or leaves the grid (AlN), the double and
// extended ranges, and texts that are not numbers at all.
constexpr auto kBoundaryTexts = std::to_array<std::string_view>({
    "300", "4", "3.99", "10", "9.99", "1000", "1000.5", "0", "-0", "-5", "965.9", "966", "77", "1e-400",
    "1e400", "-1e400", "1e5000", "1e4932", "1.7976931348623157e308", "1.7976931348623159e308", "4.9e-324", "3e2",
    " 300 ", "0.5", "-0.5", "-0.7", "2", "1.62", "1.6", "6.74", "7", "1.", ".5", ".", "", " ", "1,5", "nan",
    "inf", "0x10", "\xef\xbc\x93\xef\xbc\x90\xef\xbc\x90", "3\xff", "gaas", "Si ",
});

std::string BoundaryText(FuzzedDataProvider& provider) {
  const auto materials = SemiconductorTable();
  const size_t choice = provider.ConsumeIntegralInRange<size_t>(0, kBoundaryTexts.size() + materials.size() - 1);
  if (choice < kBoundaryTexts.size()) return std::string(kBoundaryTexts[choice]);
  return std::string(materials[choice - kBoundaryTexts.size()].name);
}

// A number in the accepted grammar (or just outside it) assembled from parts.
std::string ComposedNumber(FuzzedDataProvider& provider) {
  std::string text(provider.ConsumeIntegralInRange<size_t>(0, 2), ' ');
  text += std::array<const char*, 3>{"", "+", "-"}[provider.ConsumeIntegralInRange<size_t>(0, 2)];
  if (provider.ConsumeBool()) text += std::to_string(provider.ConsumeIntegralInRange<uint64_t>(0, 100000));
  if (provider.ConsumeBool()) text += "." + std::to_string(provider.ConsumeIntegral<uint32_t>());
  if (provider.ConsumeBool()) {
    text += provider.ConsumeBool() ? "e" : "E";
    text += std::to_string(provider.ConsumeIntegralInRange<int>(-5000, 5000));
  }
  text += std::string(provider.ConsumeIntegralInRange<size_t>(0, 2), ' ');
  return text;
}

// A value in or near the range a user would type, written with all its digits.
std::string PlausibleValue(FuzzedDataProvider& provider) {
  std::array<char, 40> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.*g", provider.ConsumeIntegralInRange<int>(1, 17),
                provider.ConsumeFloatingPointInRange<double>(-2.0, 1100.0));
  return buffer.data();
}

std::string TypedText(FuzzedDataProvider& provider) {
  switch (provider.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return BoundaryText(provider);
    case 1: return ComposedNumber(provider);
    case 2: return PlausibleValue(provider);
    default: {
      std::string raw = provider.ConsumeRandomLengthString(64);
      std::erase(raw, '\n');  // a script line cannot hold a line break
      return raw;
    }
  }
}

}  // namespace

std::vector<ReplayAction> ActionsFromBytes(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  std::vector<ReplayAction> actions;
  while (provider.remaining_bytes() > 0 && actions.size() < kMostActions) {
    const size_t choice = provider.ConsumeIntegralInRange<size_t>(0, kButtons.size() + kTextControls.size() - 1);
    if (choice < kButtons.size()) {
      actions.push_back({true, kButtons[choice], {}, false});
    } else {
      const std::string_view control = kTextControls[choice - kButtons.size()];
      const bool carriageReturn = provider.ConsumeBool();
      actions.push_back({false, control, TypedText(provider), carriageReturn});
    }
  }
  return actions;
}

std::string ScriptOf(const std::vector<ReplayAction>& actions) {
  std::string script;
  for (const ReplayAction& action : actions) {
    if (action.isClick) {
      script += "click " + std::string(action.control) + "\n";
      continue;
    }
    script += "text " + std::string(action.control) + " " + action.text;
    // The reader drops one carriage return before the line break, so a text
    // that itself ends in one needs a "\r\n" line to keep it.
    const bool endsWithReturn = !action.text.empty() && action.text.back() == '\r';
    script += action.endsWithCarriageReturn || endsWithReturn ? "\r\n" : "\n";
  }
  return script + "dump\n";
}

}  // namespace carrierstats
