#include "headless_controls.h"

#include <stdexcept>

#include "window_layout.h"

namespace carrierstats {

namespace {

template <typename Map>
auto& entry(Map& map, std::string_view control) {
  const auto found = map.find(control);
  if (found == map.end()) throw std::out_of_range("no such control: " + std::string(control));
  return found->second;
}

}  // namespace

HeadlessControls::HeadlessControls() {
  for (const ControlLayout& control : mainWindowControls()) {
    switch (control.kind) {
      case ControlKind::CheckBox: checked_.emplace(control.name, false); [[fallthrough]];
      case ControlKind::PushButton: enabled_.emplace(control.name, true); [[fallthrough]];
      case ControlKind::Label:
      case ControlKind::LineEdit:
      case ControlKind::ComboBox: texts_.emplace(control.name, control.text); break;
      default: break;
    }
  }
}

std::string HeadlessControls::text(std::string_view control) const { return entry(texts_, control); }

void HeadlessControls::setText(std::string_view control, const std::string& text) { entry(texts_, control) = text; }

bool HeadlessControls::isEnabled(std::string_view control) const { return entry(enabled_, control); }

void HeadlessControls::setEnabled(std::string_view control, bool enabled) { entry(enabled_, control) = enabled; }

bool HeadlessControls::isChecked(std::string_view control) const { return entry(checked_, control); }

void HeadlessControls::toggle(std::string_view control) {
  bool& checked = entry(checked_, control);
  checked = !checked;
}

}  // namespace carrierstats
