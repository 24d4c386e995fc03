#include <cmath>

#include "control_names.h"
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
  for (int index : {s.ValenceEdgeIndexECD, s.GapEdgeIndexECD, s.PeakIndexECD, s.ValenceEdgeIndexHCD, s.GapEdgeIndexHCD,
                    s.PeakIndexHCD})
    EXPECT_EQ(index, 0);
  EXPECT_EQ(s.Energy.length(), 0);
  EXPECT_EQ(s.FermiDiracDistributionFunction.length(), 0);
  EXPECT_EQ(s.DensityOfStates.length(), 0);
  EXPECT_EQ(s.ElectronConcentrationDistribution.length(), 0);
  EXPECT_EQ(s.HoleConcentrationDistribution.length(), 0);
}

TEST_F(StartupTest, ControlsShowTheStartupValuesAndBothTogglesAreDisabled) {
  const std::pair<std::string_view, std::string_view> texts[] = {
      {kComboBoxName, "Si"},
      {kLabelSemiconductorElectronPage, "Si"},
      {kLabelSemiconductorHolePage, "Si"},
      {kEditAbsoluteTemperature, "300"},
      {kLabelAbsoluteTemperatureFermiDiracPage, "300"},
      {kLabelTemperatureFermiDiracPage, "26.85"},
      {kLabelAbsoluteTemperatureElectronPage, "300"},
      {kLabelTemperatureElectronPage, "26.85"},
      {kLabelAbsoluteTemperatureHolePage, "300"},
      {kLabelTemperatureHolePage, "26.85"},
      {kEditFermiLevelElectronPage, "0.5"},
      {kLabelFermiLevelElectronPage, "0.5"},
      {kEditFermiLevelHolePage, "0.5"},
      {kLabelFermiLevelHolePage, "0.5"},
      // Never written: they keep their design-time texts.
      {kLabelTemperatureCopyPage, kLabelTemperatureFermiDiracPage},
      {kLabelAbsoluteTemperatureCopyPage, kLabelAbsoluteTemperatureFermiDiracPage},
      {kButtonShowElectronConcentrationInEC, "伝導帯中の電子密度分布を示す"},
      {kLabelShowHoleConcentrationInEV, "全体の正孔密度分布"}};
  for (const auto& [control, shown] : texts) EXPECT_EQ(text(control), shown) << control;
  EXPECT_FALSE(session.controls().isEnabled(kButtonShowElectronConcentrationInEC));
  EXPECT_FALSE(session.controls().isEnabled(kButtonShowHoleConcentrationInEV));
  EXPECT_TRUE(session.controls().isEnabled(kButtonElectronConcentrationDistributionSimulation));
}

TEST_F(StartupTest, DisabledTogglesIgnoreClicks) {
  toggleElectrons();
  toggleHoles();
  EXPECT_EQ(state().WholeViewECD, 1);
  EXPECT_EQ(state().WholeViewHCD, 1);
  EXPECT_EQ(text(kLabelShowElectronConcentrationInEC), "全体の電子密度分布");
}

TEST(WindowLayout, EveryControlTheHandlersTouchExistsAndParentsComeFirst) {
  for (std::string_view name :
       {kComboBoxName, kEditAbsoluteTemperature, kEditFermiLevelElectronPage, kEditFermiLevelHolePage,
        kLabelShowElectronConcentrationInEC, kLabelShowHoleConcentrationInEV, kButtonCopyPageSimulation})
    EXPECT_NE(findControlLayout(name), nullptr) << name;
  for (size_t i = 0; i < mainWindowControls().size(); ++i) {
    const ControlLayout& control = mainWindowControls()[i];
    if (control.parent.empty()) continue;
    const ControlLayout* parent = findControlLayout(control.parent);
    ASSERT_NE(parent, nullptr) << control.name;
    EXPECT_LT(parent - mainWindowControls().data(), static_cast<std::ptrdiff_t>(i)) << control.name;
  }
}

// The window builds a page's controls with the page; a control inside the
// hole page's nested page control belongs to the hole page.
TEST(WindowLayout, EachControlBelongsToThePageThatHoldsIt) {
  struct Case {
    std::string_view control, page;
  };
  for (const Case& held : {Case{kEditFermiLevelElectronPage, kTabSheetElectronConcentrationDistribution},
                           Case{kEditFermiLevelHolePage, kTabSheetHoleConcentration},
                           Case{kButtonCopyPageSimulation, kTabSheetHoleConcentration},
                           Case{kHolePageControl, kTabSheetHoleConcentration}, Case{kTabSheetDoping, kTabSheetDoping},
                           Case{kComboBoxName, ""}, Case{kMainPageControl, ""}, Case{"NoSuchControl", ""}})
    EXPECT_EQ(pageHolding(held.control), held.page) << held.control;
}

}  // namespace
}  // namespace carrierstats
