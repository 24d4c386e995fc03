#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "kept_curves.h"
#include "replay_script.h"

namespace carrierstats {
namespace {

using Json = nlohmann::json;

// Every dump of a script, parsed.
std::vector<Json> dumps(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  EXPECT_EQ(runReplayScript(in, out, err), 0) << err.str();
  std::vector<Json> parsed;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) parsed.push_back(Json::parse(line));
  return parsed;
}

Json lastDump(const std::string& script) { return dumps(script).back(); }

// The charts of a page in a dump, as a kept set names them.
Json pageCharts(const Json& dump, const std::vector<std::string>& charts) {
  Json selected = Json::object();
  for (const std::string& chart : charts) selected[chart] = dump["charts"][chart];
  return selected;
}

struct PageCase {
  const char* page;
  std::vector<std::string> charts;
  const char* firstRun;   // the run that is kept
  const char* secondRun;  // another, drawn over the kept one
  const char* label;
  Json parameters;  // besides the label and the charts
};

const std::vector<PageCase>& pageCases() {
  static const std::vector<PageCase> cases{
      {"FD",
       {"ChartFD"},
       "text EditAbsoluteTemperature 100\nclick ButtonFermiDiracDistributionSimulation\n",
       "text EditAbsoluteTemperature 600\nclick ButtonFermiDiracDistributionSimulation\n",
       "100 K",
       {{"T", 100}}},
      {"ECD",
       {"ChartDensityOfStatesECD", "ChartFermiDiracDistributionFunctionECD",
        "ChartElectronConcentrationDistributionECD"},
       "text EditFermiLevelECD 0.55\nclick ButtonElectronConcentrationDistributionSimulation\n",
       "text ComboBoxName GaAs\ntext EditFermiLevelECD 1.2\nclick ButtonElectronConcentrationDistributionSimulation\n",
       "Si 300 K E_F=0.55 eV",
       {{"Material", "Si"}, {"T", 300}, {"FermiLevel", 0.55}}},
      {"HCD",
       {"ChartDensityOfStatesHCD", "ChartFermiDiracDistributionFunctionHCD", "ChartHoleConcentrationDistributionHCD"},
       "text EditAbsoluteTemperature 400\ntext EditFermiLevelHCD 0.3\n"
       "click ButtonHoleConcentrationDistributionSimulation\n",
       "text EditFermiLevelHCD 0.1\nclick ButtonHoleConcentrationDistributionSimulation\n",
       "Si 400 K E_F=0.3 eV",
       {{"Material", "Si"}, {"T", 400}, {"FermiLevel", 0.3}}},
      {"Doping",
       {"ChartFermiLevelVsTemperature", "ChartCarrierDensityVsTemperature"},
       "text EditDonorDensity 2.5E15\nclick ButtonDopingSimulation\n",
       "text EditAcceptorDensity 1E17\nclick ButtonDopingSimulation\n",
       "Si N_D=2.5E15 N_A=0",
       {{"Material", "Si"}, {"T", 300}, {"DonorDensity", 2.5e15}, {"AcceptorDensity", 0}}},
  };
  return cases;
}

// Run, keep, run something else: the kept set holds the first run's
// curves exactly, the charts the second's, and the set names the first run.
TEST(KeptCurves, KeepHoldsTheCurvesOfTheRunShownWhenKept) {
  for (const PageCase& c : pageCases()) {
    SCOPED_TRACE(c.page);
    const std::vector<Json> shown =
        dumps(std::string(c.firstRun) + "dump\nkeep " + c.page + "\n" + c.secondRun + "dump\n");
    const Json& kept = shown[1]["kept"][c.page];
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]["charts"], pageCharts(shown[0], c.charts));
    EXPECT_NE(pageCharts(shown[1], c.charts), pageCharts(shown[0], c.charts));
    EXPECT_EQ(kept[0]["label"], c.label);
    for (const auto& [name, value] : c.parameters.items()) EXPECT_EQ(kept[0][name], value) << name;
    // The impurity page's levels are those its run derived.
    if (std::string(c.page) == "Doping") {
      EXPECT_EQ(kept[0]["DonorLevel"], shown[0]["derived"]["Doping"]["DonorLevel"]);
      EXPECT_EQ(kept[0]["AcceptorLevel"], shown[0]["derived"]["Doping"]["AcceptorLevel"]);
    }
    // Only the page kept from has a member.
    EXPECT_EQ(shown[1]["kept"].size(), 1u);
  }
}

TEST(KeptCurves, ForgetClearsOnlyThatPageAndTheMemberStays) {
  const std::vector<Json> shown = dumps(
      "click ButtonFermiDiracDistributionSimulation\nkeep FD\n"
      "click ButtonElectronConcentrationDistributionSimulation\nkeep ECD\nforget FD\ndump\nforget ECD\ndump\n");
  EXPECT_FALSE(shown[0]["kept"].contains("FD"));
  EXPECT_EQ(shown[0]["kept"]["ECD"].size(), 1u);
  EXPECT_EQ(shown[1]["kept"], Json::object());
}

// Nothing kept, nothing in the dump: every dump of the scripts before
// keeping existed stays as it was. Keeping before a page's first run keeps nothing.
TEST(KeptCurves, TheMemberAppearsOnlyOnceSomethingWasKept) {
  EXPECT_FALSE(lastDump("click ButtonFermiDiracDistributionSimulation\nforget FD\ndump\n").contains("kept"));
  EXPECT_FALSE(lastDump("keep ECD\nkeep Doping\ndump\n").contains("kept"));
}

TEST(KeptCurves, AFailedRunChangesNothingKept) {
  for (const PageCase& c : pageCases()) {
    SCOPED_TRACE(c.page);
    const std::vector<Json> shown =
        dumps(std::string(c.firstRun) + "keep " + c.page + "\ndump\n" +
              "text EditAbsoluteTemperature abc\ntext EditFermiLevelECD abc\ntext EditFermiLevelHCD abc\n"
              "text EditDonorDensity abc\n"
              "click ButtonFermiDiracDistributionSimulation\nclick ButtonElectronConcentrationDistributionSimulation\n"
              "click ButtonHoleConcentrationDistributionSimulation\nclick ButtonDopingSimulation\n"
              "click ButtonDopingSeries\ndump\n");
    EXPECT_FALSE(shown[1]["errors"].empty());
    EXPECT_EQ(shown[1]["kept"], shown[0]["kept"]);
  }
}

// Eight sets a page: the ninth pushes out the oldest.
TEST(KeptCurves, TheNinthKeepDropsTheOldest) {
  std::string script;
  for (int temperature = 100; temperature <= 900; temperature += 100)
    script += "text EditAbsoluteTemperature " + std::to_string(temperature) +
              "\nclick ButtonFermiDiracDistributionSimulation\nkeep FD\n";
  const Json kept = lastDump(script + "dump\n")["kept"]["FD"];
  ASSERT_EQ(kept.size(), 8u);
  EXPECT_EQ(kept.front()["label"], "200 K");
  EXPECT_EQ(kept.back()["label"], "900 K");
}

// The textbook's family (five colours, solid for N_D and dashed for N_A)
// and seven sets on their own fill the eight entries: each of the 17 sets
// is drawn in a colour and line of its own.
TEST(KeptCurves, EverySetOfAFullPageHasItsOwnLook) {
  KeptCurves kept;
  std::vector<KeptSet> family;
  for (int set = 0; set < 10; ++set)
    family.push_back({.label = std::to_string(set), .colour = set % 5, .dashed = set >= 5, .family = "family"});
  kept.replace(family);
  for (int set = 0; set < 7; ++set) EXPECT_TRUE(kept.keep({.label = "single " + std::to_string(set)}).empty());
  ASSERT_EQ(kept.sets().size(), 17u);
  std::set<std::tuple<int, bool, bool>> looks;
  for (const KeptSet& set : kept.sets()) {
    EXPECT_FALSE(set.dashed && set.dashDotted) << set.label;
    EXPECT_TRUE(set.colour >= 0 && set.colour < KeptCurves::kColourCount) << set.label;
    EXPECT_TRUE(looks.insert({set.colour, set.dashed, set.dashDotted}).second) << set.label << " looks like another";
  }
  // The first three singles take the colours the family left, solid.
  EXPECT_EQ(kept.sets()[10].colour, 5);
  EXPECT_FALSE(kept.sets()[10].dashed);
}

// The textbook's family is one entry of the eight: keeps after it leave
// it whole until the eighth entry after it pushes it out, all ten sets at
// once; the keeps themselves drop nothing before then.
TEST(KeptCurves, TheFamilyGoesWholeAsOneEntry) {
  std::string script = "click ButtonDopingSimulation\nclick ButtonDopingSeries\n";
  for (int keeps = 1; keeps <= 8; ++keeps)
    script +=
        "text EditDonorDensity " + std::to_string(keeps) + "E15\nclick ButtonDopingSimulation\nkeep Doping\ndump\n";
  const std::vector<Json> shown = dumps(script);
  ASSERT_EQ(shown.size(), 8u);
  for (size_t keeps = 1; keeps <= 7; ++keeps) {
    const Json& sets = shown[keeps - 1]["kept"]["Doping"];
    ASSERT_EQ(sets.size(), 10 + keeps) << keeps << " keeps";
    EXPECT_EQ(sets[0]["label"], "Si N_D=1E14 N_A=0");
    for (size_t set = 0; set < sets.size(); ++set) EXPECT_EQ(sets[set].contains("family"), set < 10) << set;
    EXPECT_EQ(sets[0]["family"], "密度別に比較");
  }
  const Json& afterEighth = shown[7]["kept"]["Doping"];
  ASSERT_EQ(afterEighth.size(), 8u);
  EXPECT_EQ(afterEighth.front()["label"], "Si N_D=1E15 N_A=0");
  EXPECT_EQ(afterEighth.back()["label"], "Si N_D=8E15 N_A=0");
  for (const Json& set : afterEighth) EXPECT_FALSE(set.contains("family"));
}

// The family is the ten crystals a student would run one by one, with the
// page's dopant levels and temperature; it replaces what the page kept and
// leaves the page's own run alone.
TEST(KeptCurves, TheFamilyEqualsTenSeparateRuns) {
  const std::string setUp =
      "text ComboBoxName GaAs\ntext EditDonorIonizationEnergy 0.01\ntext EditAcceptorIonizationEnergy 0.03\n"
      "text EditAbsoluteTemperature 250\n";
  const std::vector<Json> family =
      dumps(setUp + "click ButtonDopingSimulation\nkeep Doping\ndump\nclick ButtonDopingSeries\ndump\n");
  const Json& sets = family[1]["kept"]["Doping"];
  ASSERT_EQ(sets.size(), 10u);
  EXPECT_EQ(family[1]["charts"], family[0]["charts"]);
  EXPECT_EQ(family[1]["derived"], family[0]["derived"]);

  std::string separate = setUp;
  for (const char* box : {"EditDonorDensity", "EditAcceptorDensity"}) {
    for (const char* density : {"1E14", "1E15", "1E16", "1E17", "1E18"}) {
      const bool donors = std::string(box) == "EditDonorDensity";
      separate += std::string("text EditDonorDensity ") + (donors ? density : "0") + "\n" +
                  "text EditAcceptorDensity " + (donors ? "0" : density) + "\nclick ButtonDopingSimulation\ndump\n";
    }
  }
  const std::vector<Json> runs = dumps(separate);
  ASSERT_EQ(runs.size(), 10u);
  const std::vector<std::string> charts{"ChartFermiLevelVsTemperature", "ChartCarrierDensityVsTemperature"};
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(sets[i]["label"].get<std::string>());
    EXPECT_EQ(sets[i]["charts"], pageCharts(runs[i], charts));
    const Json& derived = runs[i]["derived"]["Doping"];
    for (const char* member : {"T", "DonorDensity", "AcceptorDensity", "DonorLevel", "AcceptorLevel"})
      EXPECT_EQ(sets[i][member], derived[member]) << member;
  }
  EXPECT_EQ(sets[0]["label"], "GaAs N_D=1E14 N_A=0");
  EXPECT_EQ(sets[9]["label"], "GaAs N_D=0 N_A=1E18");
}

}  // namespace
}  // namespace carrierstats
