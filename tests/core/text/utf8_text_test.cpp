#include <gtest/gtest.h>

#include <string>

#include "utf8_text.h"

namespace carrierstats {
namespace {

struct CharacterCase {
  const char* name;
  std::string text;
  size_t bytes;        // how many bytes the first character takes
  char32_t codePoint;  // as the Unicode standard numbers it
  bool wellFormed;
};

void PrintTo(const CharacterCase& c, std::ostream* out) { *out << c.name; }

class FirstUtf8Character : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(FirstUtf8Character, ReadsOneCharacterOrOneByteAsTheReplacementCharacter) {
  const CharacterCase& c = GetParam();
  const Utf8Character character = firstUtf8Character(c.text);
  EXPECT_EQ(character.bytes.size(), c.bytes);
  EXPECT_EQ(character.bytes.data(), c.text.data());
  EXPECT_EQ(character.codePoint, c.codePoint);
  EXPECT_EQ(character.wellFormed, c.wellFormed);
}

INSTANTIATE_TEST_SUITE_P(Sequences, FirstUtf8Character,
                         ::testing::Values(CharacterCase{"Ascii", "A.", 1, U'A', true},
                                           CharacterCase{"Nul", std::string(1, '\0'), 1, 0, true},
                                           CharacterCase{"TwoBytes", "\xC3\xA9", 2, 0xE9, true},              // é
                                           CharacterCase{"ThreeBytes", "\xE3\x81\x82x", 3, 0x3042, true},     // あ
                                           CharacterCase{"FourBytes", "\xF0\x9F\x98\x80", 4, 0x1F600, true},  // 😀
                                           CharacterCase{"LastCodePoint", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF, true},
                                           CharacterCase{"ReplacementCharacterItself", "\xEF\xBF\xBD", 3, 0xFFFD, true},
                                           CharacterCase{"BeyondLastCodePoint", "\xF4\x90\x80\x80", 1, 0xFFFD, false},
                                           CharacterCase{"OverlongFullStop", "\xC0\xAE", 1, 0xFFFD, false},
                                           CharacterCase{"OverlongThreeBytes", "\xE0\x80\xAF", 1, 0xFFFD, false},
                                           CharacterCase{"Surrogate", "\xED\xA0\x80", 1, 0xFFFD, false},
                                           CharacterCase{"LoneContinuation", "\x80", 1, 0xFFFD, false},
                                           CharacterCase{"TruncatedAtEnd", "\xE3\x81", 1, 0xFFFD, false},
                                           CharacterCase{"ContinuationMissing", "\xE3\x41\x82", 1, 0xFFFD, false},
                                           CharacterCase{"NeverALeadByte", "\xFF", 1, 0xFFFD, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace carrierstats
