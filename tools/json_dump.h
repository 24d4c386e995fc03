#pragma once

#include <string>

#include "replay_session.h"

namespace carrierstats {

// The whole state of a session as one line of JSON (no line break): errors,
// fields, arrays, controls, charts and what the pages' runs derived. Every
// double reads back bit for bit.
std::string dumpJson(const ReplaySession& session);

}  // namespace carrierstats
