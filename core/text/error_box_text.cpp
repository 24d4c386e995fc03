#include "error_box_text.h"

#include <exception>
#include <string_view>

#include "simulation_error.h"
#include "utf8_text.h"

namespace carrierstats {

namespace {

// The last character of a text that is not empty, by the program's UTF-8 rule.
char32_t lastCharacter(std::string_view text) {
  char32_t last = 0;
  for (size_t at = 0; at < text.size();) {
    const Utf8Character character = firstUtf8Character(text.substr(at));
    last = character.codePoint;
    at += character.bytes.size();
  }
  return last;
}

}  // namespace

std::string errorBoxText(const std::string& message) {
  if (message.empty() || lastCharacter(message) <= U'.') return message;
  return message + ".";
}

std::optional<std::string> thrownMessage(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const SimulationError& error) {
    return error.message();
  } catch (const std::exception& error) {
    return std::string(error.what());
  } catch (...) {
    return std::string();
  }
  return std::nullopt;
}

std::optional<std::string> callHandler(const std::function<void()>& handler) {
  const std::optional<std::string> message = thrownMessage(handler);
  if (!message) return std::nullopt;
  return errorBoxText(*message);
}

}  // namespace carrierstats
