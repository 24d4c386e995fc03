#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace carrierstats {

// An independent reading of the grammar that users type reals in: ASCII
// spaces around [+-] digits [. digits] [(e|E) [+-] digits], at least one
// digit before the exponent. Returns the text without its surrounding spaces
// when the whole text matches, nothing otherwise. Written as a state table so
// that it shares no code or structure with the program's parser.
std::optional<std::string> numberWithoutSurroundingSpaces(std::string_view text);

// From this magnitude on, an extended value rounds to an infinite double: the
// largest double plus half its last place (the tie goes to the even 2^1024).
inline constexpr long double kFirstOverflowingMagnitude = 0x1.fffffffffffff8p1023L;

// What the program must make of a typed text when it stores it in a double
// field: the double, or the error box text (the conversion error with the
// whole text quoted, or the overflow error). Reads with the C library's
// strtold in the "C" locale, independently of the program's own parser.
struct ExpectedReading {
  std::optional<double> value;
  std::string errorBoxText;  // empty when there is a value
};
ExpectedReading expectedReadingOf(const std::string& text);

}  // namespace carrierstats
