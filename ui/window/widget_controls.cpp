#include "widget_controls.h"

#include <stdexcept>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "control_lookup.h"
#include "core_text.h"
#include "material_combo_box.h"
#include "material_names.h"
#include "note_area.h"

namespace carrierstats {

namespace {

std::invalid_argument noText(std::string_view control) {
  return std::invalid_argument("control without text: " + std::string(control));
}

}  // namespace

std::string WidgetControls::text(std::string_view control) const {
  const QWidget* widget = findControl(window_, control);
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text().toStdString();
  if (auto* comboBox = qobject_cast<const QComboBox*>(widget)) return storedMaterialName(comboBox->currentText());
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text().toStdString();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text().toStdString();
  throw noText(control);
}

// An edit shows a text as it is written, the material box a material's
// shown name, a label or a button as window text.
void WidgetControls::setText(std::string_view control, const std::string& text) {
  QWidget* widget = findControl(window_, control);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(QString::fromStdString(text));
  } else if (auto* comboBox = qobject_cast<MaterialComboBox*>(widget)) {
    comboBox->setTextQuietly(shownMaterialName(text));
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(coreText(text));
    // A wrapping label takes the width its area gives it and may hold more
    // lines than the area shows at once.
    if (label->wordWrap())
      showNoteText(label);
    else
      label->adjustSize();
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(coreText(text));
  } else {
    throw noText(control);
  }
}

bool WidgetControls::isEnabled(std::string_view control) const { return findControl(window_, control)->isEnabled(); }

void WidgetControls::setEnabled(std::string_view control, bool enabled) {
  findControl(window_, control)->setEnabled(enabled);
}

bool WidgetControls::isChecked(std::string_view control) const {
  if (auto* box = qobject_cast<const QAbstractButton*>(findControl(window_, control))) return box->isChecked();
  throw std::invalid_argument("control without a check: " + std::string(control));
}

}  // namespace carrierstats
