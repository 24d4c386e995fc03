// Whatever bytes a script types, the replay tool's JSON line stays valid:
// control characters are escaped, bytes that are not UTF-8 become U+FFFD,
// and the error text quotes the typed text the same way.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "replay_script.h"
#include "state_invariants.h"

namespace carrierstats {
namespace {

struct TypedBytes {
  const char* name;
  std::string typed;
  std::string inJson;  // how the text appears inside a JSON string of the dump
};

const TypedBytes kTypedBytes[] = {
    {"Nul", std::string("3\0" "00", 4), "3\\u000000"},
    {"ControlCharacter", "\x01" "3", "\\u00013"},
    {"Tab", "3\t00", "3\\u000900"},
    {"QuoteAndBackslash", "3\"\\", "3\\\"\\\\"},
    {"InvalidByte", "\xff" "300", "\\ufffd300"},
    {"LoneContinuationByte", "\x80", "\\ufffd"},
    {"OverlongNul", "\xc0\x80", "\\ufffd\\ufffd"},
    {"Surrogate", "\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd"},
    {"BeyondLastCodePoint", "\xf4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},
    {"TruncatedAtEnd", "3\xe3\x81", "3\\ufffd\\ufffd"},
    {"ValidFullWidthDigits", "３００", "３００"},
};

void PrintTo(const TypedBytes& bytes, std::ostream* out) { *out << bytes.name; }

class ReplayJsonEscapeTest : public ::testing::TestWithParam<TypedBytes> {};

TEST_P(ReplayJsonEscapeTest, DumpStaysValidJsonAndQuotesTheText) {
  const TypedBytes& bytes = GetParam();
  std::istringstream script("text EditAbsoluteTemperature " + bytes.typed +
                            "\nclick ButtonFermiDiracDistributionSimulation\ndump\n");
  std::ostringstream output, diagnostics;
  ASSERT_EQ(runReplayScript(script, output, diagnostics), 0) << diagnostics.str();

  std::string line = output.str();
  ASSERT_FALSE(line.empty());
  ASSERT_EQ(line.back(), '\n');
  line.pop_back();
  EXPECT_EQ(dumpProblem(line), std::nullopt);
  EXPECT_NE(line.find("\"EditAbsoluteTemperature\":{\"text\":\"" + bytes.inJson + "\"}"), std::string::npos) << line.substr(0, 400);
  EXPECT_NE(line.find("\"errors\":[\"'" + bytes.inJson + "' は浮動小数点数ではありません.\"]"), std::string::npos)
      << line.substr(0, 400);
}

INSTANTIATE_TEST_SUITE_P(HostileBytes, ReplayJsonEscapeTest, ::testing::ValuesIn(kTypedBytes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace carrierstats
