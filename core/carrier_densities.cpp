#include "carrier_densities.h"

#include <cmath>

#include "extended_real.h"

namespace carrierstats {

double EffectiveDensityOfStates(double pi, double mass, double boltzmannConstant, double temperature,
                                double planckConstant) {
  const ExtendedReal h = planckConstant;
  const ExtendedReal perCubicMetre =
      2 * std::pow(2 * static_cast<ExtendedReal>(pi) * mass * boltzmannConstant * temperature / h / h, 1.5L);
  return static_cast<double>(perCubicMetre * 1e-6L);
}

double IntrinsicDensity(double conductionBandEffectiveDensity, double valenceBandEffectiveDensity, double bandGap,
                        double elementaryCharge, double boltzmannConstant, double temperature) {
  const ExtendedReal product = static_cast<ExtendedReal>(conductionBandEffectiveDensity) * valenceBandEffectiveDensity;
  const ExtendedReal exponent = -static_cast<ExtendedReal>(bandGap) * elementaryCharge /
                                (2 * static_cast<ExtendedReal>(boltzmannConstant) * temperature);
  return static_cast<double>(std::sqrt(product) * std::exp(exponent));
}

}  // namespace carrierstats
