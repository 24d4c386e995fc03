#pragma once

#include <string>
#include <string_view>

namespace carrierstats {

// Lines of the replay script language, written with the controls' names:
// "text CONTROL TEXT" types over the whole text of an edit box or the
// material box, "click BUTTON" presses a button.
inline std::string typeLine(std::string_view control, std::string_view text) {
  return "text " + std::string(control) + " " + std::string(text);
}
inline std::string clickLine(std::string_view button) { return "click " + std::string(button); }
// "keep PAGE" and "forget PAGE" keep and forget a page's curves, the page
// named as the dump names it (FD, ECD, HCD, Doping).
inline std::string keepLine(std::string_view page) { return "keep " + std::string(page); }
inline std::string forgetLine(std::string_view page) { return "forget " + std::string(page); }

}  // namespace carrierstats
