#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "chart_layout.h"
#include "replay_actions.h"
#include "replay_session.h"

namespace carrierstats {

// Follows a session action by action and names the first broken rule among
// those that hold whatever the user typed and pressed: array lengths, index
// ranges, clamped values, finite numbers, sorted series, the error box
// exactly when a text cannot be read, and a failed run that leaves what a
// failed run leaves.
class StateInvariants {
 public:
  // Runs one action on the session; returns what broke, or nothing.
  std::optional<std::string> apply(ReplaySession& session, const ReplayAction& action);

 private:
  struct Before {
    std::array<std::uint64_t, kChartCount> chartRevisions;
    double absoluteTemperature, temperature, fermiLevel;
    std::string temperatureText;
    size_t errorCount;
  };
  std::optional<std::string> checkClickOutcome(ReplaySession& session, const ReplayAction& action,
                                               const Before& before);
  std::optional<std::string> checkState(const ReplaySession& session) const;

  std::optional<double> bandGapOfFermiLevel_;  // eV, of the run that last set the Fermi level
  std::array<bool, 2> pageHasRun_{};           // by the index in kTwinPages: a run has enabled its toggle
};

// What makes a dump other than exactly one JSON value in valid UTF-8, as
// nlohmann's strict reader finds it, or nothing. Numbers in a dump are checked
// finite after every action; its strings (every error text since the start,
// the last text of each control) are checked once, at the end of a session,
// since a full dump costs more than the action itself.
std::optional<std::string> dumpProblem(const std::string& dump);

}  // namespace carrierstats
