#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace carrierstats {

// A JSON value as one line of text (no line break), as the replay tool writes
// its dumps: members in their order, integers as integers, every double in
// the shortest form that reads back to the same double, and strings in UTF-8
// with '"' and '\' escaped, control characters written as \u00XX and each
// byte that begins no character (by the program's UTF-8 rule, utf8_text.h) as
// \ufffd, so that the line is valid JSON whatever was typed.
std::string jsonText(const nlohmann::ordered_json& value);

}  // namespace carrierstats
