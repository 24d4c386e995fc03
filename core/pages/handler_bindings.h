#pragma once

#include <span>
#include <string_view>

#include "simulation.h"

namespace carrierstats {

// Which control's event runs which handler. The window connects its widgets
// from these tables and the replay tool looks its actions up in them, so the
// two always run the same handler for the same control.
struct HandlerBinding {
  std::string_view control;
  SimulationHandler handler;
};

// A click on the button, or on the check box (after it has toggled).
std::span<const HandlerBinding> buttonClickBindings();

// A change that the user makes to the control's text (the window runs none
// for a text a handler writes).
std::span<const HandlerBinding> textChangeBindings();

// The handler that the event of that control runs, or nullptr.
const HandlerBinding* findBinding(std::span<const HandlerBinding> bindings, std::string_view control);

}  // namespace carrierstats
