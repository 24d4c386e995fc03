#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bad_number_texts.h"
#include "real_text.h"
#include "simulation_error.h"

namespace carrierstats {
namespace {

struct AcceptedText {
  std::string text;
  long double value;
};

std::ostream& operator<<(std::ostream& out, const AcceptedText& c) { return out << c.text; }

class ParseRealAccepts : public ::testing::TestWithParam<AcceptedText> {};

TEST_P(ParseRealAccepts, GivesTheCorrectlyRoundedValue) {
  EXPECT_EQ(parseReal(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ParseRealAccepts,
    ::testing::Values(AcceptedText{"300", 300.0L}, AcceptedText{"  300  ", 300.0L},  // ASCII spaces around
                      AcceptedText{"+4", 4.0L}, AcceptedText{"-0.7", -0.7L}, AcceptedText{"1.", 1.0L},
                      AcceptedText{".5", 0.5L},  // one digit on either side suffices
                      AcceptedText{"3e2", 300.0L}, AcceptedText{"3E+2", 300.0L}, AcceptedText{"1e-2", 0.01L},
                      AcceptedText{"0.1", 0.1L},        // rounded to the extended value, not the double 0.1
                      AcceptedText{"1e400", 1e400L},    // beyond double, inside the extended range
                      AcceptedText{"1e-5000", 0.0L}));  // below the extended range becomes 0

class ParseRealRejects : public ::testing::TestWithParam<BadNumberText> {};

TEST_P(ParseRealRejects, RaisesTheConversionErrorQuotingTheText) {
  const std::string& text = GetParam().text;
  try {
    parseReal(text);
    FAIL() << "accepted '" << text << "'";
  } catch (const SimulationError& error) {
    EXPECT_EQ(error.message(), "'" + text + "' は浮動小数点数ではありません");
  }
}

INSTANTIATE_TEST_SUITE_P(Grammar, ParseRealRejects, ::testing::ValuesIn(kBadNumberTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreAsDouble, OverflowBeyondTheDoubleRangeIsAnError) {
  EXPECT_EQ(storeAsDouble(300.0L), 300.0);
  EXPECT_EQ(storeAsDouble(1e-400L), 0.0);  // underflow passes silently
  for (long double tooLarge : {1e400L, -1e400L}) {
    try {
      storeAsDouble(tooLarge);
      FAIL();
    } catch (const SimulationError& error) {
      EXPECT_STREQ(error.what(), "浮動小数点数のオーバーフロー");
    }
  }
}

struct DecimalCase {
  double value;
  const char* text;
};

std::ostream& operator<<(std::ostream& out, const DecimalCase& c) { return out << c.text; }

class DefaultDecimalTextWrites : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DefaultDecimalTextWrites, TheShortestGeneralFormWithFifteenDigits) {
  EXPECT_EQ(defaultDecimalText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DefaultDecimalTextWrites,
    ::testing::Values(DecimalCase{300, "300"}, DecimalCase{26.850000000000023, "26.85"},  // 15 digits hide the tail
                      DecimalCase{-269.15, "-269.15"}, DecimalCase{0.5, "0.5"}, DecimalCase{0, "0"},
                      DecimalCase{-0.0, "-0"}, DecimalCase{1.6, "1.6"},
                      DecimalCase{1.4000000000000001, "1.4"},  // the double just above 1.4
                      DecimalCase{0.0001, "0.0001"},           // lowest fixed-notation magnitude
                      DecimalCase{0.00001, "1E-5"}, DecimalCase{5.6843418860808e-14, "5.6843418860808E-14"},
                      DecimalCase{123456789012345, "123456789012345"},  // largest fixed-notation magnitude
                      DecimalCase{1e15, "1E15"}, DecimalCase{2.78e21, "2.78E21"},
                      DecimalCase{999999999999999.9, "1E15"},  // rounding to 15 digits carries into the exponent
                      DecimalCase{1.0 / 3, "0.333333333333333"}));

}  // namespace
}  // namespace carrierstats
