#include "run_coalescer.h"

#include <utility>

namespace carrierstats {

RunCoalescer::RunCoalescer(std::function<void(int)> run, QObject* parent) : QObject(parent), run_(std::move(run)) {
  idle_.setSingleShot(true);
  idle_.setInterval(0);
  connect(&idle_, &QTimer::timeout, this, &RunCoalescer::runPending);
}

void RunCoalescer::request(int value) {
  if (idle_.isActive()) {
    pending_ = value;
    return;
  }
  idle_.start();
  run_(value);
}

void RunCoalescer::runPending() {
  if (!pending_) return;
  const int value = *std::exchange(pending_, std::nullopt);
  idle_.start();
  run_(value);
}

}  // namespace carrierstats
