// Whatever bytes a script types, the replay tool's JSON line stays valid:
// control characters are escaped, bytes that are not UTF-8 become U+FFFD,
// and the error text quotes the typed text the same way.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "bad_number_texts.h"
#include "control_names.h"
#include "replay_lines.h"
#include "replay_script.h"
#include "state_invariants.h"

namespace carrierstats {
namespace {

class ReplayJsonEscapeTest : public ::testing::TestWithParam<BadNumberText> {};

TEST_P(ReplayJsonEscapeTest, DumpStaysValidJsonAndQuotesTheText) {
  const BadNumberText& bytes = GetParam();
  std::istringstream script(typeLine(kEditAbsoluteTemperature, bytes.text) + "\n" +
                            clickLine(kButtonFermiDiracDistributionSimulation) + "\ndump\n");
  std::ostringstream output, diagnostics;
  ASSERT_EQ(runReplayScript(script, output, diagnostics), 0) << diagnostics.str();

  std::string line = output.str();
  ASSERT_FALSE(line.empty());
  ASSERT_EQ(line.back(), '\n');
  line.pop_back();
  EXPECT_EQ(dumpProblem(line), std::nullopt);
  const std::string control = "\"" + std::string(kEditAbsoluteTemperature) + "\":{\"text\":\"" + bytes.inJson + "\"}";
  EXPECT_NE(line.find(control), std::string::npos) << line.substr(0, 400);
  EXPECT_NE(line.find("\"errors\":[\"'" + bytes.inJson + "' は浮動小数点数ではありません.\"]"), std::string::npos)
      << line.substr(0, 400);
}

INSTANTIATE_TEST_SUITE_P(HostileBytes, ReplayJsonEscapeTest, ::testing::ValuesIn(kBadNumberTexts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace carrierstats
