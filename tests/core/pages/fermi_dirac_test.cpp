#include <cmath>

#include "bad_number_texts.h"
#include "control_names.h"
#include "session_fixture.h"

namespace carrierstats {
namespace {

using FermiDiracTest = SessionTest;

struct ClampCase {
  const char* typed;
  double kelvin;
  const char* kelvinText;
  const char* celsiusText;
};

std::ostream& operator<<(std::ostream& out, const ClampCase& c) { return out << "'" << c.typed << "'"; }

class FermiDiracClamp : public SessionTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(FermiDiracClamp, TemperatureIsClampedWrittenBackAndShown) {
  type(kEditAbsoluteTemperature, GetParam().typed);
  runFermiDirac();
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(state().AbsoluteTemperature, GetParam().kelvin);
  EXPECT_EQ(text(kEditAbsoluteTemperature), GetParam().kelvinText);
  EXPECT_EQ(text(kLabelAbsoluteTemperatureFermiDiracPage), GetParam().kelvinText);
  EXPECT_EQ(text(kLabelTemperatureFermiDiracPage), GetParam().celsiusText);
  // The concentration pages' labels keep what their own runs wrote.
  EXPECT_EQ(text(kLabelAbsoluteTemperatureElectronPage), "300");
}

INSTANTIATE_TEST_SUITE_P(Bounds, FermiDiracClamp,
                         ::testing::Values(ClampCase{"300", 300, "300", "26.85"},
                                           ClampCase{"3e2", 300, "300", "26.85"},  // normalised text
                                           ClampCase{"4", 4, "4", "-269.15"},      // lower bound stays
                                           ClampCase{"1000", 1000, "1000", "726.85"}, ClampCase{"3", 4, "4", "-269.15"},
                                           ClampCase{"0", 4, "4", "-269.15"}, ClampCase{"-5", 4, "4", "-269.15"},
                                           ClampCase{"1e-400", 4, "4", "-269.15"},  // underflows to 0, then clamps
                                           ClampCase{"2000", 1000, "1000", "726.85"},
                                           ClampCase{"1e300", 1000, "1000", "726.85"}));

// Exports name the temperature of the curve on the chart, which later runs
// of the other pages do not change and a run stopped by an error keeps.
TEST_F(FermiDiracTest, RunRecordKeepsTheTemperatureOfTheCurveShown) {
  EXPECT_EQ(session.model().completedFermiDiracRun(), nullptr);
  type(kEditAbsoluteTemperature, "77.5");
  runFermiDirac();
  ASSERT_NE(session.model().completedFermiDiracRun(), nullptr);
  EXPECT_EQ(session.model().completedFermiDiracRun()->absoluteTemperature, 77.5);

  type(kEditAbsoluteTemperature, "450");
  runElectrons();
  type(kEditAbsoluteTemperature, "abc");
  runFermiDirac();
  EXPECT_EQ(takeErrors().size(), 1u);
  EXPECT_EQ(session.model().completedFermiDiracRun()->absoluteTemperature, 77.5);

  type(kEditAbsoluteTemperature, "2");  // clamped to 4 K
  runFermiDirac();
  EXPECT_EQ(session.model().completedFermiDiracRun()->absoluteTemperature, 4);
}

TEST_F(FermiDiracTest, GridAndCurveAt300Kelvin) {
  runFermiDirac();
  const SimulationState& s = state();
  ASSERT_EQ(s.Energy.length(), 801);
  EXPECT_EQ(s.Energy[0], -1.0);
  EXPECT_EQ(s.Energy[800], 3.0);
  EXPECT_EQ(s.Energy[200], 3 * std::ldexp(1.0, -57));  // 200 × 0.005 − 1 in extended precision
  // f just below 1/2 at the Fermi level, by about u/4 with u ≈ 8e-16.
  EXPECT_LT(s.FermiDiracDistributionFunction[200], 0.5L);
  EXPECT_GT(s.FermiDiracDistributionFunction[200], 0.5L - 1e-15L);

  const auto& curve = points(ChartId::ChartFermiDiracPage, 0);
  ASSERT_EQ(curve.size(), 801u);
  // Sorted by ascending f, so the highest energy comes first.
  EXPECT_EQ(curve.front().y, 3.0);
  EXPECT_NEAR(curve.front().x, 4e-51, 1e-51);
  EXPECT_EQ(curve.back().x, 1.0);
  EXPECT_EQ(curve[800 - 200].y, s.Energy[200]);
}

TEST_F(FermiDiracTest, AtFourKelvinTheExponentStaysInRange) {
  type(kEditAbsoluteTemperature, "4");
  runFermiDirac();
  ASSERT_TRUE(takeErrors().empty());
  const SimulationState& s = state();
  // u reaches about 8700 at 3 eV: f is a tiny extended value, plotted as 0.
  EXPECT_GT(s.FermiDiracDistributionFunction[800], 0.0L);
  EXPECT_EQ(static_cast<double>(s.FermiDiracDistributionFunction[800]), 0.0);
  EXPECT_EQ(static_cast<double>(s.FermiDiracDistributionFunction[197]), 1.0);  // −0.015 eV
  EXPECT_LT(static_cast<double>(s.FermiDiracDistributionFunction[198]), 1.0);
  EXPECT_EQ(static_cast<double>(s.FermiDiracDistributionFunction[252]), 0.0);  // +0.26 eV
  EXPECT_GT(static_cast<double>(s.FermiDiracDistributionFunction[251]), 0.0);
}

TEST_F(FermiDiracTest, TwoRunsLeaveOneCurveAndButton1DrawsIntoTheSameChart) {
  runFermiDirac();
  press(kButtonCopyPageSimulation);
  EXPECT_EQ(points(ChartId::ChartFermiDiracPage, 0).size(), 801u);
  EXPECT_TRUE(points(ChartId::ChartCopyPage, 0).empty());
  EXPECT_EQ(text(kLabelTemperatureCopyPage), kLabelTemperatureFermiDiracPage);
  EXPECT_EQ(text(kLabelAbsoluteTemperatureCopyPage), kLabelAbsoluteTemperatureFermiDiracPage);
}

TEST_F(FermiDiracTest, ButtonOneAloneUpdatesTheFermiDiracPage) {
  type(kEditAbsoluteTemperature, "77");
  press(kButtonCopyPageSimulation);
  EXPECT_EQ(text(kLabelAbsoluteTemperatureFermiDiracPage), "77");
  EXPECT_EQ(points(ChartId::ChartFermiDiracPage, 0).size(), 801u);
}

struct BadTemperature {
  const char* name;
  std::string typed;
  std::string error;
};

void PrintTo(const BadTemperature& c, std::ostream* out) { *out << c.name; }

// Every text that is no number, and a number beyond the double range.
std::vector<BadTemperature> badTemperatures() {
  std::vector<BadTemperature> cases;
  for (const BadNumberText& bad : kBadNumberTexts)
    cases.push_back({bad.name, bad.text, "'" + bad.text + "' は浮動小数点数ではありません."});
  cases.push_back({"DoubleOverflow", "1e400", "浮動小数点数のオーバーフロー."});
  return cases;
}

class FermiDiracBadInput : public SessionTest, public ::testing::WithParamInterface<BadTemperature> {};

TEST_P(FermiDiracBadInput, StopsAfterResizingTheArraysAndChangesNothingElse) {
  runElectrons();   // arrays at 1401, charts filled
  runFermiDirac();  // then a complete run at 300 K: 801 entries
  const std::vector<ChartPoint> chartBefore = points(ChartId::ChartFermiDiracPage, 0);
  runElectrons();
  type(kEditAbsoluteTemperature, GetParam().typed);
  runFermiDirac();
  EXPECT_EQ(takeErrors(), std::vector<std::string>{GetParam().error});
  EXPECT_EQ(state().Energy.length(), 801);
  EXPECT_EQ(state().FermiDiracDistributionFunction.length(), 801);
  EXPECT_EQ(state().AbsoluteTemperature, 300);
  EXPECT_EQ(state().Temperature, 26.850000000000023);
  EXPECT_EQ(text(kEditAbsoluteTemperature), GetParam().typed);
  EXPECT_EQ(text(kLabelAbsoluteTemperatureFermiDiracPage), "300");
  EXPECT_EQ(points(ChartId::ChartFermiDiracPage, 0), chartBefore);
}

INSTANTIATE_TEST_SUITE_P(Errors, FermiDiracBadInput, ::testing::ValuesIn(badTemperatures()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace carrierstats
