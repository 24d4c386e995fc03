// Fuzz target: any sequence of typed texts and button presses, run through a
// replay session with the rules that must hold checked after every action,
// then the same actions as a script through the replay tool's reader, which
// must give the same dump.
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "json_dump.h"
#include "replay_actions.h"
#include "replay_script.h"
#include "state_invariants.h"

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& script) {
  std::fprintf(stderr, "replay property broken: %s\nscript:\n", what.c_str());
  for (unsigned char c : script) std::fprintf(stderr, c == '\n' || (c >= 0x20 && c < 0x7F) ? "%c" : "\\x%02x", c);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace carrierstats;
  const std::vector<ReplayAction> actions = actionsFromBytes(data, size);
  const std::string script = scriptOf(actions);

  ReplaySession session;
  StateInvariants invariants;
  for (size_t i = 0; i < actions.size(); ++i)
    if (auto problem = invariants.apply(session, actions[i]))
      fail("after action " + std::to_string(i + 1) + ": " + *problem, script);

  std::istringstream input(script);
  std::ostringstream output, diagnostics;
  const int status = runReplayScript(input, output, diagnostics);
  if (status != 0) fail("the replay reader refused the script: " + diagnostics.str(), script);
  const std::string dump = dumpJson(session);
  if (auto problem = dumpProblem(dump)) fail("at the end: " + *problem, script);
  if (output.str() != dump + "\n") fail("the replay reader's dump differs from the session's", script);
  return 0;
}
