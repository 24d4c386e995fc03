#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <QObject>
#include <QWidget>

namespace carrierstats {

// The control named `name` (its design name, which is its objectName) among
// the descendants of root; throws std::out_of_range when root holds none. A
// root that builds its controls when first shown (the main window's client
// area) builds them first. A control of a main-window page not built yet is
// built with its page, and a page is returned with its controls; a control
// outside the layout is looked for on every page.
QWidget* findControl(QObject* root, std::string_view name);

// The same control as the widget class it must be; throws std::out_of_range
// when it is none, or of another class.
template <typename Widget>
Widget* findControl(QObject* root, std::string_view name) {
  if (auto* widget = qobject_cast<Widget*>(findControl(root, name))) return widget;
  throw std::out_of_range("control of another kind: " + std::string(name));
}

// The control if it exists, without building anything: nullptr for a
// control not built yet, of a page or of a window not shown yet.
QWidget* findCreatedControl(const QObject* root, std::string_view name);

}  // namespace carrierstats
