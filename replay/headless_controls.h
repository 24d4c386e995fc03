#pragma once

#include <map>
#include <string>

#include "control_panel.h"

namespace carrierstats {

// The window's controls without a window: each text-bearing control of the
// layout starts with its design-time text, each button and check box
// enabled, each check box unchecked.
class HeadlessControls : public ControlPanel {
 public:
  HeadlessControls();
  std::string text(std::string_view control) const override;
  void setText(std::string_view control, const std::string& text) override;
  bool isEnabled(std::string_view control) const override;
  void setEnabled(std::string_view control, bool enabled) override;
  bool isChecked(std::string_view control) const override;
  // Checks an unchecked check box, or unchecks a checked one, as a click does.
  void toggle(std::string_view control);

 private:
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, bool, std::less<>> enabled_;
  std::map<std::string, bool, std::less<>> checked_;
};

}  // namespace carrierstats
