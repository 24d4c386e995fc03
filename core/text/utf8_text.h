#pragma once

#include <string_view>

namespace carrierstats {

// The program's one rule for reading UTF-8, which a typed text need not be:
// a well-formed sequence (the shortest form of a code point up to U+10FFFF,
// no surrogate) is one character; a byte that begins none is a character of
// its own, read as U+FFFD REPLACEMENT CHARACTER. The replay dump writes such a
// byte as "\ufffd", and the error box's "." rule reads the last character so.
struct Utf8Character {
  std::string_view bytes;  // one to four bytes of the text
  char32_t codePoint;      // U+FFFD for a byte that begins no well-formed sequence
  bool wellFormed;
};

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The character at the start of a text that is not empty.
Utf8Character firstUtf8Character(std::string_view text);

}  // namespace carrierstats
