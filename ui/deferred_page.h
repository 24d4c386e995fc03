#pragma once

#include <functional>

#include <QWidget>

namespace carrierstats {

// A part of a window that builds its controls only when it is first shown
// or first asked for: a page of a page control, so that the pages behind the
// front one cost nothing at start-up, or the main window's client area, which
// shows once the window is mapped. Its controls are built before it becomes
// visible, so that they show with it like controls made with it.
class DeferredPage : public QWidget {
  Q_OBJECT

 public:
  using Builder = std::function<void(DeferredPage* page)>;

  DeferredPage() = default;

  // What builds the page's controls. A page already requested for showing
  // (the front page of its page control) is built at once.
  void setBuilder(Builder builder);
  bool isBuilt() const { return built_; }
  // Builds the page's controls unless they are built already.
  void ensureBuilt();

  void setVisible(bool visible) override;

 signals:
  // The page's controls were just built.
  void controlsBuilt();

 private:
  Builder builder_;
  bool built_ = false;
};

}  // namespace carrierstats
