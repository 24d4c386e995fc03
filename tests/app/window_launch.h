#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace carrierstats {

// A program's start as seen from outside it: by the X server of $DISPLAY,
// which maps its window and receives its drawing, and by the kernel, which
// counts its memory.
struct WindowLaunch {
  double mappedMs = -1;       // spawn to the window's map, ms; -1 when it never mapped
  double paintedMs = -1;      // spawn to the first drawing into the mapped window, ms; -1 when none
  double cpuMs = -1;          // CPU time of all its threads until then, ms: unlike the
                              // times above, not lengthened by other programs' load
  long peakResidentKb = -1;   // VmHWM when the first drawing arrived, kB
  long residentKb = -1;       // VmRSS then, kB
  bool exited = false;        // whether it ended by itself once its window was closed
  int exitStatus = -1;        // its exit status when it did
  std::string standardError;  // everything it wrote there
};

// Starts programs under the X display in $DISPLAY and watches their windows.
// Its own connection stays open while it lives, so that the X server does not
// reset between two programs (as it does when its last client leaves).
class WindowLauncher {
 public:
  // Throws std::runtime_error when there is no X display or it lacks the
  // damage extension.
  WindowLauncher();

  // Starts the command (program path first) with the extra environment
  // entries ("NAME=value", replacing the inherited ones of that name). Waits
  // for a top-level window titled caption to be mapped and drawn into, then
  // closes it as a window manager does (WM_DELETE_WINDOW) and waits for the
  // program to end. The program is killed when timeoutMs passes first.
  WindowLaunch launchAndClose(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                              const std::string& caption, int timeoutMs);

 private:
  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
  xcb_window_t root_;
  uint8_t damageNotify_;  // the event code of the damage extension's notification
  xcb_atom_t windowName_, utf8String_, protocols_, deleteWindow_;
};

}  // namespace carrierstats
