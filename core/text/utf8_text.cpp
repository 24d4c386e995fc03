#include "utf8_text.h"

namespace carrierstats {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Utf8Character firstUtf8Character(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return {text.substr(0, 1), lead, true};
  const Utf8Character notACharacter{text.substr(0, 1), kReplacementCharacter, false};
  const size_t length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || length > text.size()) return notACharacter;
  char32_t code = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[k]);
    if (!isContinuation(byte)) return notACharacter;
    code = (code << 6) | (byte & 0x3F);
  }
  // An overlong form, a surrogate or a code point beyond U+10FFFF is no character.
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallestOfLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return notACharacter;
  return {text.substr(0, length), code, true};
}

}  // namespace carrierstats
