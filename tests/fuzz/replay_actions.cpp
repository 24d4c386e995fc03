#include "replay_actions.h"

#include <algorithm>
#include <array>

#include "control_names.h"

namespace carrierstats {

namespace {

// Enough actions to reach any state the program can be in (a few runs, a
// few toggles and failures between them) while keeping one input fast.
constexpr size_t kMostActions = 64;

constexpr auto kActionControls = std::to_array<std::string_view>(
    {kButtonFermiDiracDistributionSimulation, kButtonCopyPageSimulation,
     kButtonElectronConcentrationDistributionSimulation, kButtonHoleConcentrationDistributionSimulation,
     kButtonShowElectronConcentrationInEC, kButtonShowHoleConcentrationInEV, kComboBoxName, kEditAbsoluteTemperature,
     kEditFermiLevelElectronPage, kEditFermiLevelHolePage});
constexpr size_t kFirstTextControl = 6;

}  // namespace

std::vector<ReplayAction> actionsFromBytes(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<ReplayAction> actions;
  for (size_t start = 0; start < input.size() && actions.size() < kMostActions;) {
    const size_t end = std::min(input.find('\n', start), input.size());
    if (end > start) {
      const auto selector = static_cast<unsigned char>(input[start]);
      const size_t choice = (selector + 2u) % kActionControls.size();  // '0' picks 0
      const bool isClick = choice < kFirstTextControl;
      actions.push_back({isClick, kActionControls[choice],
                         isClick ? std::string() : std::string(input.substr(start + 1, end - start - 1)),
                         selector >= 0x80});
    }
    start = end + 1;
  }
  return actions;
}

std::string scriptOf(const std::vector<ReplayAction>& actions) {
  std::string script;
  for (const ReplayAction& action : actions) {
    script += (action.isClick ? "click " : "text ") + std::string(action.control);
    if (!action.isClick) script += " " + action.text;
    // The reader drops one carriage return before the line break, so a text
    // that itself ends in one needs a "\r\n" line to keep it.
    const bool textEndsWithReturn = !action.text.empty() && action.text.back() == '\r';
    script += action.endsWithCarriageReturn || textEndsWithReturn ? "\r\n" : "\n";
  }
  return script + "dump\n";
}

}  // namespace carrierstats
