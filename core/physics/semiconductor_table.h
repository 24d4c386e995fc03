#pragma once

#include <span>
#include <string_view>

namespace carrierstats {

// One material: effective masses as multiples of the free-electron mass and
// the Varshni parameters of its band gap, under a name that the row views
// (a built-in row) or owns (a user's material).
template <typename Name>
struct MaterialRow {
  Name name;
  double electronMassRatio;  // me*/m0, dimensionless
  double holeMassRatio;      // mh*/m0, dimensionless
  double bandGapAtZero;      // Eg(0), eV
  double varshniAlpha;       // α, eV/K
  double varshniBeta;        // β, K
  bool operator==(const MaterialRow&) const = default;
};

// A built-in material, or any material as the lookup loads it.
using Semiconductor = MaterialRow<std::string_view>;

// The 13 materials in lookup order.
std::span<const Semiconductor> semiconductorTable();

// The row whose name equals the text exactly (case-sensitive, no trimming),
// or nullptr.
const Semiconductor* findSemiconductor(std::string_view name);

}  // namespace carrierstats
