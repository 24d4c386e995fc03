#pragma once

#include <optional>
#include <string_view>

namespace carrierstats {

// The impurity density above which the levels of one kind of impurity
// overlap into a band (the Mott transition): the electrons of donors, or the
// holes of acceptors, then move freely, all those impurities count as
// ionised, and a constant ionisation energy no longer describes them.
struct MottDensities {
  double donors;     // N_Mott of the donors, cm⁻³
  double acceptors;  // N_Mott of the acceptors, cm⁻³
};

// The Mott densities of a built-in material, or of a user material that
// "教科書の値を追加" made from one (its base's values, which depend on the
// impurity, not on the density-of-states mass); nothing for other names.
std::optional<MottDensities> mottDensities(std::string_view material);

// The hydrogenic estimate N^(1/3)·a* = 0.26 with a* = ε_r·(m0/m*)·a_0:
// N = (0.26 / a*)³ in cm⁻³, for a mass ratio m*/m0 and a permittivity ε_r.
double hydrogenicMottDensity(double relativePermittivity, double massRatio);

// The ionisation energy of impurities of density N (cm⁻³) whose isolated
// ionisation energy is ΔE (eV): ΔE·(1 − (N/N_Mott)^(1/3)), and 0 at and
// above N_Mott (eV).
double loweredIonizationEnergy(double ionizationEnergy, double density, double mottDensity);

// Which Mott densities are measured and which estimated, with their sources
// (Japanese, plain text), for the parameters window.
std::string_view mottDensityNotes();

}  // namespace carrierstats
