#include <gtest/gtest.h>

#include "simulation_error.h"

namespace carrierstats {
namespace {

TEST(ErrorBoxText, AppendsAFullStopOnlyAfterCharactersThatSortAfterIt) {
  struct Case {
    const char* message;
    const char* shown;
  } cases[] = {
      {"", ""},                                          // an empty message stays empty
      {"abc", "abc."},                                   // letters sort after "."
      {"end.", "end."},                                  // "." itself does not sort after "."
      {"value -", "value -"},                            // "-" sorts before "."
      {"range 801", "range 801."},                       // digits sort after "."
      {"浮動小数点数のオーバーフロー", "浮動小数点数のオーバーフロー."},  // compared by code point, not by byte
      {"x\xE3", "x\xE3."},                               // a stray lead byte counts as its own byte value
  };
  for (const Case& c : cases) EXPECT_EQ(errorBoxText(c.message), c.shown) << c.message;
}

TEST(DynArrayOutOfRange, CarriesIndexAndLength) {
  const DynArrayOutOfRange error(801, 801);
  EXPECT_EQ(error.index(), 801);
  EXPECT_EQ(error.length(), 801);
  EXPECT_NE(std::string(error.what()).find("801"), std::string::npos);
}

}  // namespace
}  // namespace carrierstats
