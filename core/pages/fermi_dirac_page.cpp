#include <cmath>

#include "simulation.h"

#include "control_names.h"
#include "page_table.h"

namespace carrierstats {

namespace {
constexpr int kFermiDiracSamples = 801;  // −1 eV … +3 eV in steps of 0.005 eV
}

void Simulation::ButtonFermiDiracDistributionSimulationClick() {
  state_.Energy.setLength(kFermiDiracSamples);
  state_.FermiDiracDistributionFunction.setLength(kFermiDiracSamples);
  readTemperature(kLowestFermiDiracTemperature, kLabelAbsoluteTemperatureFermiDiracPage,
                  kLabelTemperatureFermiDiracPage);

  // Energies here are measured from the Fermi level.
  const double temperature = state_.AbsoluteTemperature;
  for (int i = 0; i < kFermiDiracSamples; ++i) {
    const double energy = static_cast<double>(static_cast<ExtendedReal>(i) * 0.005 - 1);
    state_.Energy[i] = energy;
    const ExtendedReal exponent =
        static_cast<ExtendedReal>(energy) * state_.ElementaryCharge / state_.BoltzmannConstant / temperature;
    state_.FermiDiracDistributionFunction[i] = 1 / (std::exp(exponent) + 1);
  }

  ChartModel& chart = writableChart(ChartId::ChartFermiDiracPage);
  chart.clear(0);
  for (int i = 0; i < kFermiDiracSamples; ++i)
    chart.append(0, static_cast<double>(state_.FermiDiracDistributionFunction[i]), state_.Energy[i]);
  fermiDiracRun_ = FermiDiracRunRecord{temperature};
}

}  // namespace carrierstats
