#include "json_text.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "utf8_text.h"

namespace carrierstats {

namespace {

void appendString(std::string& out, std::string_view text) {
  out += '"';
  for (size_t at = 0; at < text.size();) {
    const Utf8Character character = firstUtf8Character(text.substr(at));
    at += character.bytes.size();
    if (!character.wellFormed) {
      out += "\\ufffd";
    } else if (character.codePoint == '"' || character.codePoint == '\\') {
      out += '\\';
      out += character.bytes;
    } else if (character.codePoint < 0x20) {
      std::array<char, 8> escape{};
      std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(character.codePoint));
      out += escape.data();
    } else {
      out += character.bytes;
    }
  }
  out += '"';
}

// std::to_chars writes the shortest text that reads back to the same double,
// whatever the process locale.
void appendNumber(std::string& out, double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), result.ptr);
}

void appendValue(std::string& out, const nlohmann::ordered_json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [name, member] : value.items()) {
        if (!std::exchange(first, false)) out += ',';
        appendString(out, name);
        out += ':';
        appendValue(out, member);
      }
      out += '}';
      return;
    }
    case nlohmann::json::value_t::array: {
      out += '[';
      bool first = true;
      for (const nlohmann::ordered_json& element : value) {
        if (!std::exchange(first, false)) out += ',';
        appendValue(out, element);
      }
      out += ']';
      return;
    }
    case nlohmann::json::value_t::string: appendString(out, value.get_ref<const std::string&>()); return;
    case nlohmann::json::value_t::number_float: appendNumber(out, value.get<double>()); return;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::boolean:
    case nlohmann::json::value_t::null: out += value.dump(); return;
    case nlohmann::json::value_t::binary:
    case nlohmann::json::value_t::discarded: break;
  }
  throw std::logic_error("no JSON text for a value of this kind");
}

}  // namespace

std::string jsonText(const nlohmann::ordered_json& value) {
  std::string out;
  appendValue(out, value);
  return out;
}

}  // namespace carrierstats
