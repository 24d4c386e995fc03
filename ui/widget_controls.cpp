#include "widget_controls.h"

#include <stdexcept>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "control_lookup.h"
#include "control_texts.h"
#include "label_sizing.h"
#include "material_combo_box.h"

namespace carrierstats {

std::string WidgetControls::text(std::string_view control) const {
  QWidget* widget = findControl(window_, control);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
  if (auto* comboBox = qobject_cast<QComboBox*>(widget)) return comboBox->currentText().toStdString();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
  throw std::invalid_argument("control without text: " + std::string(control));
}

void WidgetControls::setText(std::string_view control, const std::string& text) {
  QWidget* widget = findControl(window_, control);
  const QString value = QString::fromStdString(text);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(value);
  } else if (auto* comboBox = qobject_cast<MaterialComboBox*>(widget)) {
    comboBox->setTextQuietly(value);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(windowText(text));
    sizeToText(label);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(windowText(text));
  } else {
    throw std::invalid_argument("control without text: " + std::string(control));
  }
}

bool WidgetControls::isEnabled(std::string_view control) const { return findControl(window_, control)->isEnabled(); }

void WidgetControls::setEnabled(std::string_view control, bool enabled) {
  findControl(window_, control)->setEnabled(enabled);
}

}  // namespace carrierstats
