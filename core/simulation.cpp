#include "simulation.h"

#include "real_text.h"
#include "semiconductor_table.h"

namespace carrierstats {

namespace {

std::array<ChartModel, ChartCount> MakeCharts() {
  auto seriesCount = [](ChartId chart) { return static_cast<int>(LayoutOf(chart).series.size()); };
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

std::span<const ButtonBinding> SimulationButtonBindings() { return kButtonBindings; }

Simulation::Simulation(ControlPanel& controls) : controls_(controls), charts_(MakeCharts()) {
  InitializeSimulationState();
}

void Simulation::InitializeSimulationState() {
  state_.ElementaryCharge = 1.602e-19;
  state_.BoltzmannConstant = 1.381e-23;
  state_.PlanckConstant = 6.626e-34;
  state_.ElectronMass = 9.109e-31;
  state_.Pi = 3.14159;

  const Semiconductor& silicon = *FindSemiconductor("Si");
  controls_.SetText("ComboBoxName", std::string(silicon.name));
  controls_.SetText("LabelSemiconductorECD", std::string(silicon.name));
  controls_.SetText("LabelSemiconductorHCD", std::string(silicon.name));
  LoadMaterial(silicon);

  state_.CelsiusZero = 273.15;
  state_.AbsoluteTemperature = 300;
  state_.Temperature = static_cast<double>(static_cast<ExtendedReal>(state_.AbsoluteTemperature) - state_.CelsiusZero);
  const std::string absoluteTemperature = DefaultDecimalText(state_.AbsoluteTemperature);
  const std::string temperature = DefaultDecimalText(state_.Temperature);
  controls_.SetText("EditAbsoluteTemperature", absoluteTemperature);
  controls_.SetText("LabelAbsoluteTemperatureFD", absoluteTemperature);
  controls_.SetText("LabelTemperatureFD", temperature);
  controls_.SetText("LabelAbsoluteTemperatureECD", absoluteTemperature);
  controls_.SetText("LabelTemperatureECD", temperature);
  controls_.SetText("LabelAbsoluteTemperatureHCD", absoluteTemperature);
  controls_.SetText("LabelTemperatureHCD", temperature);

  state_.FermiLevel = 0.5;
  const std::string fermiLevel = DefaultDecimalText(state_.FermiLevel);
  controls_.SetText("EditFermiLevelECD", fermiLevel);
  controls_.SetText("LabelFermiLevelECD", fermiLevel);
  controls_.SetText("EditFermiLevelHCD", fermiLevel);
  controls_.SetText("LabelFermiLevelHCD", fermiLevel);

  state_.WholeViewECD = 1;
  state_.WholeViewHCD = 1;
  controls_.SetEnabled("ButtonShowElectronConcentrationInEC", false);
  controls_.SetEnabled("ButtonShowHoleConcentrationInEV", false);
}

void Simulation::ComboBoxNameChange() {
  const Semiconductor* row = FindSemiconductor(controls_.Text("ComboBoxName"));
  if (row != nullptr) LoadMaterial(*row);
}

void Simulation::LoadMaterial(const Semiconductor& row) {
  // The mass ratios multiply m0 in extended precision; only the product is stored.
  state_.ElectronEffectiveMass = static_cast<double>(static_cast<ExtendedReal>(row.electronMassRatio) * state_.ElectronMass);
  state_.HoleEffectiveMass = static_cast<double>(static_cast<ExtendedReal>(row.holeMassRatio) * state_.ElectronMass);
  state_.BandGapAtZero = row.bandGapAtZero;
  state_.VarshniAlpha = row.varshniAlpha;
  state_.VarshniBeta = row.varshniBeta;
  materialName_ = row.name;
}

void Simulation::ReadTemperature(double lowestTemperature, std::string_view absoluteTemperatureLabel,
                                 std::string_view temperatureLabel) {
  double& temperature = state_.AbsoluteTemperature;
  temperature = StoreAsDouble(ParseReal(controls_.Text("EditAbsoluteTemperature")));
  if (!(temperature >= lowestTemperature)) temperature = lowestTemperature;
  if (temperature > 1000.0) temperature = 1000.0;
  const std::string absoluteText = DefaultDecimalText(temperature);
  controls_.SetText("EditAbsoluteTemperature", absoluteText);
  state_.Temperature = static_cast<double>(static_cast<ExtendedReal>(temperature) - state_.CelsiusZero);
  controls_.SetText(absoluteTemperatureLabel, absoluteText);
  controls_.SetText(temperatureLabel, DefaultDecimalText(state_.Temperature));
}

}  // namespace carrierstats
