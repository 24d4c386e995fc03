#include "page_under_test.h"
#include "session_fixture.h"

namespace carrierstats {
namespace {

using Series = std::vector<ChartPoint>;

class CloseUpToggle : public SessionTest {
 protected:
  std::vector<Series> Chart(ChartId chart) const {
    std::vector<Series> series;
    for (int i = 0; i < 4; ++i) series.push_back(Points(chart, i));
    return series;
  }
};

TEST_F(CloseUpToggle, ElectronCloseUpKeepsTheConductionBandAndTwoPressesRestoreTheRun) {
  RunElectrons();
  const auto whole = Chart(ChartId::ChartElectronConcentrationDistributionECD);
  ToggleElectrons();
  EXPECT_EQ(State().WholeViewECD, 0);
  EXPECT_EQ(Text("ButtonShowElectronConcentrationInEC"), "全体の電子密度分布を示す");
  EXPECT_EQ(Text("LabelShowElectronConcentrationInEC"), "伝導帯中の電子密度分布(拡大図)");
  const auto closeUp = Chart(ChartId::ChartElectronConcentrationDistributionECD);
  EXPECT_EQ(closeUp, (std::vector<Series>{{}, whole[1], {}, whole[3]}));
  ToggleElectrons();
  EXPECT_EQ(State().WholeViewECD, 1);
  EXPECT_EQ(Text("ButtonShowElectronConcentrationInEC"), "伝導帯中の電子密度分布を示す");
  EXPECT_EQ(Text("LabelShowElectronConcentrationInEC"), "全体の電子密度分布");
  EXPECT_EQ(Chart(ChartId::ChartElectronConcentrationDistributionECD), whole);
}

TEST_F(CloseUpToggle, HoleCloseUpKeepsTheValenceBand) {
  RunHoles();
  const auto whole = Chart(ChartId::ChartHoleConcentrationDistributionHCD);
  const auto densityOfStates = SeriesSizes(ChartId::ChartDensityOfStatesHCD);
  ToggleHoles();
  EXPECT_EQ(Text("ButtonShowHoleConcentrationInEV"), "全体の正孔密度分布を示す");
  EXPECT_EQ(Text("LabelShowHoleConcentrationInEV"), "価電子帯中の正孔密度分布(拡大図)");
  EXPECT_EQ(Chart(ChartId::ChartHoleConcentrationDistributionHCD), (std::vector<Series>{whole[0], {}, {}, whole[3]}));
  EXPECT_EQ(SeriesSizes(ChartId::ChartDensityOfStatesHCD), densityOfStates);  // only its own chart changes
  ToggleHoles();
  EXPECT_EQ(Chart(ChartId::ChartHoleConcentrationDistributionHCD), whole);
}

TEST_F(CloseUpToggle, ARunInTheCloseUpReturnsToTheWholeView) {
  RunElectrons();
  ToggleElectrons();
  RunElectrons();
  EXPECT_EQ(State().WholeViewECD, 1);
  EXPECT_EQ(Text("LabelShowElectronConcentrationInEC"), "全体の電子密度分布");
  EXPECT_EQ(SeriesSizes(ChartId::ChartElectronConcentrationDistributionECD), (std::vector<size_t>{401, 4, 2, 774}));
}

// A toggle re-plots its own page's last completed run, whatever ran since.
struct Interference {
  const char* what;
  void (*act)(CloseUpToggle&, const PageUnderTest& own, const PageUnderTest& other);
};

inline std::ostream& operator<<(std::ostream& out, const Interference& interference) {
  return out << interference.what;
}

class ToggleAfterOtherRuns : public CloseUpToggle, public ::testing::WithParamInterface<std::tuple<PageUnderTest, Interference>> {
};

TEST_P(ToggleAfterOtherRuns, PlotsTheOwnPagesRun) {
  const auto& [page, interference] = GetParam();
  Press(page.runButton);
  const auto whole = Chart(page.concentrationChart);
  Press(page.toggleButton);
  const auto closeUp = Chart(page.concentrationChart);
  Press(page.toggleButton);

  interference.act(*this, page, page.name == std::string("electron") ? kHolePage : kElectronPage);
  TakeErrors();
  Press(page.toggleButton);
  EXPECT_TRUE(TakeErrors().empty()) << interference.what;
  EXPECT_EQ(Chart(page.concentrationChart), closeUp) << interference.what;
  Press(page.toggleButton);
  EXPECT_TRUE(TakeErrors().empty()) << interference.what;
  EXPECT_EQ(Chart(page.concentrationChart), whole) << interference.what;
}

INSTANTIATE_TEST_SUITE_P(
    Twins, ToggleAfterOtherRuns,
    ::testing::Combine(
        ::testing::Values(kElectronPage, kHolePage),
        ::testing::Values(
            Interference{"a Fermi–Dirac run shortens the energy grid",
                         [](CloseUpToggle& t, const PageUnderTest&, const PageUnderTest&) {
                           t.Press("ButtonFermiDiracDistributionSimulation");
                         }},
            Interference{"the other page ran with another material and Fermi level",
                         [](CloseUpToggle& t, const PageUnderTest&, const PageUnderTest& other) {
                           t.Type("ComboBoxName", "GaAs");
                           t.Type("EditAbsoluteTemperature", "500");
                           t.Type(other.fermiLevelEdit, "1");
                           t.Press(other.runButton);
                         }},
            Interference{"the page's own next run failed on its temperature",
                         [](CloseUpToggle& t, const PageUnderTest& own, const PageUnderTest&) {
                           t.Type("EditAbsoluteTemperature", "warm");
                           t.Press(own.runButton);
                         }},
            Interference{"the page's own next run failed on its Fermi level",
                         [](CloseUpToggle& t, const PageUnderTest& own, const PageUnderTest&) {
                           t.Type("EditAbsoluteTemperature", "20");
                           t.Type(own.fermiLevelEdit, "high");
                           t.Press(own.runButton);
                         }})));

TEST_F(CloseUpToggle, BeforeAnyCompletedRunATogglePlotsNothing) {
  Type("EditAbsoluteTemperature", "?");
  RunElectrons();  // enables the toggle, then fails
  ASSERT_EQ(TakeErrors().size(), 1u);
  ToggleElectrons();
  EXPECT_TRUE(TakeErrors().empty());
  EXPECT_EQ(State().WholeViewECD, 0);
  EXPECT_EQ(Text("LabelShowElectronConcentrationInEC"), "伝導帯中の電子密度分布(拡大図)");
  EXPECT_EQ(SeriesSizes(ChartId::ChartElectronConcentrationDistributionECD), (std::vector<size_t>{0, 0, 0, 0}));
  ToggleElectrons();
  EXPECT_EQ(SeriesSizes(ChartId::ChartElectronConcentrationDistributionECD), (std::vector<size_t>{0, 0, 0, 0}));
}

TEST_F(CloseUpToggle, TogglesNeverChangeTheStoredSamples) {
  RunHoles();
  const SimulationState& s = State();
  const double peakValue = s.HoleConcentrationDistribution[s.PeakIndexHCD];
  for (int press = 0; press < 5; ++press) ToggleHoles();
  EXPECT_EQ(s.PeakIndexHCD, 397);
  EXPECT_EQ(s.HoleConcentrationDistribution[397], peakValue);
  EXPECT_EQ(s.WholeViewHCD, 0);  // an odd number of presses
}

}  // namespace
}  // namespace carrierstats
