#pragma once

#include <map>
#include <string>
#include <string_view>

#include "control_panel.h"

class QWidget;

namespace carrierstats {

// The window's controls by design name.
using ControlWidgets = std::map<std::string, QWidget*, std::less<>>;

// The handlers' view of the window's widgets. Writes are quiet: setting the
// combo box's text in code runs no change handler, as on the platform the
// program was designed for. A label resizes itself to a new text.
class WidgetControls : public ControlPanel {
 public:
  explicit WidgetControls(const ControlWidgets& widgets) : widgets_(widgets) {}

  std::string text(std::string_view control) const override;
  void setText(std::string_view control, const std::string& text) override;
  bool isEnabled(std::string_view control) const override;
  void setEnabled(std::string_view control, bool enabled) override;

 private:
  QWidget* widgetNamed(std::string_view control) const;

  const ControlWidgets& widgets_;
};

}  // namespace carrierstats
