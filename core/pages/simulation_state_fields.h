#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "simulation_state.h"

namespace carrierstats {

// The scalar fields of the simulation state by name, in declaration order
// within each table: view flags, grid indices, reals. The replay dump and the
// checks that treat every field alike read them from here.
inline constexpr auto kRealFields = std::to_array<std::pair<std::string_view, double SimulationState::*>>({
    {"BoltzmannConstant", &SimulationState::BoltzmannConstant},
    {"ElementaryCharge", &SimulationState::ElementaryCharge},
    {"PlanckConstant", &SimulationState::PlanckConstant},
    {"Pi", &SimulationState::Pi},
    {"ElectronMass", &SimulationState::ElectronMass},
    {"ElectronEffectiveMass", &SimulationState::ElectronEffectiveMass},
    {"HoleEffectiveMass", &SimulationState::HoleEffectiveMass},
    {"BandGap", &SimulationState::BandGap},
    {"BandGapAtZero", &SimulationState::BandGapAtZero},
    {"VarshniAlpha", &SimulationState::VarshniAlpha},
    {"VarshniBeta", &SimulationState::VarshniBeta},
    {"AbsoluteTemperature", &SimulationState::AbsoluteTemperature},
    {"Temperature", &SimulationState::Temperature},
    {"CelsiusZero", &SimulationState::CelsiusZero},
    {"FermiLevel", &SimulationState::FermiLevel},
});

inline constexpr auto kIndexFields = std::to_array<std::pair<std::string_view, int SimulationState::*>>({
    {"ValenceEdgeIndexECD", &SimulationState::ValenceEdgeIndexECD},
    {"GapEdgeIndexHCD", &SimulationState::GapEdgeIndexHCD},
    {"ValenceEdgeIndexHCD", &SimulationState::ValenceEdgeIndexHCD},
    {"GapEdgeIndexECD", &SimulationState::GapEdgeIndexECD},
    {"PeakIndexECD", &SimulationState::PeakIndexECD},
    {"PeakIndexHCD", &SimulationState::PeakIndexHCD},
});

inline constexpr auto kViewFlagFields = std::to_array<std::pair<std::string_view, int SimulationState::*>>({
    {"WholeViewECD", &SimulationState::WholeViewECD},
    {"WholeViewHCD", &SimulationState::WholeViewHCD},
});

}  // namespace carrierstats
