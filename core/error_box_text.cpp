#include "error_box_text.h"

#include <exception>

#include "simulation_error.h"

namespace carrierstats {

namespace {

// Code point of the last UTF-8 character; bytes that do not form a valid
// sequence count as characters of their own byte value.
char32_t lastCodePoint(const std::string& text) {
  size_t start = text.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && text.size() - start < 4) --start;
  const auto lead = static_cast<unsigned char>(text[start]);
  const size_t length = text.size() - start;
  const size_t expected = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (expected != length) return static_cast<unsigned char>(text.back());
  if (length == 1) return lead;
  char32_t code = lead & (0x7F >> length);
  for (size_t i = start + 1; i < text.size(); ++i) code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  return code;
}

}  // namespace

std::string errorBoxText(const std::string& message) {
  if (message.empty() || lastCodePoint(message) <= U'.') return message;
  return message + ".";
}

std::optional<std::string> callHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const SimulationError& error) {
    return errorBoxText(error.message());
  } catch (const std::exception& error) {
    return errorBoxText(error.what());
  } catch (...) {
    return errorBoxText("");
  }
  return std::nullopt;
}

}  // namespace carrierstats
