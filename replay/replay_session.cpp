#include "replay_session.h"

#include <algorithm>

#include "control_names.h"
#include "error_box_text.h"
#include "handler_bindings.h"
#include "page_table.h"
#include "simulation_error.h"
#include "window_layout.h"

namespace carrierstats {

// The shared material and temperature, and every box a page reads.
bool acceptsTypedText(std::string_view control) {
  if (control == kComboBoxName || control == kEditAbsoluteTemperature) return true;
  for (const PageDescription& page : mainWindowPages())
    if (std::ranges::find(page.boxes, control) != page.boxes.end()) return true;
  return false;
}

void ReplaySession::runHandler(SimulationHandler handler) {
  if (std::optional<std::string> error = callHandler([&] { (simulation_.*handler)(); })) errors_.push_back(*error);
}

bool ReplaySession::typeText(std::string_view control, const std::string& text) {
  if (!acceptsTypedText(control)) return false;
  controls_.setText(control, text);
  if (const HandlerBinding* binding = findBinding(textChangeBindings(), control)) runHandler(binding->handler);
  return true;
}

bool ReplaySession::click(std::string_view button) {
  const HandlerBinding* binding = findBinding(buttonClickBindings(), button);
  if (binding == nullptr) return false;
  if (!controls_.isEnabled(button)) return true;
  // A check box changes before its handler runs, as the window's does.
  if (findControlLayout(button)->kind == ControlKind::CheckBox) controls_.toggle(button);
  runHandler(binding->handler);
  return true;
}

std::optional<std::string> ReplaySession::defineMaterial(const MaterialTexts& texts) {
  try {
    simulation_.addUserMaterial(texts);
  } catch (const SimulationError& error) {
    return error.message();
  }
  return std::nullopt;
}

std::optional<std::string> ReplaySession::replaceMaterial(std::string_view name, const MaterialTexts& texts) {
  try {
    simulation_.replaceUserMaterial(name, texts);
  } catch (const SimulationError& error) {
    return error.message();
  }
  return std::nullopt;
}

}  // namespace carrierstats
