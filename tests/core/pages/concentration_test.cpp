#include <cmath>

#include "control_names.h"
#include "real_text.h"
#include "session_fixture.h"
#include "twin_pages.h"

namespace carrierstats {
namespace {

using ConcentrationTest = SessionTest;

// What either page's run must do alike.
class BothPages : public SessionTest, public ::testing::WithParamInterface<TwinPage> {
 protected:
  void run() { press(GetParam().runButton); }
};

struct BoundsCase {
  const char* temperature;
  const char* fermiLevel;
  double kelvin;
  double electronVolts;
  const char* celsiusText;
};

std::ostream& operator<<(std::ostream& out, const BoundsCase& c) { return out << "'" << c.temperature << "'"; }

class ConcentrationBounds : public SessionTest,
                            public ::testing::WithParamInterface<std::tuple<TwinPage, BoundsCase>> {};

TEST_P(ConcentrationBounds, TemperatureAndFermiLevelAreBoundedAndWrittenBack) {
  const auto& [page, c] = GetParam();
  type(kEditAbsoluteTemperature, c.temperature);
  type(page.fermiLevelEdit, c.fermiLevel);
  press(page.runButton);
  ASSERT_TRUE(takeErrors().empty());
  EXPECT_EQ(state().AbsoluteTemperature, c.kelvin);
  EXPECT_EQ(state().FermiLevel, c.electronVolts);
  EXPECT_EQ(text(kEditAbsoluteTemperature), defaultDecimalText(c.kelvin));
  EXPECT_EQ(text(page.absoluteTemperatureLabel), defaultDecimalText(c.kelvin));
  EXPECT_EQ(text(page.temperatureLabel), c.celsiusText);
  EXPECT_EQ(text(page.fermiLevelEdit), defaultDecimalText(c.electronVolts));
  EXPECT_EQ(text(page.fermiLevelLabel), defaultDecimalText(c.electronVolts));
}

INSTANTIATE_TEST_SUITE_P(Silicon, ConcentrationBounds,
                         ::testing::Combine(::testing::Values(kElectronPage, kHolePage),
                                            ::testing::Values(BoundsCase{"9.99", "0.5", 10, 0.5,
                                                                         "-263.15"},  // below 10 K
                                                              BoundsCase{"10", "0.5", 10, 0.5, "-263.15"},
                                                              BoundsCase{"1000", "0.5", 1000, 0.5, "726.85"},
                                                              BoundsCase{"1000.5", "0.5", 1000, 0.5, "726.85"},
                                                              BoundsCase{"300", "-0.7", 300, -0.5, "26.85"},
                                                              // Above Eg + 0.5 = 1.6228: down to 1.1 + 0.5.
                                                              BoundsCase{"300", "2", 300, 1.6, "26.85"},
                                                              BoundsCase{"300", "1.62", 300, 1.62, "26.85"})));

TEST_F(ConcentrationTest, FermiLevelBoundIsTheDoubleNearestToTenthsPlusHalf) {
  // GaSb at 300 K: Eg = 0.7197, so m = 7 and the bound is 1.2; in double
  // arithmetic 7 × 0.1 + 0.5 would give 1.2000000000000002.
  type(kComboBoxName, "GaSb");
  type(kEditFermiLevelElectronPage, "5");
  runElectrons();
  EXPECT_EQ(state().FermiLevel, 1.2);
  // InSb at 1000 K has a negative gap: m truncates towards zero, to 0.
  type(kComboBoxName, "InSb");
  type(kEditAbsoluteTemperature, "1000");
  runElectrons();
  EXPECT_EQ(state().FermiLevel, 0.5);
}

TEST_P(BothPages, SiliconAtStartupValues) {
  run();
  const SimulationState& s = state();
  EXPECT_EQ(s.Energy.length(), 1401);
  EXPECT_EQ(s.Energy[0], -2.0);
  EXPECT_EQ(s.Energy[200], -1.0);
  EXPECT_EQ(s.Energy[400], 4.163336342344337e-17);  // 400 × 0.005 − 2 formed in extended precision
  EXPECT_EQ(s.Energy[1400], 5.0);
  const auto& marker = points(GetParam().densityOfStatesChart, 2);
  ASSERT_EQ(marker.size(), 2u);
  EXPECT_EQ(marker[0], (ChartPoint{0, 0.5}));
  EXPECT_NEAR(marker[1].x, 2.78e21, 0.01e21);  // Z at −1 eV in cm⁻³ eV⁻¹
  EXPECT_EQ(marker[1].y, 0.5);
  EXPECT_EQ(points(GetParam().concentrationChart, 2), marker);
  EXPECT_EQ(seriesSizes(GetParam().densityOfStatesChart), (std::vector<size_t>{401, 778, 2}));
  EXPECT_EQ(points(GetParam().distributionChart, 0).size(), 1401u);
  EXPECT_TRUE(session.controls().isEnabled(GetParam().toggleButton));
}

TEST_F(ConcentrationTest, SiliconAt300KelvinIndicesAndSeries) {
  runElectrons();
  runHoles();
  const SimulationState& s = state();
  EXPECT_EQ(s.ValenceEdgeIndexECD, 399);
  EXPECT_EQ(s.GapEdgeIndexECD, 624);
  EXPECT_EQ(s.PeakIndexECD, 627);  // E = 1.135 eV
  EXPECT_EQ(s.ValenceEdgeIndexHCD, 399);
  EXPECT_EQ(s.GapEdgeIndexHCD, 624);
  EXPECT_EQ(s.PeakIndexHCD, 397);  // E = −0.015 eV
  EXPECT_EQ(seriesSizes(ChartId::ChartElectronConcentrationDistributionElectronPage),
            (std::vector<size_t>{401, 4, 2, 774}));
  EXPECT_EQ(seriesSizes(ChartId::ChartHoleConcentrationDistributionHolePage), (std::vector<size_t>{397, 778, 2, 4}));
  // 1 − f is exactly 0 more than about 44 kT below the Fermi level: samples 0 … 270.
  for (int i = 0; i <= 270; ++i) EXPECT_EQ(s.HoleConcentrationDistribution[i], 0.0) << i;
  EXPECT_GT(s.HoleConcentrationDistribution[271], 0.0);
  const auto& holesBelowPeak = points(ChartId::ChartHoleConcentrationDistributionHolePage, 0);
  EXPECT_EQ(holesBelowPeak[270].x, 0.0);
  EXPECT_GT(holesBelowPeak[271].x, 0.0);
}

TEST_F(ConcentrationTest, HoleRunStoresEmptyProbabilityAndSharesTheDensityOfStates) {
  runElectrons();
  std::vector<double> electronDensityOfStates;
  std::vector<long double> occupied;
  for (int i = 0; i < 1401; ++i) {
    electronDensityOfStates.push_back(state().DensityOfStates[i]);
    occupied.push_back(state().FermiDiracDistributionFunction[i]);
  }
  runHoles();
  for (int i = 0; i < 1401; i += 50) {
    EXPECT_EQ(state().DensityOfStates[i], electronDensityOfStates[static_cast<size_t>(i)]);
    EXPECT_EQ(state().FermiDiracDistributionFunction[i], 1 - occupied[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(points(ChartId::ChartDensityOfStatesHolePage, 1), points(ChartId::ChartDensityOfStatesElectronPage, 1));
  // 1 − f rises with E and passes 1/2 at the Fermi level (0.5 eV = sample 500).
  EXPECT_LT(state().FermiDiracDistributionFunction[499], 0.5L);
  EXPECT_GT(state().FermiDiracDistributionFunction[501], 0.5L);
}

TEST_F(ConcentrationTest, SiliconAtTenKelvin) {
  type(kEditAbsoluteTemperature, "10");
  // f at the first conduction sample is about 2.9e-338: below a double, not an extended value.
  runElectrons();
  EXPECT_EQ(state().GapEdgeIndexECD, 633);
  EXPECT_EQ(state().PeakIndexECD, 634);
  EXPECT_GT(state().ElectronConcentrationDistribution[634], 0.0);

  // Every valence 1 − f is exactly 0: no peak, the whole valence range goes from-peak.
  runHoles();
  EXPECT_EQ(state().PeakIndexHCD, 0);
  EXPECT_EQ(seriesSizes(ChartId::ChartHoleConcentrationDistributionHolePage)[0], 0u);
  EXPECT_EQ(seriesSizes(ChartId::ChartHoleConcentrationDistributionHolePage)[3], 401u);

  type(kEditFermiLevelElectronPage, "-0.5");
  runElectrons();  // every conduction n underflows to 0
  EXPECT_EQ(state().PeakIndexECD, state().GapEdgeIndexECD);
  EXPECT_EQ(seriesSizes(ChartId::ChartElectronConcentrationDistributionElectronPage)[1], 1u);
  EXPECT_EQ(seriesSizes(ChartId::ChartElectronConcentrationDistributionElectronPage)[3], 1401u - 633u);

  type(kEditFermiLevelHolePage, "-0.5");
  runHoles();
  EXPECT_EQ(state().PeakIndexHCD, 301);  // E = −0.495 eV
  type(kEditFermiLevelHolePage, "0");
  runHoles();
  EXPECT_EQ(state().PeakIndexHCD, 399);
}

TEST_F(ConcentrationTest, GapAboveTheGridLeavesNoConductionSample) {
  type(kComboBoxName, "AlN");
  runElectrons();
  EXPECT_EQ(state().GapEdgeIndexECD, 1400);
  EXPECT_EQ(state().PeakIndexECD, 1400);
  const auto& conduction = points(ChartId::ChartDensityOfStatesElectronPage, 1);
  EXPECT_EQ(conduction, (std::vector<ChartPoint>{{0, state().Energy[1399]}, {0, 5.0}}));
  EXPECT_EQ(points(ChartId::ChartElectronConcentrationDistributionElectronPage, 1),
            (std::vector<ChartPoint>{{0, state().Energy[1399]}}));
  EXPECT_EQ(points(ChartId::ChartElectronConcentrationDistributionElectronPage, 3),
            (std::vector<ChartPoint>{{0, 5.0}}));
  runHoles();
  EXPECT_EQ(state().GapEdgeIndexHCD, 1400);
  EXPECT_EQ(points(ChartId::ChartDensityOfStatesHolePage, 1), conduction);
  EXPECT_EQ(points(ChartId::ChartHoleConcentrationDistributionHolePage, 1), conduction);
}

TEST_P(BothPages, NegativeBandGapCompletesWithTheConductionRangeAboveTheValenceBand) {
  // InSb at 1000 K: Eg = −0.009 eV, so no sample lies in the gap.
  type(kComboBoxName, "InSb");
  type(kEditAbsoluteTemperature, "1000");
  run();
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_LT(state().BandGap, 0);
  const int gapEdge = GetParam().name == std::string("electron") ? state().GapEdgeIndexECD : state().GapEdgeIndexHCD;
  EXPECT_EQ(gapEdge, 0);
  const auto& conduction = points(GetParam().densityOfStatesChart, 1);
  ASSERT_EQ(conduction.size(), 1001u);                   // samples 400 … 1400
  EXPECT_EQ(conduction.front().y, state().Energy[400]);  // Z rises from sample 400 on
  EXPECT_EQ(seriesSizes(GetParam().densityOfStatesChart)[2], 2u);
}

TEST_F(ConcentrationTest, NegativeBandGapElectronPeakIsSearchedFromSample400) {
  type(kComboBoxName, "InSb");
  type(kEditAbsoluteTemperature, "1000");
  runElectrons();
  const SimulationState& s = state();
  // Eg(1000 K) = −0.00912 eV, so the conduction band starts at sample 400;
  // with E_F = 0.5 eV and kT = 0.0862 eV, √(E − Eg)·f(E) is largest at
  // E = 0.335 eV (sample 467), 5·10⁻⁵ above either neighbour, as a
  // double-precision evaluation of the same product on the grid finds.
  constexpr int expectedPeak = 467;
  EXPECT_EQ(s.PeakIndexECD, expectedPeak);
  EXPECT_NEAR(s.Energy[expectedPeak], 0.335, 1e-12);  // eV, up to the grid's rounding
  const auto sizes = seriesSizes(ChartId::ChartElectronConcentrationDistributionElectronPage);
  EXPECT_EQ(sizes[1] + sizes[3], 1001u);
  EXPECT_EQ(sizes[1], static_cast<size_t>(expectedPeak - 400));
}

TEST_P(BothPages, BadTemperatureStopsAfterTheFirstFiveSteps) {
  run();
  const std::vector<size_t> chartBefore = seriesSizes(GetParam().concentrationChart);
  press(kButtonFermiDiracDistributionSimulation);  // arrays back to 801
  type(kComboBoxName, "GaAs");
  type(kEditAbsoluteTemperature, "x");
  run();
  EXPECT_EQ(takeErrors(), std::vector<std::string>{"'x' は浮動小数点数ではありません."});
  EXPECT_EQ(state().Energy.length(), 1401);
  EXPECT_EQ(state().Energy[1400], 0.0);  // grown again, not yet written
  EXPECT_EQ(text(GetParam().semiconductorLabel), "GaAs");
  EXPECT_EQ(text(GetParam().absoluteTemperatureLabel), "300");
  EXPECT_EQ(state().BandGap, 1.1228219895287959);  // Si's, from the first run
  EXPECT_EQ(seriesSizes(GetParam().concentrationChart), chartBefore);
}

TEST_P(BothPages, BadFermiLevelStopsAfterTheBandGap) {
  run();
  type(kComboBoxName, "Ge");
  type(kEditAbsoluteTemperature, "77");
  type(GetParam().fermiLevelEdit, "1e400");
  run();
  EXPECT_EQ(takeErrors(), std::vector<std::string>{"浮動小数点数のオーバーフロー."});
  EXPECT_EQ(state().AbsoluteTemperature, 77);
  EXPECT_EQ(text(GetParam().absoluteTemperatureLabel), "77");
  EXPECT_NEAR(state().BandGap, 0.8893 - 0.0006842 * 77 * 77 / (77 + 398), 1e-12);
  EXPECT_EQ(state().FermiLevel, 0.5);
  EXPECT_EQ(text(GetParam().fermiLevelLabel), "0.5");
  EXPECT_EQ(text(GetParam().fermiLevelEdit), "1e400");
  EXPECT_EQ(seriesSizes(GetParam().densityOfStatesChart), (std::vector<size_t>{401, 778, 2}));  // still Si's
}

INSTANTIATE_TEST_SUITE_P(Twins, BothPages, ::testing::Values(kElectronPage, kHolePage));

}  // namespace
}  // namespace carrierstats
