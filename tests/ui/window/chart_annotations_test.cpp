#include <gtest/gtest.h>

#include "chart_annotations.h"
#include "control_names.h"
#include "replay_session.h"

namespace carrierstats {
namespace {

TEST(ChartAnnotations, ConcentrationChartsShowTheirOwnCarriersOnlyAfterARun) {
  ReplaySession session;
  EXPECT_TRUE(
      carrierDensityText(session.model(), ChartId::ChartElectronConcentrationDistributionElectronPage).isEmpty());
  session.click(kButtonElectronConcentrationDistributionSimulation);
  // Si at 300 K, E_F 0.5 eV: n ≈ 1.7e8 cm⁻³, E_F 24 kT below E_C, both bands in their tails.
  EXPECT_EQ(carrierDensityText(session.model(), ChartId::ChartElectronConcentrationDistributionElectronPage),
            QStringLiteral("n = 1.7E+08 cm-3\n(E_F-E_C)/kT = -24.08\nn p / n_i^2 = 1"));
  // Only the concentration chart carries the lines, and only its own page's.
  EXPECT_TRUE(carrierDensityText(session.model(), ChartId::ChartDensityOfStatesElectronPage).isEmpty());
  EXPECT_TRUE(carrierDensityText(session.model(), ChartId::ChartHoleConcentrationDistributionHolePage).isEmpty());

  // The hole page names its own band; 0.1 eV inside the valence band at 300 K it is degenerate.
  session.typeText(kEditFermiLevelHolePage, "-0.1");
  session.click(kButtonHoleConcentrationDistributionSimulation);
  const QStringList lines =
      carrierDensityText(session.model(), ChartId::ChartHoleConcentrationDistributionHolePage).split('\n');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith("p = ") && lines[0].endsWith("E+19 cm-3")) << lines[0].toStdString();
  EXPECT_EQ(lines[1], QStringLiteral("(E_V-E_F)/kT = 3.867"));
  EXPECT_TRUE(lines[2].startsWith("n p / n_i^2 = 0.")) << lines[2].toStdString();
}

TEST(ChartAnnotations, ExportHeaderNamesWhatTheChartWasComputedFrom) {
  ReplaySession session;
  session.typeText(kComboBoxName, "GaAs");
  session.typeText(kEditAbsoluteTemperature, "77");
  session.click(kButtonHoleConcentrationDistributionSimulation);
  session.typeText(kComboBoxName, "Ge");  // chosen after the run: not what the chart shows
  const QStringList header = exportHeader(session.model(), ChartId::ChartDensityOfStatesHolePage);
  EXPECT_TRUE(header.contains("page: 正孔密度分布"));
  EXPECT_TRUE(header.contains("material: GaAs"));
  EXPECT_TRUE(header.contains("T [K]: 77"));
  EXPECT_TRUE(header.contains("E_F [eV]: 0.5"));
  for (const char* name :
       {"(E_F-E_C)/kT: -", "(E_V-E_F)/kT: -", "E_g(T) [eV]: 1.5", "kT [eV]: 0.00663",
        "N_c [cm-3]: ", "N_v [cm-3]: ", "n [cm-3]: ", "p [cm-3]: ", "n (Boltzmann, N_c exp((E_F-E_C)/kT)) [cm-3]: ",
        "p (Boltzmann, N_v exp((E_V-E_F)/kT)) [cm-3]: ", "E_i [eV]: 0.", "n_i [cm-3]: ", "n p / n_i^2: "})
    EXPECT_EQ(header.filter(name).size(), 1) << name;

  // The Fermi–Dirac chart names its own run's temperature.
  session.typeText(kEditAbsoluteTemperature, "4");
  session.click(kButtonFermiDiracDistributionSimulation);
  const QStringList fermiDirac = exportHeader(session.model(), ChartId::ChartFermiDiracPage);
  EXPECT_TRUE(fermiDirac.contains("T [K]: 4"));
  EXPECT_TRUE(fermiDirac.filter("material").isEmpty());  // the material plays no part there
}

}  // namespace
}  // namespace carrierstats
