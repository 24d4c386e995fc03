#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart_layout.h"
#include "chart_model.h"
#include "concentration_page.h"
#include "control_panel.h"
#include "doping_page.h"
#include "doping_sweep.h"
#include "fermi_dirac_page.h"
#include "kept_curves.h"
#include "material_catalogue.h"
#include "page_table.h"
#include "semiconductor_table.h"
#include "simulation_state.h"

namespace carrierstats {

// The carrier-statistics half of the main window: it owns the simulation
// state and the chart models, and its handlers are the only code that
// computes. Controls are read and written through the ControlPanel. A handler
// that raises SimulationError stops there, keeping everything done before.
class Simulation {
 public:
  // Creates the empty sample arrays and applies the start-up state; the
  // controls must already hold their design-time texts.
  explicit Simulation(ControlPanel& controls);

  void ComboBoxNameChange();
  void ButtonFermiDiracDistributionSimulationClick();
  void ButtonElectronConcentrationDistributionSimulationClick();
  void ButtonHoleConcentrationDistributionSimulationClick();
  void ButtonShowElectronConcentrationInECClick();
  void ButtonShowHoleConcentrationInEVClick();
  void ButtonDopingSimulationClick();
  void ButtonShowDistributionAtFermiLevelClick();
  void CheckBoxIonizationLoweringClick();
  // Keeps the textbook's family of the impurity page: the crystal of the
  // material and dopant levels in use with N_D, then N_A, of 1E14 … 1E18
  // cm⁻³, in place of what the page kept.
  void ButtonDopingSeriesClick();

  // What keeping did: nothing before the page's first completed run, else
  // the set was kept and pushed out these oldest entries (a set's label, a
  // family's name), oldest first.
  struct Keeping {
    bool kept;
    std::vector<std::string> pushedOut;
  };
  // Keeps the curves the page's charts show, named after its last completed run.
  Keeping keepCurves(const PageDescription& page);
  void forgetCurves(const PageDescription& page);
  const KeptCurves& keptCurves(const PageDescription& page) const { return kept_[pageIndex(page)]; }
  // Whether curves were ever kept, on any page, since the program started.
  bool everKept() const { return everKept_; }

  const SimulationState& state() const { return state_; }
  const ChartModel& chart(ChartId chart) const { return charts_[static_cast<size_t>(chart)]; }
  // The last completed run of a concentration page, or nullptr before its first.
  const ConcentrationRunRecord* completedRun(const ConcentrationPage& page) const;
  // The last completed run of the Fermi–Dirac page, or nullptr before its first.
  const FermiDiracRunRecord* completedFermiDiracRun() const { return fermiDiracRun_ ? &*fermiDiracRun_ : nullptr; }
  // The last completed run of the impurity page, or nullptr before its first.
  const DopingRunRecord* completedDopingRun() const { return dopingRun_ ? &*dopingRun_ : nullptr; }
  // The material whose parameters the next electron or hole run uses.
  const std::string& materialName() const { return materialName_; }

  // Every material the material box's text may name: the built-in rows, then
  // the user's materials.
  const MaterialCatalogue& materials() const { return materials_; }
  // Adds a user material; a refused one raises SimulationError with the
  // reason and changes nothing. One named as the material box's text is
  // then in use, as if chosen.
  void addUserMaterial(const MaterialTexts& texts);
  // A refused material's name and the reason.
  struct RefusedMaterial {
    std::string name;
    std::string message;
  };
  // Adds the materials in order, leaving the refused ones out, with the same
  // outcome as adding them one by one, but looks the material box's text up
  // only once.
  std::vector<RefusedMaterial> addUserMaterials(const std::vector<MaterialTexts>& materials);
  // Replaces a user material, under its old or a new name. The material in
  // use takes the new values at once, and the material box follows a new
  // name; a material renamed to the box's text is then in use. A refused
  // one raises SimulationError and changes nothing.
  void replaceUserMaterial(std::string_view name, const MaterialTexts& texts);
  // Removes a user material. The one in use keeps being used, as a text that
  // names no material keeps the last one, until another is chosen.
  void removeUserMaterial(std::string_view name);

 private:
  void initializeSimulationState();
  void loadMaterial(const Semiconductor& row);
  ChartModel& writableChart(ChartId chart) { return charts_[static_cast<size_t>(chart)]; }

  // Parses, clamps and shows the shared temperature.
  void readTemperature(double lowestTemperature, std::string_view absoluteTemperatureLabel,
                       std::string_view temperatureLabel);
  // The shared temperature box's value clamped to lowestTemperature … kHighestTemperature, changing nothing.
  double clampedTemperature(double lowestTemperature) const;
  // Makes the temperature (K) the state's and shows it in the box and the page's labels.
  void showTemperature(double temperature, std::string_view absoluteTemperatureLabel,
                       std::string_view temperatureLabel);
  void showDopantDefaults(std::string_view material);
  Doping readDoping() const;
  HeavyDoping readHeavyDoping(const Doping& doping) const;
  void showDopingRun(const DopingRunRecord& run);
  void readFermiLevel(const ConcentrationPage& page);
  void sampleConcentration(const ConcentrationPage& page);
  void plotDensityOfStates(const ConcentrationPage& page);
  void plotDistributionFunction(const ConcentrationPage& page);
  void runConcentrationPage(const ConcentrationPage& page);
  ConcentrationRunRecord recordRun() const;
  void toggleCloseUp(const ConcentrationPage& page);
  void plotConcentration(const ConcentrationPage& page, const ConcentrationRunRecord& run, bool wholeView);

  ControlPanel& controls_;
  SimulationState state_;
  std::vector<ChartModel> charts_;  // by ChartId
  std::string materialName_;
  MaterialCatalogue materials_;
  std::array<std::optional<ConcentrationRunRecord>, 2> concentrationRuns_;  // by ConcentrationPage::recordIndex
  std::optional<FermiDiracRunRecord> fermiDiracRun_;
  std::optional<DopingRunRecord> dopingRun_;
  std::array<KeptCurves, kPageCount> kept_;  // by pageIndex
  bool everKept_ = false;
};

// The page to which the impurity page's run carries its Fermi level: the
// electron page for an n-type crystal (n ≥ p) or one without net doping
// (N_D = N_A, none included), else the hole page.
const ConcentrationPage& carryOverPage(const DopingRunRecord& run);

// A handler of the simulation, run for one event of one control.
using SimulationHandler = void (Simulation::*)();

}  // namespace carrierstats
