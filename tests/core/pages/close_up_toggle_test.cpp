#include "control_names.h"
#include "session_fixture.h"
#include "twin_pages.h"

namespace carrierstats {
namespace {

using Series = std::vector<ChartPoint>;

class CloseUpToggle : public SessionTest {
 protected:
  std::vector<Series> chart(ChartId chart) const {
    std::vector<Series> series;
    for (int i = 0; i < 4; ++i) series.push_back(points(chart, i));
    return series;
  }
};

TEST_F(CloseUpToggle, ElectronCloseUpKeepsTheConductionBandAndTwoPressesRestoreTheRun) {
  runElectrons();
  const auto whole = chart(ChartId::ChartElectronConcentrationDistributionElectronPage);
  toggleElectrons();
  EXPECT_EQ(state().WholeViewECD, 0);
  EXPECT_EQ(text(kButtonShowElectronConcentrationInEC), "全体の電子密度分布を示す");
  EXPECT_EQ(text(kLabelShowElectronConcentrationInEC), "伝導帯中の電子密度分布(拡大図)");
  const auto closeUp = chart(ChartId::ChartElectronConcentrationDistributionElectronPage);
  EXPECT_EQ(closeUp, (std::vector<Series>{{}, whole[1], {}, whole[3]}));
  toggleElectrons();
  EXPECT_EQ(state().WholeViewECD, 1);
  EXPECT_EQ(text(kButtonShowElectronConcentrationInEC), "伝導帯中の電子密度分布を示す");
  EXPECT_EQ(text(kLabelShowElectronConcentrationInEC), "全体の電子密度分布");
  EXPECT_EQ(chart(ChartId::ChartElectronConcentrationDistributionElectronPage), whole);
}

TEST_F(CloseUpToggle, HoleCloseUpKeepsTheValenceBand) {
  runHoles();
  const auto whole = chart(ChartId::ChartHoleConcentrationDistributionHolePage);
  const auto densityOfStates = seriesSizes(ChartId::ChartDensityOfStatesHolePage);
  toggleHoles();
  EXPECT_EQ(text(kButtonShowHoleConcentrationInEV), "全体の正孔密度分布を示す");
  EXPECT_EQ(text(kLabelShowHoleConcentrationInEV), "価電子帯中の正孔密度分布(拡大図)");
  EXPECT_EQ(chart(ChartId::ChartHoleConcentrationDistributionHolePage),
            (std::vector<Series>{whole[0], {}, {}, whole[3]}));
  EXPECT_EQ(seriesSizes(ChartId::ChartDensityOfStatesHolePage), densityOfStates);  // only its own chart changes
  toggleHoles();
  EXPECT_EQ(chart(ChartId::ChartHoleConcentrationDistributionHolePage), whole);
}

TEST_F(CloseUpToggle, ARunInTheCloseUpReturnsToTheWholeView) {
  runElectrons();
  toggleElectrons();
  runElectrons();
  EXPECT_EQ(state().WholeViewECD, 1);
  EXPECT_EQ(text(kLabelShowElectronConcentrationInEC), "全体の電子密度分布");
  EXPECT_EQ(seriesSizes(ChartId::ChartElectronConcentrationDistributionElectronPage),
            (std::vector<size_t>{401, 4, 2, 774}));
}

// A toggle re-plots its own page's last completed run, whatever ran since.
struct Interference {
  const char* what;
  void (*act)(CloseUpToggle&, const TwinPage& own, const TwinPage& other);
};

inline std::ostream& operator<<(std::ostream& out, const Interference& interference) {
  return out << interference.what;
}

class ToggleAfterOtherRuns : public CloseUpToggle,
                             public ::testing::WithParamInterface<std::tuple<TwinPage, Interference>> {};

TEST_P(ToggleAfterOtherRuns, PlotsTheOwnPagesRun) {
  const auto& [page, interference] = GetParam();
  press(page.runButton);
  const auto whole = chart(page.concentrationChart);
  press(page.toggleButton);
  const auto closeUp = chart(page.concentrationChart);
  press(page.toggleButton);

  interference.act(*this, page, page.name == std::string("electron") ? kHolePage : kElectronPage);
  takeErrors();
  press(page.toggleButton);
  EXPECT_TRUE(takeErrors().empty()) << interference.what;
  EXPECT_EQ(chart(page.concentrationChart), closeUp) << interference.what;
  press(page.toggleButton);
  EXPECT_TRUE(takeErrors().empty()) << interference.what;
  EXPECT_EQ(chart(page.concentrationChart), whole) << interference.what;
}

INSTANTIATE_TEST_SUITE_P(
    Twins, ToggleAfterOtherRuns,
    ::testing::Combine(::testing::Values(kElectronPage, kHolePage),
                       ::testing::Values(Interference{"a Fermi–Dirac run shortens the energy grid",
                                                      [](CloseUpToggle& t, const TwinPage&, const TwinPage&) {
                                                        t.press(kButtonFermiDiracDistributionSimulation);
                                                      }},
                                         Interference{"the other page ran with another material and Fermi level",
                                                      [](CloseUpToggle& t, const TwinPage&, const TwinPage& other) {
                                                        t.type(kComboBoxName, "GaAs");
                                                        t.type(kEditAbsoluteTemperature, "500");
                                                        t.type(other.fermiLevelEdit, "1");
                                                        t.press(other.runButton);
                                                      }},
                                         Interference{"the page's own next run failed on its temperature",
                                                      [](CloseUpToggle& t, const TwinPage& own, const TwinPage&) {
                                                        t.type(kEditAbsoluteTemperature, "warm");
                                                        t.press(own.runButton);
                                                      }},
                                         Interference{"the page's own next run failed on its Fermi level",
                                                      [](CloseUpToggle& t, const TwinPage& own, const TwinPage&) {
                                                        t.type(kEditAbsoluteTemperature, "20");
                                                        t.type(own.fermiLevelEdit, "high");
                                                        t.press(own.runButton);
                                                      }})));

TEST_F(CloseUpToggle, BeforeAnyCompletedRunATogglePlotsNothing) {
  type(kEditAbsoluteTemperature, "?");
  runElectrons();  // enables the toggle, then fails
  ASSERT_EQ(takeErrors().size(), 1u);
  toggleElectrons();
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(state().WholeViewECD, 0);
  EXPECT_EQ(text(kLabelShowElectronConcentrationInEC), "伝導帯中の電子密度分布(拡大図)");
  EXPECT_EQ(seriesSizes(ChartId::ChartElectronConcentrationDistributionElectronPage),
            (std::vector<size_t>{0, 0, 0, 0}));
  toggleElectrons();
  EXPECT_EQ(seriesSizes(ChartId::ChartElectronConcentrationDistributionElectronPage),
            (std::vector<size_t>{0, 0, 0, 0}));
}

TEST_F(CloseUpToggle, TogglesNeverChangeTheStoredSamples) {
  runHoles();
  const SimulationState& s = state();
  const double peakValue = s.HoleConcentrationDistribution[s.PeakIndexHCD];
  for (int press = 0; press < 5; ++press) toggleHoles();
  EXPECT_EQ(s.PeakIndexHCD, 397);
  EXPECT_EQ(s.HoleConcentrationDistribution[397], peakValue);
  EXPECT_EQ(s.WholeViewHCD, 0);  // an odd number of presses
}

}  // namespace
}  // namespace carrierstats
