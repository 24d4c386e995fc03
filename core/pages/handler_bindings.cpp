#include "handler_bindings.h"

#include <array>

#include "control_names.h"

namespace carrierstats {

namespace {

constexpr auto kButtonClicks = std::to_array<HandlerBinding>({
    {kButtonFermiDiracDistributionSimulation, &Simulation::ButtonFermiDiracDistributionSimulationClick},
    {kButtonCopyPageSimulation, &Simulation::ButtonFermiDiracDistributionSimulationClick},
    {kButtonElectronConcentrationDistributionSimulation,
     &Simulation::ButtonElectronConcentrationDistributionSimulationClick},
    {kButtonHoleConcentrationDistributionSimulation, &Simulation::ButtonHoleConcentrationDistributionSimulationClick},
    {kButtonShowElectronConcentrationInEC, &Simulation::ButtonShowElectronConcentrationInECClick},
    {kButtonShowHoleConcentrationInEV, &Simulation::ButtonShowHoleConcentrationInEVClick},
    {kButtonDopingSimulation, &Simulation::ButtonDopingSimulationClick},
    {kButtonShowDistributionAtFermiLevel, &Simulation::ButtonShowDistributionAtFermiLevelClick},
    {kCheckBoxIonizationLowering, &Simulation::CheckBoxIonizationLoweringClick},
    {kButtonDopingSeries, &Simulation::ButtonDopingSeriesClick},
});

constexpr auto kTextChanges = std::to_array<HandlerBinding>({
    {kComboBoxName, &Simulation::ComboBoxNameChange},
});

}  // namespace

std::span<const HandlerBinding> buttonClickBindings() { return kButtonClicks; }

std::span<const HandlerBinding> textChangeBindings() { return kTextChanges; }

const HandlerBinding* findBinding(std::span<const HandlerBinding> bindings, std::string_view control) {
  for (const HandlerBinding& binding : bindings)
    if (binding.control == control) return &binding;
  return nullptr;
}

}  // namespace carrierstats
