#include "kept_curves.h"

#include <algorithm>
#include <array>

namespace carrierstats {

int KeptCurves::keep(KeptSet set) {
  int dropped = 0;
  while (static_cast<int>(sets_.size()) >= kMostSets) {
    sets_.pop_front();
    ++dropped;
  }
  std::array<bool, kColourCount> taken{};
  for (const KeptSet& kept : sets_)
    if (kept.colour >= 0 && kept.colour < kColourCount) taken[static_cast<size_t>(kept.colour)] = true;
  set.colour = static_cast<int>(std::ranges::find(taken, false) - taken.begin());
  set.dashed = false;
  sets_.push_back(std::move(set));
  ++revision_;
  return dropped;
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
