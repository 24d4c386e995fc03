#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "error_box_text.h"
#include "simulation_error.h"

namespace carrierstats {
namespace {

TEST(ErrorBoxText, AppendsAFullStopOnlyAfterCharactersThatSortAfterIt) {
  struct Case {
    const char* message;
    const char* shown;
  } cases[] = {
      {"", ""},                                                           // an empty message stays empty
      {"abc", "abc."},                                                    // letters sort after "."
      {"end.", "end."},                                                   // "." itself does not sort after "."
      {"value -", "value -"},                                             // "-" sorts before "."
      {"range 801", "range 801."},                                        // digits sort after "."
      {"浮動小数点数のオーバーフロー", "浮動小数点数のオーバーフロー."},  // compared by code point, not by byte
      {"x\xE3", "x\xE3."},                                                // a stray lead byte reads as U+FFFD
      {"x\xC0\xAE", "x\xC0\xAE."},                                        // so does an overlong "."
  };
  for (const Case& c : cases) EXPECT_EQ(errorBoxText(c.message), c.shown) << c.message;
}

const std::string kMessageWithNul = std::string("'3") + '\0' + "00' は浮動小数点数ではありません";

// The window, the replay tool and the start-up guard show whatever a handler
// throws by this one rule, and whatever the handler did before stays done.
TEST(CallHandler, GivesTheErrorBoxTextOfWhateverWasThrown) {
  struct Case {
    const char* thrown;
    std::function<void()> raise;
    std::optional<std::string> boxText;
  } cases[] = {
      {"nothing", [] {}, std::nullopt},
      // The whole message: what() would end at the NUL a typed text may hold.
      {"SimulationError", [] { throw SimulationError(kMessageWithNul); }, kMessageWithNul + "."},
      {"another exception", [] { throw std::out_of_range("no such control: X"); }, "no such control: X."},
      {"anything else", [] { throw 801; }, ""},
  };
  for (const Case& c : cases) {
    int stepsDone = 0;
    const std::optional<std::string> boxText = callHandler([&] {
      ++stepsDone;
      c.raise();
    });
    EXPECT_EQ(boxText, c.boxText) << c.thrown;
    EXPECT_EQ(stepsDone, 1) << c.thrown;
  }
}

TEST(DynArrayOutOfRange, CarriesIndexAndLength) {
  const DynArrayOutOfRange error(801, 801);
  EXPECT_EQ(error.index(), 801);
  EXPECT_EQ(error.length(), 801);
  EXPECT_NE(std::string(error.what()).find("801"), std::string::npos);
}

}  // namespace
}  // namespace carrierstats
