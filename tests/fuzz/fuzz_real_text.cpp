// Fuzz target: the text-to-real conversion against an independent reading of
// its grammar, and the default decimal text read back.
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "real_number_grammar.h"
#include "real_text.h"
#include "simulation_error.h"

namespace carrierstats {
namespace {

[[noreturn]] void fail(const std::string& what, const std::string& text) {
  std::fprintf(stderr, "real text property broken: %s\ntext (%zu bytes): ", what.c_str(), text.size());
  for (unsigned char c : text) std::fprintf(stderr, c >= 0x20 && c < 0x7F ? "%c" : "\\x%02x", c);
  std::fprintf(stderr, "\n");
  std::abort();
}

void require(bool holds, const std::string& what, const std::string& text) {
  if (!holds) fail(what, text);
}

bool sameExtended(ExtendedReal a, ExtendedReal b) { return a == b && std::signbit(a) == std::signbit(b); }

// What the C library reads from the trimmed text (the process locale is "C").
ExtendedReal referenceValue(const std::string& number) {
  char* end = nullptr;
  const ExtendedReal value = std::strtold(number.c_str(), &end);
  require(end == number.c_str() + number.size(), "strtold stopped early on a grammar-valid text", number);
  return value;
}

// The decimal text of a double, as shown in a control: read back, it is the
// double rounded to 15 significant digits; its form is the one settled for
// the program; shown again after being read back, it stays as it is.
void checkDefaultDecimalText(double value) {
  const std::string shown = defaultDecimalText(value);
  const auto number = numberWithoutSurroundingSpaces(shown);
  require(number && *number == shown, "shown text is not a plain number", shown);

  std::array<char, 64> rounded{};
  std::snprintf(rounded.data(), rounded.size(), "%.14e", value);
  const ExtendedReal readBack = parseReal(shown);
  require(sameExtended(readBack, referenceValue(rounded.data())),
          "shown text is not the 15-digit rounding " + std::string(rounded.data()), shown);

  const int exponent = std::atoi(std::strchr(rounded.data(), 'e') + 1);
  const bool fixed = exponent >= -4 && exponent <= 14;
  const size_t mark = shown.find('E');
  require(fixed == (mark == std::string::npos), "fixed or exponent form chosen wrongly", shown);
  const std::string mantissa = shown.substr(0, mark);
  if (mantissa.find('.') != std::string::npos)
    require(mantissa.back() != '0' && mantissa.back() != '.', "trailing zero in the fraction", shown);
  if (mark != std::string::npos) {
    const std::string exponentText = shown.substr(mark + 1);
    const size_t digits = exponentText[0] == '-' ? 1 : 0;
    require(exponentText.size() > digits && exponentText[digits] != '0' && exponentText.find('+') == std::string::npos,
            "exponent with a plus sign or leading zero", shown);
  }
  size_t significant = 0;
  bool leading = true;
  for (char c : mantissa) {
    if (c < '0' || c > '9') continue;
    if (c != '0') leading = false;
    if (!leading) ++significant;
  }
  require(significant <= 15, "more than 15 significant digits", shown);
  // Near the largest double the 15-digit rounding lies beyond it (the largest
  // double shows as 1.79769313486232E308); reading that back overflows.
  if (std::fabs(readBack) >= kFirstOverflowingMagnitude) return;
  require(defaultDecimalText(storeAsDouble(readBack)) == shown, "shown text changes when shown again", shown);
}

}  // namespace
}  // namespace carrierstats

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace carrierstats;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The first eight bytes also serve as the bits of a double to be shown.
  if (size >= sizeof(double)) {
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    if (std::isfinite(value)) checkDefaultDecimalText(value);
  }

  const auto number = numberWithoutSurroundingSpaces(text);
  const bool inRange = number && std::isfinite(referenceValue(*number));

  ExtendedReal parsed = 0;
  try {
    parsed = parseReal(text);
  } catch (const SimulationError& error) {
    require(!inRange, "a grammar-valid number in range was rejected", text);
    require(error.message() == "'" + text + "' は浮動小数点数ではありません", "wrong message: " + error.message(),
            text);
    return 0;
  }
  require(inRange, "a text outside the grammar or the extended range was accepted", text);
  require(sameExtended(parsed, referenceValue(*number)), "value differs from strtold", text);

  const bool overflows = std::fabs(parsed) >= kFirstOverflowingMagnitude;
  double stored = 0;
  try {
    stored = storeAsDouble(parsed);
  } catch (const SimulationError& error) {
    require(overflows, "storing a value inside the double range failed", text);
    require(error.message() == "浮動小数点数のオーバーフロー", "wrong message: " + error.message(), text);
    return 0;
  }
  require(!overflows && std::isfinite(stored), "storing a value beyond the double range did not fail", text);
  require(std::fabs(parsed) < DBL_MIN ||
              std::fabs(static_cast<ExtendedReal>(stored) - parsed) <= std::fabs(parsed) * 0x1p-53L,
          "stored double is not the nearest", text);
  checkDefaultDecimalText(stored);
  return 0;
}
