#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "headless_controls.h"
#include "simulation.h"

namespace carrierstats {

// The program's state after start-up, driven by user actions without a
// window. Errors that a handler raises are recorded as the error box would
// show them, and the session goes on.
class ReplaySession {
 public:
  ReplaySession() : simulation_(controls_) {}

  // Replaces the whole text of an edit or the combo box; the combo box then
  // runs its change handler once, as pasting would. False for a control that
  // takes no typed text.
  bool typeText(std::string_view control, const std::string& text);
  // Presses a button, or toggles a check box and runs its handler; a
  // disabled one ignores it. False for an unknown button.
  bool click(std::string_view button);
  // Adds a user material for the rest of the session: the reason it is
  // refused, or nothing when it was added.
  std::optional<std::string> defineMaterial(const MaterialTexts& texts);
  // Keeps or forgets a page's curves as the window's buttons do with the page in front.
  void keepCurves(const PageDescription& page) { simulation_.keepCurves(page); }
  void forgetCurves(const PageDescription& page) { simulation_.forgetCurves(page); }

  const Simulation& model() const { return simulation_; }
  const HeadlessControls& controls() const { return controls_; }
  const std::vector<std::string>& errors() const { return errors_; }
  void clearErrors() { errors_.clear(); }

 private:
  // Runs a handler and records the error box's text for what it threw.
  void runHandler(SimulationHandler handler);

  HeadlessControls controls_;
  Simulation simulation_;
  std::vector<std::string> errors_;
};

// The controls into which a replay may type text.
bool acceptsTypedText(std::string_view control);

}  // namespace carrierstats
