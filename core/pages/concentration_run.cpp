#include <cmath>

#include "page_table.h"
#include "real_text.h"
#include "simulation.h"

namespace carrierstats {

namespace {

constexpr int kLastSample = kGridSamples - 1;
constexpr int kMarkerSample = 200;  // E = −1 eV, where the Fermi-level marker ends
constexpr int kFromPeakSeries = 3;
constexpr int kMarkerSeries = 2;

// The series that holds a band's curve, or its part below the peak.
int seriesOf(Band band) { return band == Band::Valence ? 0 : 1; }

// Densities are computed in m⁻³ J⁻¹ and plotted in cm⁻³ eV⁻¹.
double plotted(double density, double elementaryCharge) {
  return static_cast<double>(static_cast<ExtendedReal>(density) * 1e-6 * elementaryCharge);
}

// Where the grid leaves the bands for a band gap E_g (eV): the last sample
// at or below E_V = 0, and the last one inside the gap, 0 if none is.
struct GridEdges {
  int valence = 0;
  int gap = 0;
};

GridEdges gridEdgesOf(double bandGap) {
  GridEdges edges;
  for (int i = 0; i < kGridSamples; ++i) {
    const double energy = gridEnergy(i);
    if (energy <= 0)
      edges.valence = i;
    else if (energy < bandGap)
      edges.gap = i;
  }
  return edges;
}

// The highest concentration within the close-up band; the lowest index wins a tie.
int peakOf(const SampleArray<double>& concentration, Band closeUpBand, GridEdges edges) {
  int first = 0;
  int last = edges.valence;
  if (closeUpBand == Band::Conduction) {
    first = edges.gap > 0 ? edges.gap : edges.valence + 1;
    last = kLastSample;
  }
  int peak = first;
  for (int i = first + 1; i <= last; ++i)
    if (concentration[i] > concentration[peak]) peak = i;
  return peak;
}

// Inclusive index range of a band's curve. Each range reaches one sample
// past its band edge into the gap so that the curve ends on the energy axis.
// Without a gap sample (a band gap at or below the first sample above 0) the
// conduction range starts right above the valence range.
std::pair<int, int> rangeOf(Band band, GridEdges edges) {
  if (band == Band::Valence) return {0, edges.valence + 1};
  return {edges.gap > 0 ? edges.gap - 1 : edges.valence + 1, kLastSample};
}

}  // namespace

// A run's record needs no copy of the grid; the state's Energy cannot serve,
// as the Fermi–Dirac page writes it with a grid of its own.
double gridEnergy(int sample) { return static_cast<double>(static_cast<ExtendedReal>(sample) * 0.005 - 2); }

// Down to the first tenth of an eV at or below the gap, plus 0.5 eV.
double typedFermiLevelCeiling(double bandGap) {
  const int tenths = static_cast<int>(10 * static_cast<ExtendedReal>(bandGap));
  return static_cast<double>(tenths * 0.1L + 0.5);
}

void Simulation::ButtonElectronConcentrationDistributionSimulationClick() {
  runConcentrationPage(kElectronConcentrationPage);
}
void Simulation::ButtonHoleConcentrationDistributionSimulationClick() { runConcentrationPage(kHoleConcentrationPage); }
void Simulation::ButtonShowElectronConcentrationInECClick() { toggleCloseUp(kElectronConcentrationPage); }
void Simulation::ButtonShowHoleConcentrationInEVClick() { toggleCloseUp(kHoleConcentrationPage); }

void Simulation::runConcentrationPage(const ConcentrationPage& page) {
  controls_.setEnabled(page.toggleButton, true);
  state_.Energy.setLength(kGridSamples);
  state_.FermiDiracDistributionFunction.setLength(kGridSamples);
  state_.DensityOfStates.setLength(kGridSamples);
  (state_.*page.concentration).setLength(kGridSamples);
  state_.*page.wholeView = 1;
  controls_.setText(page.toggleButton, std::string(page.wholeViewButtonText));
  controls_.setText(page.viewLabel, std::string(page.wholeViewLabelText));
  state_.*page.valenceEdgeIndex = 0;
  state_.*page.gapEdgeIndex = 0;
  state_.*page.peakIndex = 0;
  controls_.setText(page.semiconductorLabel, materialName_);

  readTemperature(kLowestBandTemperature, page.absoluteTemperatureLabel, page.temperatureLabel);
  state_.BandGap = varshniBandGap(state_.bandParameters(), state_.AbsoluteTemperature);
  readFermiLevel(page);

  sampleConcentration(page);
  const GridEdges edges = gridEdgesOf(state_.BandGap);
  state_.*page.valenceEdgeIndex = edges.valence;
  state_.*page.gapEdgeIndex = edges.gap;
  state_.*page.peakIndex = peakOf(state_.*page.concentration, page.closeUpBand, edges);

  auto& record = concentrationRuns_[static_cast<size_t>(page.recordIndex)];
  record = recordRun();

  plotDensityOfStates(page);
  plotDistributionFunction(page);
  ChartModel& chart = writableChart(page.concentrationChart);
  for (int series = 0; series < chart.seriesCount(); ++series) chart.clear(series);
  plotConcentration(page, *record, true);
}

const ConcentrationRunRecord* Simulation::completedRun(const ConcentrationPage& page) const {
  const auto& run = concentrationRuns_[static_cast<size_t>(page.recordIndex)];
  return run ? &*run : nullptr;
}

ConcentrationRunRecord Simulation::recordRun() const {
  const SimulationState& s = state_;
  return {s.DensityOfStates[kMarkerSample], materialName_,
          deriveCarrierStatistics(describeBands(s.bandParameters(), s.AbsoluteTemperature, s.BandGap), s.FermiLevel)};
}

void Simulation::readFermiLevel(const ConcentrationPage& page) {
  double& fermiLevel = state_.FermiLevel;
  fermiLevel = storeAsDouble(parseReal(controls_.text(page.fermiLevelEdit)));
  if (!(fermiLevel >= kLowestTypedFermiLevel)) fermiLevel = kLowestTypedFermiLevel;
  if (fermiLevel > static_cast<ExtendedReal>(state_.BandGap) + 0.5) fermiLevel = typedFermiLevelCeiling(state_.BandGap);
  const std::string text = defaultDecimalText(fermiLevel);
  controls_.setText(page.fermiLevelEdit, text);
  controls_.setText(page.fermiLevelLabel, text);
}

void Simulation::sampleConcentration(const ConcentrationPage& page) {
  const ExtendedReal q = state_.ElementaryCharge;
  const ExtendedReal k = state_.BoltzmannConstant;
  const ExtendedReal h = state_.PlanckConstant;
  const ExtendedReal temperature = state_.AbsoluteTemperature;
  const double fermiLevel = state_.FermiLevel;
  const double bandGap = state_.BandGap;
  // 4π (2m/h²)^1.5 depends on the band only; it is the leading factor of Z.
  const ExtendedReal fourPi = 4 * static_cast<ExtendedReal>(state_.Pi);
  const ExtendedReal valenceFactor =
      fourPi * std::pow(2 * static_cast<ExtendedReal>(state_.HoleEffectiveMass) / h / h, 1.5L);
  const ExtendedReal conductionFactor =
      fourPi * std::pow(2 * static_cast<ExtendedReal>(state_.ElectronEffectiveMass) / h / h, 1.5L);
  SampleArray<double>& concentration = state_.*page.concentration;

  for (int i = 0; i < kGridSamples; ++i) {
    const double energy = gridEnergy(i);
    state_.Energy[i] = energy;
    const ExtendedReal exponent = (static_cast<ExtendedReal>(energy) - fermiLevel) * q / k / temperature;
    const ExtendedReal occupied = 1 / (std::exp(exponent) + 1);
    const ExtendedReal occupation = page.countsEmptyStates ? 1 - occupied : occupied;
    state_.FermiDiracDistributionFunction[i] = occupation;

    ExtendedReal densityOfStates = 0;
    if (energy <= 0)
      densityOfStates = valenceFactor * std::sqrt(energy * -q);
    else if (energy >= bandGap)
      densityOfStates = conductionFactor * std::sqrt((energy - static_cast<ExtendedReal>(bandGap)) * q);
    state_.DensityOfStates[i] = static_cast<double>(densityOfStates);
    concentration[i] = static_cast<double>(static_cast<ExtendedReal>(state_.DensityOfStates[i]) * occupation);
  }
}

void Simulation::plotDensityOfStates(const ConcentrationPage& page) {
  ChartModel& chart = writableChart(page.densityOfStatesChart);
  const double q = state_.ElementaryCharge;
  for (int series = 0; series <= kMarkerSeries; ++series) chart.clear(series);
  for (Band band : {Band::Valence, Band::Conduction}) {
    const auto [first, last] = rangeOf(band, {state_.*page.valenceEdgeIndex, state_.*page.gapEdgeIndex});
    for (int i = first; i <= last; ++i)
      chart.append(seriesOf(band), plotted(state_.DensityOfStates[i], q), state_.Energy[i]);
  }
  chart.append(kMarkerSeries, plotted(state_.DensityOfStates[kMarkerSample], q), state_.FermiLevel);
  chart.append(kMarkerSeries, 0, state_.FermiLevel);
}

void Simulation::plotDistributionFunction(const ConcentrationPage& page) {
  ChartModel& chart = writableChart(page.distributionFunctionChart);
  chart.clear(0);
  for (int i = 0; i < kGridSamples; ++i)
    chart.append(0, static_cast<double>(state_.FermiDiracDistributionFunction[i]), state_.Energy[i]);
}

void Simulation::plotConcentration(const ConcentrationPage& page, const ConcentrationRunRecord& run, bool wholeView) {
  ChartModel& chart = writableChart(page.concentrationChart);
  const double q = state_.ElementaryCharge;
  // Only a completed run of the page writes its concentration samples.
  const SampleArray<double>& concentration = state_.*page.concentration;
  const GridEdges edges = gridEdgesOf(run.statistics.bandGap);
  const int peak = peakOf(concentration, page.closeUpBand, edges);
  for (Band band : {Band::Valence, Band::Conduction}) {
    const bool closeUpBand = band == page.closeUpBand;
    if (!wholeView && !closeUpBand) continue;
    const auto [first, last] = rangeOf(band, edges);
    for (int i = first; i <= last; ++i) {
      const int series = closeUpBand && i >= peak ? kFromPeakSeries : seriesOf(band);
      chart.append(series, plotted(concentration[i], q), gridEnergy(i));
    }
  }
  if (!wholeView) return;
  chart.append(kMarkerSeries, plotted(run.densityOfStatesAt200, q), run.statistics.fermiLevel);
  chart.append(kMarkerSeries, 0, run.statistics.fermiLevel);
}

void Simulation::toggleCloseUp(const ConcentrationPage& page) {
  const bool showWholeView = state_.*page.wholeView == 0;
  state_.*page.wholeView = showWholeView ? 1 : 0;
  controls_.setText(page.toggleButton, std::string(showWholeView ? page.wholeViewButtonText : page.closeUpButtonText));
  controls_.setText(page.viewLabel, std::string(showWholeView ? page.wholeViewLabelText : page.closeUpLabelText));
  ChartModel& chart = writableChart(page.concentrationChart);
  for (int series = 0; series < chart.seriesCount(); ++series) chart.clear(series);
  const auto& run = concentrationRuns_[static_cast<size_t>(page.recordIndex)];
  if (run) plotConcentration(page, *run, showWholeView);
}

}  // namespace carrierstats
