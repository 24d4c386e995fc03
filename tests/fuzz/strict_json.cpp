#include "strict_json.h"

#include <cstdint>

namespace carrierstats {

namespace {

// A recursive-descent reader that only accepts; it builds nothing. Nesting is
// bounded so that a hostile text cannot exhaust the stack.
class StrictJsonReader {
 public:
  explicit StrictJsonReader(std::string_view text) : text_(text) {}

  std::string Problem() {
    SkipWhiteSpace();
    if (!Value(0)) return problem_;
    SkipWhiteSpace();
    if (position_ != text_.size()) Fail("text after the value");
    return problem_;
  }

 private:
  static constexpr int kDeepestNesting = 64;  // the dump nests four levels; far more is a fault

  bool Fail(std::string_view what) {
    if (problem_.empty()) problem_ = std::string(what) + " at byte " + std::to_string(position_);
    return false;
  }
  bool AtEnd() const { return position_ >= text_.size(); }
  unsigned char Peek() const { return static_cast<unsigned char>(text_[position_]); }
  void SkipWhiteSpace() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++position_;
  }
  bool Take(char expected) {
    if (AtEnd() || text_[position_] != expected) return false;
    ++position_;
    return true;
  }

  bool Value(int depth) {
    if (depth > kDeepestNesting) return Fail("nesting too deep");
    if (AtEnd()) return Fail("missing value");
    switch (Peek()) {
      case '{': return Object(depth);
      case '[': return Array(depth);
      case '"': return String();
      case 't': return Literal("true");
      case 'f': return Literal("false");
      case 'n': return Literal("null");
      default: return Number();
    }
  }

  bool Literal(std::string_view word) {
    if (text_.substr(position_, word.size()) != word) return Fail("unknown literal");
    position_ += word.size();
    return true;
  }

  bool Object(int depth) {
    ++position_;
    SkipWhiteSpace();
    if (Take('}')) return true;
    while (true) {
      SkipWhiteSpace();
      if (AtEnd() || Peek() != '"') return Fail("object key is not a string");
      if (!String()) return false;
      SkipWhiteSpace();
      if (!Take(':')) return Fail("missing ':'");
      SkipWhiteSpace();
      if (!Value(depth + 1)) return false;
      SkipWhiteSpace();
      if (Take('}')) return true;
      if (!Take(',')) return Fail("missing ',' or '}'");
    }
  }

  bool Array(int depth) {
    ++position_;
    SkipWhiteSpace();
    if (Take(']')) return true;
    while (true) {
      SkipWhiteSpace();
      if (!Value(depth + 1)) return false;
      SkipWhiteSpace();
      if (Take(']')) return true;
      if (!Take(',')) return Fail("missing ',' or ']'");
    }
  }

  bool Digits() {
    const size_t start = position_;
    while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++position_;
    return position_ > start;
  }

  bool Number() {
    Take('-');
    if (Take('0')) {
      // no leading zeros
    } else if (!Digits()) {
      return Fail("not a value");
    }
    if (Take('.') && !Digits()) return Fail("fraction without digits");
    if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
      ++position_;
      if (!Take('+')) Take('-');
      if (!Digits()) return Fail("exponent without digits");
    }
    return true;
  }

  bool HexDigits(uint32_t& value) {
    value = 0;
    for (int k = 0; k < 4; ++k, ++position_) {
      if (AtEnd()) return Fail("short \\u escape");
      const unsigned char c = Peek();
      const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (digit < 0) return Fail("bad \\u escape");
      value = value * 16 + static_cast<uint32_t>(digit);
    }
    return true;
  }

  bool Escape() {
    if (AtEnd()) return Fail("unterminated escape");
    const char c = text_[position_++];
    if (c == '"' || c == '\\' || c == '/' || c == 'b' || c == 'f' || c == 'n' || c == 'r' || c == 't') return true;
    if (c != 'u') return Fail("unknown escape");
    uint32_t unit = 0;
    if (!HexDigits(unit)) return false;
    if (unit >= 0xDC00 && unit <= 0xDFFF) return Fail("lone low surrogate escape");
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      uint32_t low = 0;
      if (!Take('\\') || !Take('u') || !HexDigits(low) || low < 0xDC00 || low > 0xDFFF)
        return Fail("high surrogate escape without its low half");
    }
    return true;
  }

  // One UTF-8 sequence starting at a byte >= 0x80: shortest form, no
  // surrogates, nothing beyond U+10FFFF.
  bool MultiByteCharacter() {
    const unsigned char lead = Peek();
    const size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || position_ + length > text_.size()) return Fail("invalid UTF-8");
    uint32_t code = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text_[position_ + k]);
      if ((byte & 0xC0) != 0x80) return Fail("invalid UTF-8");
      code = (code << 6) | (byte & 0x3F);
    }
    const uint32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return Fail("invalid UTF-8");
    position_ += length;
    return true;
  }

  bool String() {
    ++position_;
    while (true) {
      if (AtEnd()) return Fail("unterminated string");
      const unsigned char c = Peek();
      if (c == '"') {
        ++position_;
        return true;
      }
      if (c < 0x20) return Fail("raw control character in string");
      if (c == '\\') {
        ++position_;
        if (!Escape()) return false;
      } else if (c >= 0x80) {
        if (!MultiByteCharacter()) return false;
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

std::string StrictJsonProblem(std::string_view text) { return StrictJsonReader(text).Problem(); }

}  // namespace carrierstats
