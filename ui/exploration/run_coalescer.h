#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QTimer>

namespace carrierstats {

// Turns a stream of requested values, such as a slider's positions during a
// drag, into runs that never queue up: a request runs at once when the event
// loop has been idle since the last run, and otherwise becomes the one
// pending value, which a later request replaces. The pending value runs once
// the event loop has handled what came meanwhile (the repaint of the last
// run among it), so the screen follows the hand with the latest value.
class RunCoalescer : public QObject {
  Q_OBJECT

 public:
  explicit RunCoalescer(std::function<void(int)> run, QObject* parent = nullptr);

  void request(int value);

 private:
  void runPending();

  std::function<void(int)> run_;
  std::optional<int> pending_;
  QTimer idle_;  // zero interval: fires once the event loop has handled what is queued
};

}  // namespace carrierstats
