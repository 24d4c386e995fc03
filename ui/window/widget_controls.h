#pragma once

#include <string>
#include <string_view>

#include "control_panel.h"

class QWidget;

namespace carrierstats {

// The handlers' view of the window's widgets. Writes are quiet: the material
// box's change handler runs for what the user changes, never for a text a
// handler writes. A label resizes itself to a new text.
class WidgetControls : public ControlPanel {
 public:
  // The controls are the descendants of window, found by their design names.
  explicit WidgetControls(QWidget* window) : window_(window) {}

  std::string text(std::string_view control) const override;
  void setText(std::string_view control, const std::string& text) override;
  bool isEnabled(std::string_view control) const override;
  void setEnabled(std::string_view control, bool enabled) override;
  // A check box not built yet has never been clicked, so it is unchecked.
  bool isChecked(std::string_view control) const override;

 private:
  QWidget* window_;
};

}  // namespace carrierstats
