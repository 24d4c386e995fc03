#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "chart_model.h"

namespace carrierstats {

// A parameter of a kept run, under the name the replay dump's `derived`
// member gives it ("T", "FermiLevel", "DonorDensity", ...), with the symbol
// and unit a student reads ("E_F", "eV").
struct KeptParameter {
  std::string_view name;
  std::string_view symbol;
  std::string_view unit;
  double value;  // in that unit, the one `derived` uses: K, eV, cm⁻³
  bool operator==(const KeptParameter&) const = default;
};

// The curves a page's charts showed when the user kept them, with what
// they were computed from.
struct KeptSet {
  std::string label;                           // names the set in legends and readouts: "Si 600 K E_F=0.55 eV"
  std::string material = {};                   // empty on a page that uses none
  std::vector<KeptParameter> parameters = {};  // the run's parameters besides the material
  std::vector<ChartModel> charts = {};         // one for each chart of the page, in the page's order
  int colour = 0;                              // the set's place in the palette of kept curves
  bool dashed = false;                         // drawn dashed, to pair it with a solid set of the same colour
  // Drawn in dashes and dots, where the colour has both a solid and a dashed set.
  bool dashDotted = false;
  // The name of the family of sets kept at once that this set belongs to
  // ("Si 密度別に比較"): a family counts and goes as one entry. Empty for a
  // set kept on its own.
  std::string family = {};
};

// The sets kept on one page, oldest first. A set stays as it was kept:
// no run changes it; it goes when forgotten or pushed out by newer ones.
// An entry is a set on its own or a whole family of sets (the sets of one
// family stand together); no entry ever loses only some of its sets.
class KeptCurves {
 public:
  // A page keeps this many entries; keeping another drops the oldest entry.
  static constexpr int kMostSets = 8;
  // Colours of the palette that sets take, each set a colour no other set of the page has.
  static constexpr int kColourCount = kMostSets;

  // Adds a set on its own in the first colour that no kept set has (solid,
  // or dashed where every colour is taken by a solid line, or in dashes and
  // dots where every one is by a solid and a dashed line); returns the
  // names of the oldest entries it pushed out (a set's label, a family's
  // name), oldest first.
  std::vector<std::string> keep(KeptSet set);
  // Puts these sets, with their own colours, in place of every kept one;
  // they may be more than kMostSets when they are one family.
  void replace(std::vector<KeptSet> sets);
  // How many entries are kept: sets on their own and families.
  int entryCount() const;
  void forget();

  const std::deque<KeptSet>& sets() const { return sets_; }
  bool empty() const { return sets_.empty(); }
  // Changes whenever the sets do, so that a view redraws them only then.
  std::uint64_t revision() const { return revision_; }

 private:
  std::deque<KeptSet> sets_;
  std::uint64_t revision_ = 0;
};

}  // namespace carrierstats
