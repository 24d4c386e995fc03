#pragma once

#include <span>
#include <string_view>

namespace carrierstats {

// One built-in material: effective masses as multiples of the free-electron
// mass and the Varshni parameters of its band gap.
struct Semiconductor {
  std::string_view name;
  double electronMassRatio;  // me*/m0, dimensionless
  double holeMassRatio;      // mh*/m0, dimensionless
  double bandGapAtZero;      // Eg(0), eV
  double varshniAlpha;       // α, eV/K
  double varshniBeta;        // β, K
};

// The 13 materials in lookup order.
std::span<const Semiconductor> semiconductorTable();

// The row whose name equals the text exactly (case-sensitive, no trimming),
// or nullptr.
const Semiconductor* findSemiconductor(std::string_view name);

}  // namespace carrierstats
