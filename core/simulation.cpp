#include "simulation.h"

#include "real_text.h"
#include "semiconductor_table.h"

namespace carrierstats {

namespace {

std::array<ChartModel, kChartCount> makeCharts() {
  auto seriesCount = [](ChartId chart) { return static_cast<int>(layoutOf(chart).series.size()); };
  return {ChartModel(seriesCount(ChartId::ChartFD)),
          ChartModel(seriesCount(ChartId::Chart1)),
          ChartModel(seriesCount(ChartId::ChartDensityOfStatesECD)),
          ChartModel(seriesCount(ChartId::ChartFermiDiracDistributionFunctionECD)),
          ChartModel(seriesCount(ChartId::ChartElectronConcentrationDistributionECD)),
          ChartModel(seriesCount(ChartId::ChartDensityOfStatesHCD)),
          ChartModel(seriesCount(ChartId::ChartFermiDiracDistributionFunctionHCD)),
          ChartModel(seriesCount(ChartId::ChartHoleConcentrationDistributionHCD))};
}

constexpr auto kButtonBindings = std::to_array<ButtonBinding>({
    {"ButtonFermiDiracDistributionSimulation", &Simulation::ButtonFermiDiracDistributionSimulationClick},
    {"Button1", &Simulation::ButtonFermiDiracDistributionSimulationClick},
    {"ButtonElectronConcentrationDistributionSimulation",
     &Simulation::ButtonElectronConcentrationDistributionSimulationClick},
    {"ButtonHoleConcentrationDistributionSimulation", &Simulation::ButtonHoleConcentrationDistributionSimulationClick},
    {"ButtonShowElectronConcentrationInEC", &Simulation::ButtonShowElectronConcentrationInECClick},
    {"ButtonShowHoleConcentrationInEV", &Simulation::ButtonShowHoleConcentrationInEVClick},
});

}  // namespace

std::span<const ButtonBinding> simulationButtonBindings() { return kButtonBindings; }

Simulation::Simulation(ControlPanel& controls) : controls_(controls), charts_(makeCharts()) {
  initializeSimulationState();
}

void Simulation::initializeSimulationState() {
  state_.ElementaryCharge = 1.602e-19;
  state_.BoltzmannConstant = 1.381e-23;
  state_.PlanckConstant = 6.626e-34;
  state_.ElectronMass = 9.109e-31;
  state_.Pi = 3.14159;

  const Semiconductor& silicon = *findSemiconductor("Si");
  controls_.setText("ComboBoxName", std::string(silicon.name));
  controls_.setText("LabelSemiconductorECD", std::string(silicon.name));
  controls_.setText("LabelSemiconductorHCD", std::string(silicon.name));
  loadMaterial(silicon);

  state_.CelsiusZero = 273.15;
  state_.AbsoluteTemperature = 300;
  state_.Temperature = static_cast<double>(static_cast<ExtendedReal>(state_.AbsoluteTemperature) - state_.CelsiusZero);
  const std::string absoluteTemperature = defaultDecimalText(state_.AbsoluteTemperature);
  const std::string temperature = defaultDecimalText(state_.Temperature);
  controls_.setText("EditAbsoluteTemperature", absoluteTemperature);
  controls_.setText("LabelAbsoluteTemperatureFD", absoluteTemperature);
  controls_.setText("LabelTemperatureFD", temperature);
  controls_.setText("LabelAbsoluteTemperatureECD", absoluteTemperature);
  controls_.setText("LabelTemperatureECD", temperature);
  controls_.setText("LabelAbsoluteTemperatureHCD", absoluteTemperature);
  controls_.setText("LabelTemperatureHCD", temperature);

  state_.FermiLevel = 0.5;
  const std::string fermiLevel = defaultDecimalText(state_.FermiLevel);
  controls_.setText("EditFermiLevelECD", fermiLevel);
  controls_.setText("LabelFermiLevelECD", fermiLevel);
  controls_.setText("EditFermiLevelHCD", fermiLevel);
  controls_.setText("LabelFermiLevelHCD", fermiLevel);

  state_.WholeViewECD = 1;
  state_.WholeViewHCD = 1;
  controls_.setEnabled("ButtonShowElectronConcentrationInEC", false);
  controls_.setEnabled("ButtonShowHoleConcentrationInEV", false);
}

void Simulation::ComboBoxNameChange() {
  const Semiconductor* row = findSemiconductor(controls_.text("ComboBoxName"));
  if (row != nullptr) loadMaterial(*row);
}

void Simulation::loadMaterial(const Semiconductor& row) {
  // The mass ratios multiply m0 in extended precision; only the product is stored.
  state_.ElectronEffectiveMass = static_cast<double>(static_cast<ExtendedReal>(row.electronMassRatio) * state_.ElectronMass);
  state_.HoleEffectiveMass = static_cast<double>(static_cast<ExtendedReal>(row.holeMassRatio) * state_.ElectronMass);
  state_.BandGapAtZero = row.bandGapAtZero;
  state_.VarshniAlpha = row.varshniAlpha;
  state_.VarshniBeta = row.varshniBeta;
  materialName_ = row.name;
}

void Simulation::readTemperature(double lowestTemperature, std::string_view absoluteTemperatureLabel,
                                 std::string_view temperatureLabel) {
  double& temperature = state_.AbsoluteTemperature;
  temperature = storeAsDouble(parseReal(controls_.text("EditAbsoluteTemperature")));
  if (!(temperature >= lowestTemperature)) temperature = lowestTemperature;
  if (temperature > 1000.0) temperature = 1000.0;
  const std::string absoluteText = defaultDecimalText(temperature);
  controls_.setText("EditAbsoluteTemperature", absoluteText);
  state_.Temperature = static_cast<double>(static_cast<ExtendedReal>(temperature) - state_.CelsiusZero);
  controls_.setText(absoluteTemperatureLabel, absoluteText);
  controls_.setText(temperatureLabel, defaultDecimalText(state_.Temperature));
}

}  // namespace carrierstats
