#pragma once

#include <optional>
#include <ostream>

namespace carrierstats {

// The program's command line, read before Qt connects to a display, so that
// `--help` and `--version` work on a server or in a terminal without one.
// Returns the exit status when the command line asks for no window: 0 after
// `--help` or `--version`, 2 after an argument the program does not know
// (said on `err`); nothing when the program is to start.
std::optional<int> answerCommandLine(int argc, const char* const argv[], std::ostream& out, std::ostream& err);

}  // namespace carrierstats
