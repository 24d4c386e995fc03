#include "fixed_page_control.h"

#include <QKeyEvent>
#include <QTabBar>

namespace carrierstats {

FixedPageControl::FixedPageControl(QWidget* parent) : QTabWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  tabBar()->setFocusPolicy(Qt::NoFocus);
  tabBar()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Every key this control would handle turns its pages.
void FixedPageControl::keyPressEvent(QKeyEvent* event) { event->ignore(); }

}  // namespace carrierstats
