/*
 * Walks the text once from the front, with a method for each JSON construct that starts at
 * position_ and leaves it just past what it accepted. A false return passes straight up to
 * problem(), while fail() has already stored the message. position_ and problem_ are never reset,
 * so strictJsonProblem() makes a fresh reader for each text.
 */
#include "strict_json.h"

#include <cstdint>

namespace carrierstats {

namespace {

// A recursive-descent reader that only accepts; it builds nothing. Nesting is
// bounded so that a hostile text cannot exhaust the stack.
class StrictJsonReader {
 public:
  explicit StrictJsonReader(std::string_view text) : text_(text) {}

  std::string problem() {
    skipWhiteSpace();
    if (!value(0)) return problem_;
    skipWhiteSpace();
    if (position_ != text_.size()) fail("text after the value");
    return problem_;
  }

 private:
  static constexpr int kDeepestNesting = 64;  // the dump nests four levels; far more is a fault

  bool fail(std::string_view what) {
    // The first message wins, so a caller may call fail() again after a callee has failed without
    // hiding the more exact reason.
    if (problem_.empty()) problem_ = std::string(what) + " at byte " + std::to_string(position_);
    return false;
  }
  bool atEnd() const { return position_ >= text_.size(); }
  // Callers test atEnd() first, as this reads text_[position_] unchecked. The unsigned type keeps
  // bytes from 0x80 up positive, so that the comparisons in string() and multiByteCharacter()
  // work.
  unsigned char peek() const { return static_cast<unsigned char>(text_[position_]); }
  void skipWhiteSpace() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++position_;
  }
  bool take(char expected) {
    if (atEnd() || text_[position_] != expected) return false;
    ++position_;
    return true;
  }

  bool value(int depth) {
    // Checked before going deeper, so the recursion through object() and array() ends once depth
    // reaches 65.
    if (depth > kDeepestNesting) return fail("nesting too deep");
    if (atEnd()) return fail("missing value");
    switch (peek()) {
      case '{': return object(depth);
      case '[': return array(depth);
      case '"': return string();
      case 't': return literal("true");
      case 'f': return literal("false");
      case 'n': return literal("null");
      // NaN and Infinity end up here too and are refused as "not a value", since number() finds no
      // digit.
      default: return number();
    }
  }

  bool literal(std::string_view word) {
    if (text_.substr(position_, word.size()) != word) return fail("unknown literal");
    position_ += word.size();
    return true;
  }

  bool object(int depth) {
    ++position_;
    skipWhiteSpace();
    if (take('}')) return true;
    while (true) {
      skipWhiteSpace();
      // Tested again after a comma, so {"a":1,} fails here on the closing brace. Keys are not
      // remembered, and a repeated key is accepted.
      if (atEnd() || peek() != '"') return fail("object key is not a string");
      if (!string()) return false;
      skipWhiteSpace();
      if (!take(':')) return fail("missing ':'");
      skipWhiteSpace();
      if (!value(depth + 1)) return false;
      skipWhiteSpace();
      if (take('}')) return true;
      if (!take(',')) return fail("missing ',' or '}'");
    }
  }

  bool array(int depth) {
    ++position_;
    skipWhiteSpace();
    if (take(']')) return true;
    while (true) {
      skipWhiteSpace();
      if (!value(depth + 1)) return false;
      skipWhiteSpace();
      if (take(']')) return true;
      if (!take(',')) return fail("missing ',' or ']'");
    }
  }

  bool digits() {
    const size_t start = position_;
    while (!atEnd() && peek() >= '0' && peek() <= '9') ++position_;
    return position_ > start;
  }

  bool number() {
    take('-');
    // After a leading 0 the integer part is over: for 01 the reader stops before the 1, and the
    // caller then finds text where a comma, a bracket or the end should be.
    if (take('0')) {
      // no leading zeros
    } else if (!digits()) {
      return fail("not a value");
    }
    if (take('.') && !digits()) return fail("fraction without digits");
    if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
      ++position_;
      if (!take('+')) take('-');
      if (!digits()) return fail("exponent without digits");
    }
    return true;
  }

  bool hexDigits(uint32_t& value) {
    value = 0;
    for (int k = 0; k < 4; ++k, ++position_) {
      if (atEnd()) return fail("short \\u escape");
      const unsigned char c = peek();
      const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (digit < 0) return fail("bad \\u escape");
      value = value * 16 + static_cast<uint32_t>(digit);
    }
    return true;
  }

  bool escape() {
    if (atEnd()) return fail("unterminated escape");
    const char c = text_[position_++];
    if (c == '"' || c == '\\' || c == '/' || c == 'b' || c == 'f' || c == 'n' || c == 'r' || c == 't') return true;
    if (c != 'u') return fail("unknown escape");
    uint32_t unit = 0;
    if (!hexDigits(unit)) return false;
    if (unit >= 0xDC00 && unit <= 0xDFFF) return fail("lone low surrogate escape");
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      uint32_t low = 0;
      if (!take('\\') || !take('u') || !hexDigits(low) || low < 0xDC00 || low > 0xDFFF)
        return fail("high surrogate escape without its low half");
    }
    return true;
  }

  // One UTF-8 sequence starting at a byte >= 0x80: shortest form, no
  // surrogates, nothing beyond U+10FFFF.
  bool multiByteCharacter() {
    const unsigned char lead = peek();
    // C0 and C1 could only start overlong forms and F5 to FF would pass U+10FFFF, so they get
    // length 0, as do stray continuation bytes.
    const size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || position_ + length > text_.size()) return fail("invalid UTF-8");
    // Keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for two, three or four bytes. E2 82
    // AC gives 0x2, then 0x82, then 0x20AC.
    uint32_t code = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text_[position_ + k]);
      if ((byte & 0xC0) != 0x80) return fail("invalid UTF-8");
      code = (code << 6) | (byte & 0x3F);
    }
    const uint32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    // E0 80 80 passes the bit tests yet decodes to 0, below 0x800, and is refused here.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return fail("invalid UTF-8");
    position_ += length;
    return true;
  }

  bool string() {
    ++position_;
    while (true) {
      if (atEnd()) return fail("unterminated string");
      const unsigned char c = peek();
      if (c == '"') {
        ++position_;
        return true;
      }
      if (c < 0x20) return fail("raw control character in string");
      if (c == '\\') {
        ++position_;
        if (!escape()) return false;
      } else if (c >= 0x80) {
        if (!multiByteCharacter()) return false;
      } else {
        ++position_;
      }
    }
  }

  std::string_view text_;
  size_t position_ = 0;
  std::string problem_;
};

}  // namespace

std::string strictJsonProblem(std::string_view text) { return StrictJsonReader(text).problem(); }

}  // namespace carrierstats
