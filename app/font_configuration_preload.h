#pragma once

#include <thread>

namespace carrierstats {

// Loads the system's font configuration on a thread of its own while Qt
// connects to the display. Fontconfig reads and parses every file of
// /etc/fonts the first time a text is measured, some ten milliseconds of
// start-up in which the main thread would wait; Qt's own call later finds
// the configuration loaded. Create before QApplication, and wait() before
// the first font is used, so that the two never load it side by side.
class FontConfigurationPreload {
 public:
  FontConfigurationPreload();
  ~FontConfigurationPreload();
  FontConfigurationPreload(const FontConfigurationPreload&) = delete;
  FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

  void wait();

 private:
  std::thread loader_;
};

}  // namespace carrierstats
