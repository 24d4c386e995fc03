#pragma once

#include <functional>
#include <optional>
#include <string>

namespace carrierstats {

// The text of the error box for a message: a "." is appended when the message
// is not empty and its last character (a Unicode code point, read by the
// program's UTF-8 rule) sorts after ".".
std::string errorBoxText(const std::string& message);

// Runs a handler, or any other step of the program, and returns the text of
// the error box for what it threw, or nothing when it completed. The message
// is a SimulationError's whole message, another exception's what(), and
// empty for anything else thrown. Whatever the step did before it threw stays
// done. The window and the replay tool show every error through this one
// rule.
std::optional<std::string> callHandler(const std::function<void()>& handler);

// The same, with the message itself instead of the box's text: for the
// window, which shows the message translated, under the same "." rule.
std::optional<std::string> thrownMessage(const std::function<void()>& handler);

}  // namespace carrierstats
