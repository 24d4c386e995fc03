#pragma once

#include <string>
#include <string_view>

namespace carrierstats {

// What the handlers may do to the window's controls, addressed by design name:
// read the text of an edit or the combo box, set the text of a label, edit or
// button, enable or disable a button, read whether a check box is checked. The window implements it with widgets,
// the replay tool with a table; effects made before an error stay in both.
class ControlPanel {
 public:
  virtual ~ControlPanel() = default;
  virtual std::string text(std::string_view control) const = 0;
  virtual void setText(std::string_view control, const std::string& text) = 0;
  virtual bool isEnabled(std::string_view control) const = 0;
  virtual void setEnabled(std::string_view control, bool enabled) = 0;
  virtual bool isChecked(std::string_view control) const = 0;
};

}  // namespace carrierstats
