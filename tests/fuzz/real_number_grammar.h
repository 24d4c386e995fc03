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
std::optional<std::string> NumberWithoutSurroundingSpaces(std::string_view text);

}  // namespace carrierstats
