#pragma once

#include <optional>
#include <string>

#include "carrier_statistics.h"
#include "doping.h"
#include "textbook_comparison.h"

namespace carrierstats {

// What a page's last completed run computed and what it was computed from,
// kept when the run completes, so that the page's toggle, readouts and
// exports always describe the curves on the page, whatever other runs did
// since and whatever the boxes hold now.

// A run of the electron or the hole page. Its curve is the page's own
// concentration array in the state, which only a completed run of the page
// writes; the grid's band edges and peak follow from the run's E_g and that
// curve. What the state holds for both pages at once, the last run's E_g,
// E_F and density of states, the record keeps for this page's run.
struct ConcentrationRunRecord {
  double densityOfStatesAt200;  // m⁻³ J⁻¹, at −1 eV: the length of the Fermi-level marker
  // The material, and the run's T, E_g and E_F among the statistics.
  std::string materialName;
  CarrierStatistics statistics;
};

// A run of the Fermi–Dirac page. Its energies are measured from the Fermi
// level, so no material and no Fermi level enter.
struct FermiDiracRunRecord {
  double absoluteTemperature;  // K
};

// A run of the impurity page: the material and the charge-neutral crystal
// at the run's temperature, with the Fermi level found, and the textbook
// crystal beside it where the page shows one.
struct DopingRunRecord {
  std::string materialName;
  DopingResult crystal;
  std::optional<TextbookComparison> textbook;
};

}  // namespace carrierstats
