#include "widget_controls.h"

#include <stdexcept>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "control_lookup.h"
#include "control_texts.h"
#include "label_sizing.h"
#include "material_combo_box.h"
#include "window_builder.h"
#include "window_layout.h"

namespace carrierstats {

namespace {

std::invalid_argument noText(std::string_view control) {
  return std::invalid_argument("control without text: " + std::string(control));
}

// The layout of a control that is not built yet; throws for a name no
// control has, and for a control without text where one is asked for.
const ControlLayout& unbuiltLayout(std::string_view control, bool withText) {
  const ControlLayout* layout = findControlLayout(control);
  if (layout == nullptr) throw std::out_of_range("no such control: " + std::string(control));
  const bool holdsText = layout->kind == ControlKind::LineEdit || layout->kind == ControlKind::ComboBox ||
                         layout->kind == ControlKind::Label || layout->kind == ControlKind::PushButton ||
                         layout->kind == ControlKind::CheckBox;
  if (withText && !holdsText) throw noText(control);
  return *layout;
}

// A written text as a control of the given kind shows it: an edit or the
// material box as it is, a label or button as window text.
QString shownText(ControlKind kind, const std::string& text) {
  const bool asWritten = kind == ControlKind::LineEdit || kind == ControlKind::ComboBox;
  return asWritten ? QString::fromStdString(text) : windowText(text);
}

ControlKind kindOf(const QWidget* widget, std::string_view control) {
  if (qobject_cast<const QLineEdit*>(widget)) return ControlKind::LineEdit;
  if (qobject_cast<const MaterialComboBox*>(widget)) return ControlKind::ComboBox;
  if (qobject_cast<const QLabel*>(widget)) return ControlKind::Label;
  if (qobject_cast<const QAbstractButton*>(widget)) return ControlKind::PushButton;
  throw noText(control);
}

void show(QWidget* widget, ControlKind kind, const QString& text) {
  switch (kind) {
    case ControlKind::LineEdit: static_cast<QLineEdit*>(widget)->setText(text); return;
    case ControlKind::ComboBox: static_cast<MaterialComboBox*>(widget)->setTextQuietly(text); return;
    case ControlKind::Label: {
      auto* label = static_cast<QLabel*>(widget);
      label->setText(text);
      sizeToText(label);
      return;
    }
    default: static_cast<QAbstractButton*>(widget)->setText(text); return;
  }
}

}  // namespace

std::string WidgetControls::text(std::string_view control) const {
  if (const QWidget* widget = findCreatedControl(window_, control)) {
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text().toStdString();
    if (auto* comboBox = qobject_cast<const QComboBox*>(widget)) return comboBox->currentText().toStdString();
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text().toStdString();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text().toStdString();
    throw noText(control);
  }
  const ControlLayout& layout = unbuiltLayout(control, true);
  const auto found = kept_.find(control);
  if (found != kept_.end() && found->second.text) return found->second.text->toStdString();
  return initialText(layout).toStdString();
}

void WidgetControls::setText(std::string_view control, const std::string& text) {
  if (QWidget* widget = findCreatedControl(window_, control)) {
    const ControlKind kind = kindOf(widget, control);
    show(widget, kind, shownText(kind, text));
    return;
  }
  kept_[std::string(control)].text = shownText(unbuiltLayout(control, true).kind, text);
}

bool WidgetControls::isEnabled(std::string_view control) const {
  if (const QWidget* widget = findCreatedControl(window_, control)) return widget->isEnabled();
  unbuiltLayout(control, false);
  const auto found = kept_.find(control);
  return found == kept_.end() || found->second.enabled.value_or(true);
}

void WidgetControls::setEnabled(std::string_view control, bool enabled) {
  if (QWidget* widget = findCreatedControl(window_, control)) {
    widget->setEnabled(enabled);
    return;
  }
  unbuiltLayout(control, false);
  kept_[std::string(control)].enabled = enabled;
}

bool WidgetControls::isChecked(std::string_view control) const {
  if (const QWidget* widget = findCreatedControl(window_, control)) {
    if (auto* box = qobject_cast<const QAbstractButton*>(widget)) return box->isChecked();
    throw std::invalid_argument("control without a check: " + std::string(control));
  }
  unbuiltLayout(control, false);
  return false;
}

void WidgetControls::showKeptWrites() {
  for (auto kept = kept_.begin(); kept != kept_.end();) {
    QWidget* widget = findCreatedControl(window_, kept->first);
    if (widget == nullptr) {
      ++kept;
      continue;
    }
    if (kept->second.text) show(widget, kindOf(widget, kept->first), *kept->second.text);
    if (kept->second.enabled) widget->setEnabled(*kept->second.enabled);
    kept = kept_.erase(kept);
  }
}

}  // namespace carrierstats
