#include "replay_session.h"

#include <array>

#include "simulation_error.h"

namespace carrierstats {

namespace {
constexpr auto kTypedTextControls = std::to_array<std::string_view>(
    {"ComboBoxName", "EditAbsoluteTemperature", "EditFermiLevelECD", "EditFermiLevelHCD"});
}

bool AcceptsTypedText(std::string_view control) {
  for (std::string_view name : kTypedTextControls)
    if (name == control) return true;
  return false;
}

template <typename Handler>
void ReplaySession::RunHandler(Handler handler) {
  try {
    (simulation_.*handler)();
  } catch (const SimulationError& error) {
    errors_.push_back(ErrorBoxText(error.Message()));
  }
}

bool ReplaySession::TypeText(std::string_view control, const std::string& text) {
  if (!AcceptsTypedText(control)) return false;
  controls_.SetText(control, text);
  if (control == "ComboBoxName") RunHandler(&Simulation::ComboBoxNameChange);
  return true;
}

bool ReplaySession::Click(std::string_view button) {
  for (const ButtonBinding& binding : SimulationButtonBindings()) {
    if (binding.button != button) continue;
    if (controls_.IsEnabled(button)) RunHandler(binding.handler);
    return true;
  }
  return false;
}

}  // namespace carrierstats
