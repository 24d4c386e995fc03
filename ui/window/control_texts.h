#pragma once

#include <string_view>

#include <QString>

namespace carrierstats {

// A text of the main window that comes from the core: a design text of the
// layout, or one that a handler writes into a label or a button. The
// Japanese text is the source text of the window's translations, looked up
// in the window's context; numbers and names have no translation and stay.
QString windowText(std::string_view text);

}  // namespace carrierstats
