#pragma once

#include <string>
#include <string_view>

#include "carrier_statistics.h"
#include "chart_layout.h"
#include "page_table.h"
#include "simulation_state.h"

namespace carrierstats {

// Everything in which the electron page and the hole page differ. Their run
// and their close-up toggle are one piece of code driven by this table.
struct ConcentrationPage {
  int recordIndex;            // which page's run record the toggle re-plots
  std::string_view tabSheet;  // the page of PageControl1 that shows it
  // Controls of the page.
  std::string_view toggleButton, viewLabel, semiconductorLabel;
  std::string_view absoluteTemperatureLabel, temperatureLabel, fermiLevelEdit, fermiLevelLabel;
  // Texts of the toggle button and the view label.
  std::string_view wholeViewButtonText, wholeViewLabelText, closeUpButtonText, closeUpLabelText;
  // The page's flag, indices and result array.
  int SimulationState::*wholeView;
  int SimulationState::*valenceEdgeIndex;
  int SimulationState::*gapEdgeIndex;
  int SimulationState::*peakIndex;
  SampleArray<double> SimulationState::*concentration;
  bool countsEmptyStates;  // occupation 1 − f (holes) instead of f (electrons)
  Band closeUpBand;        // the band whose curve is split at the peak and shown in the close-up
  ChartId densityOfStatesChart, distributionFunctionChart, concentrationChart;
};

extern const ConcentrationPage kElectronConcentrationPage;
extern const ConcentrationPage kHoleConcentrationPage;

// Where a run brings a typed Fermi level above E_g + 0.5 eV (eV, from E_V):
// the first tenth of an eV at or below the gap E_g (eV), plus 0.5 eV; the
// lowest a run takes is −0.5 eV.
double typedFermiLevelCeiling(double bandGap);
inline constexpr double kLowestTypedFermiLevel = -0.5;  // eV

// Both pages sample the energy from −2 eV to +5 eV in steps of 0.005 eV:
// sample i lies at gridEnergy(i), eV from E_V.
inline constexpr int kGridSamples = 1401;
double gridEnergy(int sample);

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

// The page whose run fills the chart, or nullptr for the charts of the
// Fermi–Dirac page and its copy.
const ConcentrationPage* concentrationPageOfChart(ChartId chart);
// The electron or hole page that a page of the page table is, or nullptr.
const ConcentrationPage* concentrationPageOf(const PageDescription& page);

}  // namespace carrierstats
