#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay_session.h"

namespace carrierstats {

inline void PrintTo(const ChartPoint& point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

// A window-less session after start-up, with short names for the actions the
// tests repeat.
class SessionTest : public ::testing::Test {
 public:
  void Type(std::string_view control, const std::string& text) { ASSERT_TRUE(session.TypeText(control, text)); }
  void Press(std::string_view button) { ASSERT_TRUE(session.Click(button)); }
  void RunFermiDirac() { Press("ButtonFermiDiracDistributionSimulation"); }
  void RunElectrons() { Press("ButtonElectronConcentrationDistributionSimulation"); }
  void RunHoles() { Press("ButtonHoleConcentrationDistributionSimulation"); }
  void ToggleElectrons() { Press("ButtonShowElectronConcentrationInEC"); }
  void ToggleHoles() { Press("ButtonShowHoleConcentrationInEV"); }

  const SimulationState& State() const { return session.Model().State(); }
  std::string Text(std::string_view control) const { return session.Controls().Text(control); }
  const std::vector<ChartPoint>& Points(ChartId chart, int series) const {
    return session.Model().Chart(chart).Series(series).Points();
  }
  std::vector<size_t> SeriesSizes(ChartId chart) const {
    std::vector<size_t> sizes;
    const ChartModel& model = session.Model().Chart(chart);
    for (int series = 0; series < model.SeriesCount(); ++series) sizes.push_back(model.Series(series).Points().size());
    return sizes;
  }
  std::vector<std::string> TakeErrors() {
    std::vector<std::string> errors = session.Errors();
    session.ClearErrors();
    return errors;
  }

  ReplaySession session;
};

}  // namespace carrierstats
