#include <cmath>

#include "session_fixture.h"
#include "window_layout.h"

namespace carrierstats {
namespace {

using StartupTest = SessionTest;

TEST_F(StartupTest, StateIsSiliconAt300KelvinWithFermiLevelHalfAnElectronVolt) {
  const SimulationState& s = State();
  EXPECT_EQ(s.AbsoluteTemperature, 300);
  EXPECT_EQ(s.Temperature, 26.850000000000023);  // 300 − 273.15 rounded once to double
  EXPECT_EQ(s.FermiLevel, 0.5);
  EXPECT_EQ(s.ElectronEffectiveMass, 3.00597e-31);  // 0.33 × 9.109e-31 kg
  EXPECT_EQ(s.HoleEffectiveMass, 5.00995e-31);      // 0.55 × 9.109e-31 kg
  EXPECT_EQ(s.BandGapAtZero, 1.169);
  EXPECT_EQ(s.BandGap, 0);
  EXPECT_EQ(s.WholeViewECD, 1);
  EXPECT_EQ(s.WholeViewHCD, 1);
  for (int index : {s.ValenceEdgeIndexECD, s.GapEdgeIndexECD, s.PeakIndexECD, s.ValenceEdgeIndexHCD,
                    s.GapEdgeIndexHCD, s.PeakIndexHCD})
    EXPECT_EQ(index, 0);
  EXPECT_EQ(s.Energy.Length(), 0);
  EXPECT_EQ(s.FermiDiracDistributionFunction.Length(), 0);
  EXPECT_EQ(s.DensityOfStates.Length(), 0);
  EXPECT_EQ(s.ElectronConcentrationDistribution.Length(), 0);
  EXPECT_EQ(s.HoleConcentrationDistribution.Length(), 0);
}

TEST_F(StartupTest, ControlsShowTheStartupValuesAndBothTogglesAreDisabled) {
  const std::pair<const char*, const char*> texts[] = {
      {"ComboBoxName", "Si"}, {"LabelSemiconductorECD", "Si"}, {"LabelSemiconductorHCD", "Si"},
      {"EditAbsoluteTemperature", "300"}, {"LabelAbsoluteTemperatureFD", "300"}, {"LabelTemperatureFD", "26.85"},
      {"LabelAbsoluteTemperatureECD", "300"}, {"LabelTemperatureECD", "26.85"},
      {"LabelAbsoluteTemperatureHCD", "300"}, {"LabelTemperatureHCD", "26.85"},
      {"EditFermiLevelECD", "0.5"}, {"LabelFermiLevelECD", "0.5"}, {"EditFermiLevelHCD", "0.5"},
      {"LabelFermiLevelHCD", "0.5"},
      // Never written: they keep their design-time texts.
      {"Label26", "LabelTemperatureFD"}, {"Label31", "LabelAbsoluteTemperatureFD"},
      {"ButtonShowElectronConcentrationInEC", "伝導帯中の電子密度分布を示す"},
      {"LabelShowHoleConcentrationInEV", "全体の正孔密度分布"}};
  for (const auto& [control, text] : texts) EXPECT_EQ(Text(control), text) << control;
  EXPECT_FALSE(session.Controls().IsEnabled("ButtonShowElectronConcentrationInEC"));
  EXPECT_FALSE(session.Controls().IsEnabled("ButtonShowHoleConcentrationInEV"));
  EXPECT_TRUE(session.Controls().IsEnabled("ButtonElectronConcentrationDistributionSimulation"));
}

TEST_F(StartupTest, DisabledTogglesIgnoreClicks) {
  ToggleElectrons();
  ToggleHoles();
  EXPECT_EQ(State().WholeViewECD, 1);
  EXPECT_EQ(State().WholeViewHCD, 1);
  EXPECT_EQ(Text("LabelShowElectronConcentrationInEC"), "全体の電子密度分布");
}

TEST(WindowLayout, EveryControlTheHandlersTouchExistsAndParentsComeFirst) {
  for (const char* name : {"ComboBoxName", "EditAbsoluteTemperature", "EditFermiLevelECD", "EditFermiLevelHCD",
                           "LabelShowElectronConcentrationInEC", "LabelShowHoleConcentrationInEV", "Button1"})
    EXPECT_NE(FindControl(name), nullptr) << name;
  for (size_t i = 0; i < MainWindowControls().size(); ++i) {
    const ControlLayout& control = MainWindowControls()[i];
    if (control.parent.empty()) continue;
    const ControlLayout* parent = FindControl(control.parent);
    ASSERT_NE(parent, nullptr) << control.name;
    EXPECT_LT(parent - MainWindowControls().data(), static_cast<std::ptrdiff_t>(i)) << control.name;
  }
}

}  // namespace
}  // namespace carrierstats
