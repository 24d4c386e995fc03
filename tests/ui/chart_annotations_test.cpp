#include <gtest/gtest.h>

#include "chart_annotations.h"
#include "replay_session.h"

namespace carrierstats {
namespace {

TEST(ChartAnnotations, ConcentrationChartsShowTheirCarrierDensityOnlyAfterARun) {
  ReplaySession session;
  EXPECT_TRUE(CarrierDensityText(session.Model(), ChartId::ChartElectronConcentrationDistributionECD).isEmpty());
  session.Click("ButtonElectronConcentrationDistributionSimulation");
  const double electrons = session.Model().CompletedRun(ElectronPage)->densities.electronDensity;
  EXPECT_EQ(CarrierDensityText(session.Model(), ChartId::ChartElectronConcentrationDistributionECD),
            QStringLiteral("n = %1 cm-3").arg(QString::number(electrons, 'E', 1)));
  // Only the concentration chart carries the line, and only its own page's.
  EXPECT_TRUE(CarrierDensityText(session.Model(), ChartId::ChartDensityOfStatesECD).isEmpty());
  EXPECT_TRUE(CarrierDensityText(session.Model(), ChartId::ChartHoleConcentrationDistributionHCD).isEmpty());
  session.Click("ButtonHoleConcentrationDistributionSimulation");
  EXPECT_TRUE(CarrierDensityText(session.Model(), ChartId::ChartHoleConcentrationDistributionHCD).startsWith("p = "));
}

TEST(ChartAnnotations, ExportHeaderNamesWhatTheChartWasComputedFrom) {
  ReplaySession session;
  session.TypeText("ComboBoxName", "GaAs");
  session.TypeText("EditAbsoluteTemperature", "77");
  session.Click("ButtonHoleConcentrationDistributionSimulation");
  session.TypeText("ComboBoxName", "Ge");  // chosen after the run: not what the chart shows
  const QStringList header = ExportHeader(session.Model(), ChartId::ChartDensityOfStatesHCD, "300");
  EXPECT_TRUE(header.contains("page: 正孔密度分布"));
  EXPECT_TRUE(header.contains("material: GaAs"));
  EXPECT_TRUE(header.contains("T [K]: 77"));
  EXPECT_TRUE(header.contains("E_F [eV]: 0.5"));
  for (const char* name : {"E_g(T) [eV]: 1.5", "N_c [cm-3]: ", "N_v [cm-3]: ", "n [cm-3]: ", "p [cm-3]: ", "n_i [cm-3]: "})
    EXPECT_EQ(header.filter(name).size(), 1) << name;

  const QStringList fermiDirac = ExportHeader(session.Model(), ChartId::ChartFD, "4");
  EXPECT_TRUE(fermiDirac.contains("T [K]: 4"));
  EXPECT_TRUE(fermiDirac.filter("material").isEmpty());  // the material plays no part there
}

}  // namespace
}  // namespace carrierstats
