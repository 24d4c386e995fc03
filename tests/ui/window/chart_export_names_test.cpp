#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_export_names.h"
#include "control_names.h"
#include "replay_lines.h"
#include "replay_script.h"
#include "replay_session.h"

namespace carrierstats {
namespace {

struct NamingCase {
  const char* name;
  std::vector<std::string> actions;  // replay script lines
  ChartId chart;
  const char* fileStem;
  const char* caption;
};

// The actions are replay script lines, read and performed as the replay tool does.
void perform(ReplaySession& session, const std::string& action) {
  const ScriptLine line = readScriptLine(action);
  ASSERT_TRUE(line.action.has_value()) << action << ": " << line.problem;
  ASSERT_EQ(performInSession(session, *line.action), "") << action;
}

const std::string kRunElectrons = clickLine(kButtonElectronConcentrationDistributionSimulation);
const std::string kRunHoles = clickLine(kButtonHoleConcentrationDistributionSimulation);
const std::string kRunFermiDirac = clickLine(kButtonFermiDiracDistributionSimulation);

const NamingCase kCases[] = {
    {"before any run, the quantity alone", {}, ChartId::ChartElectronConcentrationDistributionElectronPage, "n_E", ""},
    {"electron run at start-up values",
     {kRunElectrons},
     ChartId::ChartElectronConcentrationDistributionElectronPage,
     "Si_300K_n_E",
     "Si, T = 300 K, E_F = E_V + 0.5 eV"},
    {"every chart of the page names its own quantity",
     {kRunElectrons},
     ChartId::ChartDensityOfStatesElectronPage,
     "Si_300K_Z_E",
     "Si, T = 300 K, E_F = E_V + 0.5 eV"},
    {"occupation chart",
     {kRunElectrons},
     ChartId::ChartFermiDiracDistributionFunctionElectronPage,
     "Si_300K_f_E",
     "Si, T = 300 K, E_F = E_V + 0.5 eV"},
    // The hole page plots the probability that a state is empty.
    {"hole page's occupation chart",
     {kRunHoles},
     ChartId::ChartFermiDiracDistributionFunctionHolePage,
     "Si_300K_1-f_E",
     "Si, T = 300 K, E_F = E_V + 0.5 eV"},
    {"hole run, GaAs at 77.5 K, E_F below the valence band top",
     {typeLine(kComboBoxName, "GaAs"), typeLine(kEditAbsoluteTemperature, "77.5"),
      typeLine(kEditFermiLevelHolePage, "-0.25"), kRunHoles},
     ChartId::ChartHoleConcentrationDistributionHolePage,
     "GaAs_77.5K_p_E",
     "GaAs, T = 77.5 K, E_F = E_V - 0.25 eV"},
    // The run names what it computed from, not what was typed or chosen since.
    {"material chosen after the run",
     {kRunElectrons, typeLine(kComboBoxName, "Ge"), typeLine(kEditAbsoluteTemperature, "500")},
     ChartId::ChartElectronConcentrationDistributionElectronPage,
     "Si_300K_n_E",
     "Si, T = 300 K, E_F = E_V + 0.5 eV"},
    {"text that names no material runs with the last one",
     {typeLine(kComboBoxName, "gaas"), kRunElectrons},
     ChartId::ChartDensityOfStatesElectronPage,
     "Si_300K_Z_E",
     "Si, T = 300 K, E_F = E_V + 0.5 eV"},
    // A close-up is saved beside the whole view, under a name of its own;
    // the page's other charts keep theirs.
    {"close-up of the conduction band",
     {kRunElectrons, clickLine(kButtonShowElectronConcentrationInEC)},
     ChartId::ChartElectronConcentrationDistributionElectronPage,
     "Si_300K_n_E_close-up",
     "Si, T = 300 K, E_F = E_V + 0.5 eV"},
    {"close-up leaves the density of states' name",
     {kRunElectrons, clickLine(kButtonShowElectronConcentrationInEC)},
     ChartId::ChartDensityOfStatesElectronPage,
     "Si_300K_Z_E",
     "Si, T = 300 K, E_F = E_V + 0.5 eV"},
    {"back to the whole view",
     {kRunHoles, clickLine(kButtonShowHoleConcentrationInEV), clickLine(kButtonShowHoleConcentrationInEV)},
     ChartId::ChartHoleConcentrationDistributionHolePage,
     "Si_300K_p_E",
     "Si, T = 300 K, E_F = E_V + 0.5 eV"},
    {"other page's run does not count",
     {kRunHoles},
     ChartId::ChartElectronConcentrationDistributionElectronPage,
     "n_E",
     ""},
    // The Fermi–Dirac curve depends on T alone: its energies are measured from E_F.
    {"Fermi–Dirac run",
     {typeLine(kEditAbsoluteTemperature, "1e3"), kRunFermiDirac},
     ChartId::ChartFermiDiracPage,
     "1000K_f_E",
     "T = 1000 K"},
    {"Fermi–Dirac before its run", {kRunElectrons}, ChartId::ChartFermiDiracPage, "f_E", ""},
    // The impurity page's charts span every temperature: they are named by
    // the crystal, and the level chart's caption says where its marker stands.
    {"impurity page's levels",
     {typeLine(kComboBoxName, "GaAs"), typeLine(kEditAbsoluteTemperature, "77"), typeLine(kEditAcceptorDensity, "2e15"),
      clickLine(kButtonDopingSimulation)},
     ChartId::ChartFermiLevelVsTemperature,
     "GaAs_ND1E16_NA2E15_E_F_T",
     "GaAs, N_D = 1E16 cm-3, N_A = 2E15 cm-3、縦線は T = 77 K"},
    {"impurity page's densities",
     {clickLine(kButtonDopingSimulation)},
     ChartId::ChartCarrierDensityVsTemperature,
     "Si_ND1E16_NA0_n_1000_T",
     "Si, N_D = 1E16 cm-3, N_A = 0 cm-3"},
    {"impurity page before its run", {kRunElectrons}, ChartId::ChartCarrierDensityVsTemperature, "n_1000_T", ""},
};

class ChartExportNames : public ::testing::TestWithParam<NamingCase> {};

TEST_P(ChartExportNames, NameAndCaptionComeFromTheRunShown) {
  ReplaySession session;
  for (const std::string& action : GetParam().actions) perform(session, action);
  EXPECT_EQ(exportFileStem(session.model(), GetParam().chart).toStdString(), GetParam().fileStem) << GetParam().name;
  EXPECT_EQ(pictureCaption(session.model(), GetParam().chart).toStdString(), GetParam().caption) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartExportNames, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NamingCase>& info) {
                           return "case" + std::to_string(info.index);
                         });

TEST(FileNameSafe, LeavesNothingAFileSystemShellOrLatexStumblesOver) {
  const struct {
    const char* text;
    const char* safe;
  } cases[] = {
      {"a/b\\c:d*e?f\"g<h>i|j\tk\x01l", "a_b_c_d_e_f_g_h_i_j_k_l"},
      // A run of awkward characters is one "_", and none trails.
      {"Si (教科書の Nc, Nv)_E_F(T)", "Si_教科書の_Nc_Nv_E_F_T"},
      {"Si_77.5K_n(E) 拡大", "Si_77.5K_n_E_拡大"},
      // Dots, minus signs and Japanese stay.
      {"GaAs_1-f(E)", "GaAs_1-f_E"},
      {"n(1000/T)", "n_1000_T"},
  };
  for (const auto& c : cases) {
    const QString safe = fileNameSafe(QString::fromUtf8(c.text));
    EXPECT_EQ(safe.toStdString(), c.safe) << c.text;
    EXPECT_FALSE(safe.contains(u' ') || safe.contains(u'(') || safe.contains(u')')) << c.text;
  }
}

}  // namespace
}  // namespace carrierstats
