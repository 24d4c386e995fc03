#include "deferred_page.h"

#include <utility>

namespace carrierstats {

void DeferredPage::setBuilder(Builder builder) {
  builder_ = std::move(builder);
  if (!isHidden()) ensureBuilt();
}

void DeferredPage::ensureBuilt() {
  if (built_ || !builder_) return;
  built_ = true;
  std::exchange(builder_, nullptr)(this);
  emit controlsBuilt();
}

void DeferredPage::setVisible(bool visible) {
  if (visible) ensureBuilt();
  QWidget::setVisible(visible);
}

}  // namespace carrierstats
