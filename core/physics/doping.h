#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "carrier_statistics.h"
#include "extended_real.h"
#include "simulation_state.h"

namespace carrierstats {

// The impurities of a doped crystal, as the user gives them. Each donor
// level lies ΔE_D below the conduction band, each acceptor level ΔE_A above
// the valence band.
struct Doping {
  double donorDensity;              // N_D, cm⁻³
  double acceptorDensity;           // N_A, cm⁻³
  double donorIonizationEnergy;     // ΔE_D = E_C − E_D, eV
  double acceptorIonizationEnergy;  // ΔE_A = E_A − E_V, eV
};

// The allowed ranges: 0 ≤ N ≤ 1e22 cm⁻³ (about a fifth of the atoms of a
// crystal) and 0 < ΔE ≤ 1 eV.
inline constexpr double kLargestDopantDensity = 1e22;  // cm⁻³
inline constexpr double kLargestIonizationEnergy = 1;  // eV

enum class DopingQuantity { DonorDensity, AcceptorDensity, DonorIonizationEnergy, AcceptorIonizationEnergy };

// The message for a value outside its range, naming the quantity and the
// range, e.g. 「ドナー密度 N_D は 0 以上 1E+22 cm-3 以下で入力してください」;
// the page shows it unchanged.
std::string dopingRangeMessage(DopingQuantity quantity);

// Raises SimulationError with that message when the value lies outside its
// range or is not finite.
void checkDopingValue(DopingQuantity quantity, double value);

// Checks N_D, N_A, ΔE_D and ΔE_A in this order; the first bad one raises.
void checkDoping(const Doping& doping);

// Where the majority carriers come from, at the charge-neutral Fermi level.
// Neutrality reads n − p = N_D⁺ − N_A⁻: the majority carriers are the
// ionised net dopants |N_D⁺ − N_A⁻| plus as many carriers excited across the
// gap as there are minority carriers. With a factor of two on either side:
// - Intrinsic: at least half the majority carriers come from across the gap,
//   i.e. majority ≤ 2 × minority (for full ionisation and Boltzmann
//   statistics, n_i ≥ √2·|N_D − N_A|). A crystal without net doping
//   (N_D = N_A, 0 included) is intrinsic at every temperature.
// - Freeze-out: otherwise, when fewer than half the net dopants have given up
//   their carrier, |N_D⁺ − N_A⁻| < |N_D − N_A| / 2.
// - Saturation (extrinsic): the rest; the majority density lies between half
//   and twice the net doping.
enum class DopingRegime { FreezeOut, Saturation, Intrinsic };

// The regime's name as the page shows it: 凍結領域, 飽和領域（外因性）, 真性領域.
std::string_view regimeName(DopingRegime regime);

// The charge-neutral crystal at one temperature.
struct DopingResult {
  CarrierStatistics statistics;               // T, E_g, the E_F found, N_c, N_v, n, p, their Boltzmann values, E_i, n_i
  Doping doping;                              // N_D, N_A, ΔE_D and ΔE_A used
  double donorLevel;                          // E_D = E_C − ΔE_D, eV from E_V
  double acceptorLevel;                       // E_A = E_V + ΔE_A, eV from E_V
  double ionizedDonors;                       // N_D⁺ = N_D / (1 + 2·e^((E_F − E_D)/kT)), cm⁻³
  double ionizedAcceptors;                    // N_A⁻ = N_A / (1 + 4·e^((E_A − E_F)/kT)), cm⁻³
  double fermiLevelBelowConductionBand;       // E_C − E_F, eV
  std::optional<double> ionizedDonorPercent;  // 100·N_D⁺/N_D, %; none without donors
  std::optional<double> ionizedAcceptorPercent;  // 100·N_A⁻/N_A, %; none without acceptors
  DopingRegime regime;
};

// The crystal with these bands and impurities at its one Fermi level (eV
// from E_V) where n + N_A⁻ = p + N_D⁺, Fermi–Dirac statistics in both bands;
// without any dopants that level is E_i itself. intrinsicLevel must be E_i of
// the bands (eV); the search starts from startLevel (eV), E_i or a nearby
// earlier solution. The impurities must have passed checkDoping. Raises
// SimulationError if the numerical library fails.
DopingResult solveNeutralCrystal(const BandModel& bands, const Doping& doping, ExtendedReal intrinsicLevel,
                                 ExtendedReal startLevel);

// The crystal of the state's current material (masses, Varshni parameters
// and constants) at the temperature T (K), charge-neutral with the given
// impurities. Checks the impurities first (see checkDoping).
DopingResult solveDoping(const SimulationState& state, double temperature, const Doping& doping);

}  // namespace carrierstats
