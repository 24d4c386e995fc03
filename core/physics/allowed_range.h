#pragma once

namespace carrierstats {

// The values a typed quantity may take: from `lowest`, itself allowed or
// not, up to and including `highest`. NaN lies in no range.
struct AllowedRange {
  double lowest;
  bool lowestAllowed;
  double highest;

  constexpr bool contains(double value) const {
    const bool aboveLowest = lowestAllowed ? value >= lowest : value > lowest;
    return aboveLowest && value <= highest;
  }
};

}  // namespace carrierstats
