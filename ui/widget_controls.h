#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "control_panel.h"

class QWidget;

namespace carrierstats {

// The handlers' view of the window's widgets. Writes are quiet: the material
// box's change handler runs for what the user changes, never for a text a
// handler writes. A label resizes itself to a new text.
//
// A handler never builds anything: what it writes to a control not built
// yet (of a page behind the front one, or of a window not shown yet) is kept
// here and shown when the control is built, and what it reads there is what
// the control would show.
class WidgetControls : public ControlPanel {
 public:
  // The controls are the descendants of window, found by their design names.
  explicit WidgetControls(const QWidget* window) : window_(window) {}

  std::string text(std::string_view control) const override;
  void setText(std::string_view control, const std::string& text) override;
  bool isEnabled(std::string_view control) const override;
  void setEnabled(std::string_view control, bool enabled) override;
  // A check box not built yet has never been clicked, so it is unchecked.
  bool isChecked(std::string_view control) const override;

  // Hands what was written to controls not built then to those built since.
  void showKeptWrites();

 private:
  struct KeptWrites {
    std::optional<QString> text;  // as the control would show it
    std::optional<bool> enabled;
  };

  const QWidget* window_;
  std::map<std::string, KeptWrites, std::less<>> kept_;
};

}  // namespace carrierstats
