#pragma once

namespace carrierstats {

// Integrated carrier densities of one completed electron or hole run, all in
// cm⁻³. They are the program's own addition beside the distributions.
struct CarrierDensities {
  double electronDensity;                  // n: Z·f summed over the conduction band
  double holeDensity;                      // p: Z·(1 − f) summed over the valence band
  double conductionBandEffectiveDensity;   // N_c = 2 (2π me* k T / h²)^1.5
  double valenceBandEffectiveDensity;      // N_v = 2 (2π mh* k T / h²)^1.5
  double intrinsicDensity;                 // n_i = √(N_c N_v) exp(−Eg / 2kT)
};

// N = 2 (2π m k T / h²)^1.5 in cm⁻³, from a mass in kg, k in J/K, T in K and h in J·s.
double EffectiveDensityOfStates(double pi, double mass, double boltzmannConstant, double temperature,
                                double planckConstant);

// n_i in cm⁻³ from N_c and N_v in cm⁻³, a band gap in eV, q in C, k in J/K and T in K.
double IntrinsicDensity(double conductionBandEffectiveDensity, double valenceBandEffectiveDensity, double bandGap,
                        double elementaryCharge, double boltzmannConstant, double temperature);

}  // namespace carrierstats
