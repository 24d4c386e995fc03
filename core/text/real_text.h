#pragma once

#include <string>

#include "extended_real.h"

namespace carrierstats {

// Reads a real typed by the user: optional ASCII spaces around an optional
// sign, digits with an optional "." fraction (at least one digit in all) and
// an optional exponent. The result is the correctly rounded extended value,
// whatever the process locale. Anything else, and any value beyond the
// extended range, raises "'<text>' は浮動小数点数ではありません".
ExtendedReal parseReal(const std::string& text);

// Rounds an extended value to the double it is stored as; a finite value
// beyond the double range raises "浮動小数点数のオーバーフロー". Values below
// the double range become 0 or a denormal without error.
double storeAsDouble(ExtendedReal value);

// The default decimal text of a value: the shortest general form with at most
// 15 significant digits, fixed notation for 1e-4 <= |v| < 1e15, otherwise
// mantissa, "E" and exponent ("1E-5", "5.6843418860808E-14"); "-0" for -0.
std::string defaultDecimalText(double value);

}  // namespace carrierstats
