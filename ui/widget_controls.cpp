#include "widget_controls.h"

#include <stdexcept>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "material_combo_box.h"

namespace carrierstats {

QWidget* WidgetControls::widgetNamed(std::string_view control) const {
  const auto found = widgets_.find(control);
  if (found == widgets_.end()) throw std::out_of_range("no such control: " + std::string(control));
  return found->second;
}

std::string WidgetControls::text(std::string_view control) const {
  QWidget* widget = widgetNamed(control);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
  if (auto* comboBox = qobject_cast<QComboBox*>(widget)) return comboBox->currentText().toStdString();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
  throw std::invalid_argument("control without text: " + std::string(control));
}

void WidgetControls::setText(std::string_view control, const std::string& text) {
  QWidget* widget = widgetNamed(control);
  const QString value = QString::fromStdString(text);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(value);
  } else if (auto* comboBox = qobject_cast<MaterialComboBox*>(widget)) {
    comboBox->setTextQuietly(value);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(value);
    label->adjustSize();
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(value);
  } else {
    throw std::invalid_argument("control without text: " + std::string(control));
  }
}

bool WidgetControls::isEnabled(std::string_view control) const { return widgetNamed(control)->isEnabled(); }

void WidgetControls::setEnabled(std::string_view control, bool enabled) { widgetNamed(control)->setEnabled(enabled); }

}  // namespace carrierstats
