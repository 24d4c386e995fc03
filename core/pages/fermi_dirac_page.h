#pragma once

namespace carrierstats {

// A run of the Fermi–Dirac page. Its energies are measured from the Fermi
// level, so no material and no Fermi level enter.
struct FermiDiracRunRecord {
  double absoluteTemperature;  // K
};

}  // namespace carrierstats
