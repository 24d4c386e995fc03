#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <QObject>
#include <QWidget>

namespace carrierstats {

// The control named `name` (its design name, which is its objectName) among
// the descendants of root; throws std::out_of_range when root holds none.
QWidget* findControl(const QObject* root, std::string_view name);

// The same control as the widget class it must be; throws std::out_of_range
// when it is none, or of another class.
template <typename Widget>
Widget* findControl(const QObject* root, std::string_view name) {
  if (auto* widget = qobject_cast<Widget*>(findControl(root, name))) return widget;
  throw std::out_of_range("control of another kind: " + std::string(name));
}

}  // namespace carrierstats
