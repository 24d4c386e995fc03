/*
 * Keeps the main window's control texts and button states in two maps, so they can be read and set
 * without a window. The constructor fills both from the layout table; the accessors only look
 * entries up.
 */
#include "headless_controls.h"

#include <stdexcept>

#include "window_layout.h"

namespace carrierstats {

namespace {

// Throws for an unknown name, where operator[] would add an entry; auto& keeps the map's
// constness, so getters and setters share it.
template <typename Map>
auto& Entry(Map& map, std::string_view control) {
  const auto found = map.find(control);
  if (found == map.end()) throw std::out_of_range("no such control: " + std::string(control));
  return found->second;
}

}  // namespace

HeadlessControls::HeadlessControls() {
  for (const ControlLayout& control : MainWindowControls()) {
    switch (control.kind) {
      case ControlKind::Button:
        // Only buttons get an enabled entry, so IsEnabled throws for a label or edit.
        enabled_.emplace(control.name, true);
        [[fallthrough]];
      case ControlKind::Label:
      case ControlKind::Edit:
      case ControlKind::ComboBox:
        texts_.emplace(control.name, control.text);
        break;
      default:
        break;
    }
  }
}

std::string HeadlessControls::Text(std::string_view control) const {
  return Entry(texts_, control);
}

void HeadlessControls::SetText(std::string_view control, const std::string& text) { Entry(texts_, control) = text; }

bool HeadlessControls::IsEnabled(std::string_view control) const {
  return Entry(enabled_, control);
}

void HeadlessControls::SetEnabled(std::string_view control, bool enabled) { Entry(enabled_, control) = enabled; }

}  // namespace carrierstats
