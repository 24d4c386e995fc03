#pragma once

#include <map>
#include <string>

#include "control_panel.h"

namespace carrierstats {

// The window's controls without a window: each text-bearing control of the
// layout starts with its design-time text, each button enabled.
class HeadlessControls : public ControlPanel {
 public:
  HeadlessControls();
  std::string text(std::string_view control) const override;
  void setText(std::string_view control, const std::string& text) override;
  bool isEnabled(std::string_view control) const override;
  void setEnabled(std::string_view control, bool enabled) override;

 private:
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, bool, std::less<>> enabled_;
};

}  // namespace carrierstats
