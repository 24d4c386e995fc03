#pragma once

#include <string>
#include <string_view>

namespace carrierstats {

// Checks that a text is exactly one JSON value (RFC 8259) in valid UTF-8:
// no NaN or Infinity tokens, no raw control characters or invalid bytes in
// strings, balanced structure, nothing after the value but white space.
// Returns an empty string when it is, otherwise what is wrong and where.
std::string strictJsonProblem(std::string_view text);

}  // namespace carrierstats
