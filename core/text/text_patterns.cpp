#include "text_patterns.h"

#include <vector>

namespace carrierstats {

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  const std::vector<std::string_view> pieces(arguments);
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const bool place = pattern[at] == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' &&
                       pattern[at + 1] <= '9' && static_cast<size_t>(pattern[at + 1] - '1') < pieces.size();
    if (place) {
      text += pieces[static_cast<size_t>(pattern[++at] - '1')];
    } else {
      text += pattern[at];
    }
  }
  return text;
}

}  // namespace carrierstats
