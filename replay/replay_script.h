#pragma once

#include <istream>
#include <ostream>

namespace carrierstats {

// Runs a replay script line by line from the start-up state, writing one JSON
// line per "dump" to `output`. Returns 0 when every line was understood, or 2
// after the first line that was not (reported on `diagnostics` as
// "line N: <reason>"; nothing after it runs).
int runReplayScript(std::istream& script, std::ostream& output, std::ostream& diagnostics);

}  // namespace carrierstats
