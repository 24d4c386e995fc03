/*
 * Replays typing and clicks on the simulation through the headless controls. Both entry points
 * return false for a name they do not handle, and a SimulationError from a handler is stored as a
 * message, so the session can go on.
 */
#include "replay_session.h"

#include <array>

#include "control_names.h"
#include "simulation_error.h"

namespace carrierstats {

namespace {
constexpr auto kTypedTextControls = std::to_array<std::string_view>(
    {kComboBoxName, kEditAbsoluteTemperature, kEditFermiLevelECD, kEditFermiLevelHCD});
}

bool acceptsTypedText(std::string_view control) {
  for (std::string_view name : kTypedTextControls)
    if (name == control) return true;
  return false;
}

template <typename Handler>
void ReplaySession::runHandler(Handler handler) {
  try {
    (simulation_.*handler)();
  } catch (const SimulationError& error) {
    errors_.push_back(errorBoxText(error.message()));
  }
}

bool ReplaySession::typeText(std::string_view control, const std::string& text) {
  if (!acceptsTypedText(control)) return false;
  controls_.setText(control, text);
  // Only this box runs a handler when its text changes; the edits just store theirs.
  if (control == kComboBoxName) runHandler(&Simulation::ComboBoxNameChange);
  return true;
}

bool ReplaySession::click(std::string_view button) {
  for (const ButtonBinding& binding : simulationButtonBindings()) {
    if (binding.button != button) continue;
    // A click on a disabled button runs nothing but still returns true, because the name was
    // recognised.
    if (controls_.isEnabled(button)) runHandler(binding.handler);
    return true;
  }
  return false;
}

}  // namespace carrierstats
