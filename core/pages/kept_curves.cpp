#include "kept_curves.h"

#include <algorithm>
#include <array>

namespace carrierstats {

namespace {

// Whether two neighbouring sets belong to one entry: the same family.
bool sameEntry(const KeptSet& one, const KeptSet& other) { return !one.family.empty() && one.family == other.family; }

}  // namespace

int KeptCurves::entryCount() const {
  int entries = 0;
  for (size_t index = 0; index < sets_.size(); ++index)
    if (index == 0 || !sameEntry(sets_[index - 1], sets_[index])) ++entries;
  return entries;
}

std::vector<std::string> KeptCurves::keep(KeptSet set) {
  std::vector<std::string> pushedOut;
  while (entryCount() >= kMostSets) {
    const KeptSet oldest = std::move(sets_.front());
    sets_.pop_front();
    while (!sets_.empty() && sameEntry(oldest, sets_.front())) sets_.pop_front();
    pushedOut.push_back(oldest.family.empty() ? oldest.label : oldest.family);
  }
  // A family draws solid and dashed lines of some colours: the new set takes
  // the first colour without a solid line, else without a dashed one, else
  // without one of dashes and dots. A family of ten in five colours and seven
  // sets on their own, the most eight entries hold, take 17 of the 24.
  enum LineStyle : size_t { kSolid, kDashed, kDashDotted, kLineStyles };
  const auto styleOf = [](const KeptSet& kept) {
    return kept.dashDotted ? kDashDotted : kept.dashed ? kDashed : kSolid;
  };
  std::array<std::array<bool, kColourCount>, kLineStyles> taken{};
  for (const KeptSet& kept : sets_)
    if (kept.colour >= 0 && kept.colour < kColourCount) taken[styleOf(kept)][static_cast<size_t>(kept.colour)] = true;
  size_t style = kSolid;
  while (style + 1 < kLineStyles && std::ranges::find(taken[style], false) == taken[style].end()) ++style;
  set.dashed = style == kDashed;
  set.dashDotted = style == kDashDotted;
  set.colour = static_cast<int>(std::ranges::find(taken[style], false) - taken[style].begin()) % kColourCount;
  set.family.clear();
  sets_.push_back(std::move(set));
  ++revision_;
  return pushedOut;
}

void KeptCurves::replace(std::vector<KeptSet> sets) {
  sets_.assign(std::make_move_iterator(sets.begin()), std::make_move_iterator(sets.end()));
  ++revision_;
}

void KeptCurves::forget() {
  if (sets_.empty()) return;
  sets_.clear();
  ++revision_;
}

}  // namespace carrierstats
