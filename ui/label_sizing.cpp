#include "label_sizing.h"

#include <QEvent>
#include <QLabel>

namespace carrierstats {

namespace {

// Sizes its label at the label's next show, then goes.
class SizeWhenShown : public QObject {
 public:
  explicit SizeWhenShown(QLabel* label) : QObject(label) { label->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      static_cast<QLabel*>(watched)->adjustSize();
      watched->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }
};

}  // namespace

void sizeToText(QLabel* label) {
  if (label->isVisibleTo(label->window())) {
    label->adjustSize();
    return;
  }
  if (label->findChild<SizeWhenShown*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) new SizeWhenShown(label);
}

}  // namespace carrierstats
