#include "control_lookup.h"

namespace carrierstats {

QWidget* findControl(const QObject* root, std::string_view name) {
  if (auto* widget = root->findChild<QWidget*>(QString::fromUtf8(name))) return widget;
  throw std::out_of_range("no such control: " + std::string(name));
}

}  // namespace carrierstats
