#include "fermi_dirac_page.h"

#include <cmath>

#include "simulation.h"

#include "control_names.h"
#include "page_table.h"
#include "real_text.h"
#include "text_patterns.h"

namespace carrierstats {

namespace {

constexpr int kFermiDiracSamples = 801;  // −1 eV … +3 eV in steps of 0.005 eV

// Its energies are measured from the Fermi level, so the temperature alone
// tells its runs apart: no material and no Fermi level enter.
class FermiDiracPage : public Page {
 public:
  std::optional<KeptSet> lastRun(const Simulation& simulation) const override {
    const FermiDiracRunRecord* run = simulation.completedFermiDiracRun();
    if (run == nullptr) return std::nullopt;
    return KeptSet{.label = legendNumberText(run->absoluteTemperature) + " K",
                   .parameters = {{"T", "T", "K", run->absoluteTemperature}}};
  }

  std::optional<RunSummary> lastRunSummary(const Simulation& simulation) const override {
    const FermiDiracRunRecord* run = simulation.completedFermiDiracRun();
    if (run == nullptr) return std::nullopt;
    return RunSummary{{}, {{"T", "T", "K", run->absoluteTemperature}}};
  }

  std::vector<std::string> exportHeader(const Simulation& simulation, ChartId, const MaterialNaming&) const override {
    const FermiDiracRunRecord* run = simulation.completedFermiDiracRun();
    return {"T [K]: " + (run != nullptr ? defaultDecimalText(run->absoluteTemperature) : std::string()),
            "E [eV] is measured from the Fermi level"};
  }

  std::string exportFilePrefix(const Simulation& simulation, ChartId, const MaterialNaming&) const override {
    const FermiDiracRunRecord* run = simulation.completedFermiDiracRun();
    return run != nullptr ? defaultDecimalText(run->absoluteTemperature) + "K_" : std::string();
  }

  std::string pictureCaption(const Simulation& simulation, ChartId) const override {
    const FermiDiracRunRecord* run = simulation.completedFermiDiracRun();
    if (run == nullptr) return {};
    return fillIn(kTemperatureCaptionPattern, {defaultDecimalText(run->absoluteTemperature)});
  }

  bool derives() const override { return false; }
  std::optional<DerivedEntry> derived(const Simulation&) const override { return std::nullopt; }
};

}  // namespace

const Page& fermiDiracPage() {
  static const FermiDiracPage page;
  return page;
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
