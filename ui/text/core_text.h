#pragma once

#include <string_view>

#include <QString>

namespace carrierstats {

// The text a user reads for a text of the core (a design text of the layout,
// one that a handler writes into a label or a button, a chart's title, an
// error message, a note), in the language of the installed translation. The
// core's Japanese text is the source text, in the context "core"
// where lupdate puts every SHOWN_TEXT. A text of several lines without a
// translation of its own is translated line by line; a line that the core filled in from one of its
// patterns (text_patterns.h) is translated through its pattern, with its
// pieces (numbers, names, typed texts) as they are, unless a piece is itself
// a filled pattern. A text without a translation, a number or a material's
// name, stays.
QString coreText(std::string_view text);

// The error box's text for a message of the core: the message translated,
// then the box's "." rule (errorBoxText) applied to the translation.
QString errorBoxTextOf(const std::string& message);

}  // namespace carrierstats
