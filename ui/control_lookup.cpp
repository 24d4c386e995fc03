#include "control_lookup.h"

#include "deferred_page.h"
#include "window_layout.h"

namespace carrierstats {

QWidget* findCreatedControl(const QObject* root, std::string_view name) {
  return root->findChild<QWidget*>(QString::fromUtf8(name));
}

QWidget* findControl(QObject* root, std::string_view name) {
  if (auto* area = qobject_cast<DeferredPage*>(root)) area->ensureBuilt();
  if (const std::string_view pageName = pageHolding(name); !pageName.empty())
    if (auto* page = qobject_cast<DeferredPage*>(findCreatedControl(root, pageName))) page->ensureBuilt();
  if (QWidget* widget = findCreatedControl(root, name)) return widget;
  // A control the window adds beside the layout's (a slider) may stand on any page.
  if (findControlLayout(name) == nullptr) {
    for (DeferredPage* page : root->findChildren<DeferredPage*>()) page->ensureBuilt();
    if (QWidget* widget = findCreatedControl(root, name)) return widget;
  }
  throw std::out_of_range("no such control: " + std::string(name));
}

}  // namespace carrierstats
