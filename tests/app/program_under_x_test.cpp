// The program as a user starts it under a real X server and closes it with
// the window's close button: its window maps and is drawn, the program ends
// with status 0 and writes nothing on stderr, whoever runs it (root too).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "window_launch.h"
#include "window_layout.h"

namespace carrierstats {
namespace {

constexpr int kTimeoutMs = 60000;  // a shared 2-core machine; the window normally maps in well under a second

TEST(ProgramUnderX, StartsAndClosesQuietly) {
  // A login session gives each user a private runtime directory; without one
  // Qt itself warns at every start, a bare Qt window too. The program's
  // settings go there as well, never to those of the user running the test.
  char runtimeDirectory[] = "/tmp/carrierstats-runtime-XXXXXX";
  ASSERT_NE(mkdtemp(runtimeDirectory), nullptr);
  const WindowLaunch launch =
      WindowLauncher().launchAndClose({CARRIERSTATS_PROGRAM},
                                      {"QT_QPA_PLATFORM=xcb", std::string("XDG_RUNTIME_DIR=") + runtimeDirectory,
                                       std::string("XDG_CONFIG_HOME=") + runtimeDirectory},
                                      std::string(mainWindowSettings().caption), kTimeoutMs);
  std::filesystem::remove_all(runtimeDirectory);
  EXPECT_GT(launch.mappedMs, 0);
  EXPECT_GE(launch.paintedMs, launch.mappedMs);
  EXPECT_TRUE(launch.exited);
  EXPECT_EQ(launch.exitStatus, 0);
  EXPECT_EQ(launch.standardError, "");
}

}  // namespace
}  // namespace carrierstats
