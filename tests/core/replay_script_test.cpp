#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "replay_script.h"

namespace carrierstats {
namespace {

struct Outcome {
  int status;
  std::string output;
  std::string diagnostics;
};

Outcome replay(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  const int status = runReplayScript(in, out, err);
  return {status, out.str(), err.str()};
}

TEST(ReplayScript, OneJsonLinePerDumpAndErrorsClearedAfterEachDump) {
  const Outcome outcome = replay(
      "# comment\n\n"
      "text EditAbsoluteTemperature abc\r\n"
      "click ButtonFermiDiracDistributionSimulation\n"
      "dump\n"
      "dump\n");
  EXPECT_EQ(outcome.status, 0);
  std::istringstream lines(outcome.output);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_NE(first.find(R"("errors":["'abc' は浮動小数点数ではありません."])"), std::string::npos) << first;
  EXPECT_NE(second.find(R"("errors":[])"), std::string::npos);
}

TEST(ReplayScript, TextKeepsEverythingAfterTheControlIncludingSpaces) {
  const Outcome outcome = replay("text EditFermiLevelECD  0.3 \ndump\n");
  EXPECT_NE(outcome.output.find(R"("EditFermiLevelECD":{"text":" 0.3 "})"), std::string::npos);
  EXPECT_EQ(
      replay("text EditFermiLevelECD \ndump\n").output.find(R"("EditFermiLevelECD":{"text":""})") == std::string::npos,
      false);
}

TEST(ReplayScript, ALineNotUnderstoodStopsTheScriptWithStatusTwo) {
  struct Case {
    const char* script;
    const char* diagnostic;
  } cases[] = {
      {"dump\nfrobnicate\ndump\n", "line 2: unknown verb 'frobnicate'\n"},
      {"click ButtonHTML\n", "line 1: unknown button 'ButtonHTML'\n"},  // not a simulation button
      {"text LabelFermiLevelECD 1\n", "line 1: unknown control 'LabelFermiLevelECD'\n"},
      {"text EditAbsoluteTemperature\n", "line 1: text needs a value after the control\n"},
      {"click\n", "line 1: click needs a button\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = replay(c.script);
    EXPECT_EQ(outcome.status, 2) << c.script;
    EXPECT_EQ(outcome.diagnostics, c.diagnostic);
  }
  const std::string before = replay("dump\nfrobnicate\ndump\n").output;
  EXPECT_EQ(std::count(before.begin(), before.end(), '\n'), 1);  // only the dump before the bad line
}

TEST(ReplayScript, JsonEscapesControlCharactersAndInvalidBytes) {
  const Outcome outcome = replay(std::string("text EditAbsoluteTemperature a\"\\\x01\xFF\xE3\x81\x82\ndump\n"));
  EXPECT_NE(outcome.output.find(R"("text":"a\"\\\u0001\ufffdあ")"), std::string::npos) << outcome.output;
}

}  // namespace
}  // namespace carrierstats
