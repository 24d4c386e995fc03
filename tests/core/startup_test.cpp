#include <cmath>

#include "session_fixture.h"
#include "window_layout.h"

namespace carrierstats {
namespace {

using StartupTest = SessionTest;

TEST_F(StartupTest, StateIsSiliconAt300KelvinWithFermiLevelHalfAnElectronVolt) {
  const SimulationState& s = state();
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
  EXPECT_EQ(s.Energy.length(), 0);
  EXPECT_EQ(s.FermiDiracDistributionFunction.length(), 0);
  EXPECT_EQ(s.DensityOfStates.length(), 0);
  EXPECT_EQ(s.ElectronConcentrationDistribution.length(), 0);
  EXPECT_EQ(s.HoleConcentrationDistribution.length(), 0);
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
  for (const auto& [control, shown] : texts) EXPECT_EQ(text(control), shown) << control;
  EXPECT_FALSE(session.controls().isEnabled("ButtonShowElectronConcentrationInEC"));
  EXPECT_FALSE(session.controls().isEnabled("ButtonShowHoleConcentrationInEV"));
  EXPECT_TRUE(session.controls().isEnabled("ButtonElectronConcentrationDistributionSimulation"));
}

TEST_F(StartupTest, DisabledTogglesIgnoreClicks) {
  toggleElectrons();
  toggleHoles();
  EXPECT_EQ(state().WholeViewECD, 1);
  EXPECT_EQ(state().WholeViewHCD, 1);
  EXPECT_EQ(text("LabelShowElectronConcentrationInEC"), "全体の電子密度分布");
}

TEST(WindowLayout, EveryControlTheHandlersTouchExistsAndParentsComeFirst) {
  for (const char* name : {"ComboBoxName", "EditAbsoluteTemperature", "EditFermiLevelECD", "EditFermiLevelHCD",
                           "LabelShowElectronConcentrationInEC", "LabelShowHoleConcentrationInEV", "Button1"})
    EXPECT_NE(findControlLayout(name), nullptr) << name;
  for (size_t i = 0; i < mainWindowControls().size(); ++i) {
    const ControlLayout& control = mainWindowControls()[i];
    if (control.parent.empty()) continue;
    const ControlLayout* parent = findControlLayout(control.parent);
    ASSERT_NE(parent, nullptr) << control.name;
    EXPECT_LT(parent - mainWindowControls().data(), static_cast<std::ptrdiff_t>(i)) << control.name;
  }
}

}  // namespace
}  // namespace carrierstats
