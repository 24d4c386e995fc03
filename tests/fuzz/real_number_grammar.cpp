#include "real_number_grammar.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace carrierstats {

namespace {

enum CharacterClass { kSpace, kSign, kDigit, kPoint, kExponentMark, kOther, kClassCount };

enum State {
  kLeadingSpaces,
  kAfterSign,
  kIntegerDigits,
  kPointAfterDigits,
  kPointWithoutDigits,
  kFractionDigits,
  kAfterExponentMark,
  kAfterExponentSign,
  kExponentDigits,
  kTrailingSpaces,
  kRejected,
  kStateCount
};

constexpr State X = kRejected;

// kTransitions[state][class]: the next state.
constexpr std::array<std::array<State, kClassCount>, kStateCount> kTransitions{{
    //                       space            sign               digit            point                exponent other
    /* kLeadingSpaces      */ {kLeadingSpaces, kAfterSign, kIntegerDigits, kPointWithoutDigits, X, X},
    /* kAfterSign          */ {X, X, kIntegerDigits, kPointWithoutDigits, X, X},
    /* kIntegerDigits      */ {kTrailingSpaces, X, kIntegerDigits, kPointAfterDigits, kAfterExponentMark, X},
    /* kPointAfterDigits   */ {kTrailingSpaces, X, kFractionDigits, X, kAfterExponentMark, X},
    /* kPointWithoutDigits */ {X, X, kFractionDigits, X, X, X},
    /* kFractionDigits     */ {kTrailingSpaces, X, kFractionDigits, X, kAfterExponentMark, X},
    /* kAfterExponentMark  */ {X, kAfterExponentSign, kExponentDigits, X, X, X},
    /* kAfterExponentSign  */ {X, X, kExponentDigits, X, X, X},
    /* kExponentDigits     */ {kTrailingSpaces, X, kExponentDigits, X, X, X},
    /* kTrailingSpaces     */ {kTrailingSpaces, X, X, X, X, X},
    /* kRejected           */ {X, X, X, X, X, X},
}};

constexpr std::array<bool, kStateCount> kAccepting{false, false, true, true, false, true,
                                                   false, false, true, true, false};

CharacterClass classOf(char c) {
  switch (c) {
    case ' ': return kSpace;
    case '+':
    case '-': return kSign;
    case '.': return kPoint;
    case 'e':
    case 'E': return kExponentMark;
    default: return c >= '0' && c <= '9' ? kDigit : kOther;
  }
}

}  // namespace

std::optional<std::string> numberWithoutSurroundingSpaces(std::string_view text) {
  State state = kLeadingSpaces;
  for (char c : text) state = kTransitions[state][classOf(c)];
  if (!kAccepting[state]) return std::nullopt;
  const size_t first = text.find_first_not_of(' ');
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

ExpectedReading expectedReadingOf(const std::string& text) {
  const auto number = numberWithoutSurroundingSpaces(text);
  const long double value = number ? std::strtold(number->c_str(), nullptr) : 0;
  if (!number || std::isinf(value)) return {std::nullopt, "'" + text + "' は浮動小数点数ではありません."};
  if (std::fabs(value) >= kFirstOverflowingMagnitude) return {std::nullopt, "浮動小数点数のオーバーフロー."};
  return {static_cast<double>(value), {}};
}

}  // namespace carrierstats
