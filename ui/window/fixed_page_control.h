#pragma once

#include <QTabWidget>

class QKeyEvent;

namespace carrierstats {

// A page control whose page only the program chooses: the hole page nests
// one with its tab strip out of view, and its other pages must never come to
// the front. The strip takes neither the focus nor the mouse, and the keys
// that turn pages (Ctrl+Tab, Ctrl+PageDown and their reverses) go on to the
// window's own page control.
class FixedPageControl : public QTabWidget {
  Q_OBJECT

 public:
  explicit FixedPageControl(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace carrierstats
