// Hostile texts typed into each edit box and read by each run that reads the
// box: each gives the clamped value of its number, or the error box with the
// text quoted and exactly the state that a run leaves when it stops there.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "chart_layout.h"
#include "replay_session.h"
#include "simulation_state_fields.h"
#include "window_layout.h"

namespace carrierstats {
namespace {

// What the user can see and the toggles can read, by name.
struct Observed {
  std::map<std::string, double> fields;
  std::map<std::string, int> arrayLengths;
  std::map<std::string, std::string> texts;
  std::map<std::string, bool> enabled;
  std::vector<std::vector<std::vector<ChartPoint>>> charts;
};

Observed Observe(const ReplaySession& session) {
  Observed observed;
  const SimulationState& state = session.Model().State();
  for (const auto& [name, field] : kRealFields) observed.fields[std::string(name)] = state.*field;
  for (const auto& [name, field] : kIndexFields) observed.fields[std::string(name)] = state.*field;
  for (const auto& [name, field] : kViewFlagFields) observed.fields[std::string(name)] = state.*field;
  observed.arrayLengths = {{"Energy", state.Energy.Length()},
                           {"FermiDiracDistributionFunction", state.FermiDiracDistributionFunction.Length()},
                           {"DensityOfStates", state.DensityOfStates.Length()},
                           {"ElectronConcentrationDistribution", state.ElectronConcentrationDistribution.Length()},
                           {"HoleConcentrationDistribution", state.HoleConcentrationDistribution.Length()}};
  for (const ControlLayout& control : MainWindowControls()) {
    const bool hasText = control.kind == ControlKind::Label || control.kind == ControlKind::Edit ||
                         control.kind == ControlKind::ComboBox || control.kind == ControlKind::Button;
    if (hasText) observed.texts[std::string(control.name)] = session.Controls().Text(control.name);
    if (control.kind == ControlKind::Button) observed.enabled[std::string(control.name)] = session.Controls().IsEnabled(control.name);
  }
  for (const ChartLayout& layout : MainWindowCharts()) {
    const ChartModel& chart = session.Model().Chart(layout.id);
    auto& series = observed.charts.emplace_back();
    for (int index = 0; index < chart.SeriesCount(); ++index) series.push_back(chart.Series(index).Points());
  }
  return observed;
}

void ExpectSame(const Observed& actual, const Observed& expected) {
  EXPECT_EQ(actual.fields, expected.fields);
  EXPECT_EQ(actual.arrayLengths, expected.arrayLengths);
  EXPECT_EQ(actual.texts, expected.texts);
  EXPECT_EQ(actual.enabled, expected.enabled);
  EXPECT_TRUE(actual.charts == expected.charts) << "the charts differ";
}

// A page's run and what it does before it reads its edit boxes.
struct Page {
  std::string_view button;
  int sampleCount;
  std::vector<std::string> resizedArrays;
  bool isConcentrationPage;
  std::string toggle, viewFlag, viewLabel, wholeViewButtonText, wholeViewLabelText, semiconductorLabel;
  std::vector<std::string> indices;
  std::string absoluteTemperatureLabel, temperatureLabel;
};

const Page kFermiDiracPage{"ButtonFermiDiracDistributionSimulation", 801,
                           {"Energy", "FermiDiracDistributionFunction"}, false, {}, {}, {}, {}, {}, {}, {},
                           "LabelAbsoluteTemperatureFD", "LabelTemperatureFD"};
const Page kElectronPage{"ButtonElectronConcentrationDistributionSimulation", 1401,
                         {"Energy", "FermiDiracDistributionFunction", "DensityOfStates", "ElectronConcentrationDistribution"},
                         true, "ButtonShowElectronConcentrationInEC", "WholeViewECD", "LabelShowElectronConcentrationInEC",
                         "伝導帯中の電子密度分布を示す", "全体の電子密度分布", "LabelSemiconductorECD",
                         {"ValenceEdgeIndexECD", "GapEdgeIndexECD", "PeakIndexECD"},
                         "LabelAbsoluteTemperatureECD", "LabelTemperatureECD"};
const Page kHolePage{"ButtonHoleConcentrationDistributionSimulation", 1401,
                     {"Energy", "FermiDiracDistributionFunction", "DensityOfStates", "HoleConcentrationDistribution"},
                     true, "ButtonShowHoleConcentrationInEV", "WholeViewHCD", "LabelShowHoleConcentrationInEV",
                     "価電子帯中の正孔密度分布を示す", "全体の正孔密度分布", "LabelSemiconductorHCD",
                     {"ValenceEdgeIndexHCD", "GapEdgeIndexHCD", "PeakIndexHCD"},
                     "LabelAbsoluteTemperatureHCD", "LabelTemperatureHCD"};

// An edit box together with one run that reads it.
struct Box {
  const char* name;
  std::string edit;
  const Page* page;
};

const Box kBoxes[] = {
    {"TemperatureFD", "EditAbsoluteTemperature", &kFermiDiracPage},
    {"TemperatureECD", "EditAbsoluteTemperature", &kElectronPage},
    {"TemperatureHCD", "EditAbsoluteTemperature", &kHolePage},
    {"FermiLevelECD", "EditFermiLevelECD", &kElectronPage},
    {"FermiLevelHCD", "EditFermiLevelHCD", &kHolePage},
};

bool ReadsFermiLevel(const Box& box) { return box.edit != "EditAbsoluteTemperature"; }

// Either the error box text or the text the box shows after the run.
struct Outcome {
  std::string errorBoxText;
  std::string shown;
};
Outcome NotANumber(const std::string& text) { return {"'" + text + "' は浮動小数点数ではありません.", {}}; }
Outcome Overflow() { return {"浮動小数点数のオーバーフロー.", {}}; }
Outcome Shown(const std::string& text) { return {{}, text}; }

struct HostileText {
  const char* name;
  std::string text;
  Outcome fermiDiracTemperature;     // clamped to 4 … 1000 K
  Outcome concentrationTemperature;  // clamped to 10 … 1000 K
  Outcome fermiLevel;                // Si at 300 K: clamped to -0.5 … 1.6 eV
};

HostileText NeverANumber(const char* name, const std::string& text) {
  return {name, text, NotANumber(text), NotANumber(text), NotANumber(text)};
}

const std::string kTenThousandCharacterNumber = std::string(9997, '0') + "300";  // leading zeros, value 300
const std::string kTenThousandNines(10000, '9');  // about 1e10000: beyond even the extended range

const HostileText kHostileTexts[] = {
    NeverANumber("Empty", ""),
    NeverANumber("SpacesOnly", "   "),
    NeverANumber("CommaAsSeparator", "1,5"),
    {"DoubleOverflow", "1e400", Overflow(), Overflow(), Overflow()},
    {"NegativeDoubleOverflow", "-1e400", Overflow(), Overflow(), Overflow()},
    NeverANumber("ExtendedOverflow", "1e5000"),
    {"Underflow", "1e-400", Shown("4"), Shown("10"), Shown("0")},
    {"NegativeUnderflow", "-1e-400", Shown("4"), Shown("10"), Shown("-0")},
    NeverANumber("NotANumberWord", "nan"),
    NeverANumber("InfinityWord", "inf"),
    NeverANumber("Hexadecimal", "0x10"),
    NeverANumber("FullWidthDigits", "３００"),
    {"TenThousandCharacterNumber", kTenThousandCharacterNumber, Shown("300"), Shown("300"), Shown("1.6")},
    NeverANumber("TenThousandNines", kTenThousandNines),
    NeverANumber("NulByte", std::string("3\0" "00", 4)),
    NeverANumber("InvalidUtf8Byte", "\xff" "300"),
};

const Outcome& ExpectedOutcome(const HostileText& hostile, const Box& box) {
  if (ReadsFermiLevel(box)) return hostile.fermiLevel;
  return box.page == &kFermiDiracPage ? hostile.fermiDiracTemperature : hostile.concentrationTemperature;
}

// Every run has run once at 77 K and both toggles show their close-up, so
// that what a failed run changes is visible: the last run before a
// concentration run is a Fermi–Dirac run (801 samples), and the last run
// before a Fermi–Dirac run is a concentration run (1401 samples).
void Prepare(ReplaySession& session, const Box& box, const std::string& typed) {
  session.TypeText("EditAbsoluteTemperature", "77");
  session.Click("ButtonFermiDiracDistributionSimulation");
  session.Click("ButtonElectronConcentrationDistributionSimulation");
  session.Click("ButtonHoleConcentrationDistributionSimulation");
  session.Click("ButtonShowElectronConcentrationInEC");
  session.Click("ButtonShowHoleConcentrationInEV");
  if (box.page->isConcentrationPage) session.Click("ButtonFermiDiracDistributionSimulation");
  ASSERT_TRUE(session.Errors().empty());
  if (ReadsFermiLevel(box)) session.TypeText("EditAbsoluteTemperature", "300");
  session.TypeText(box.edit, typed);
}

double SiliconBandGapAt300Kelvin() {
  ReplaySession session;  // start-up: Si at 300 K
  session.Click("ButtonElectronConcentrationDistributionSimulation");
  return session.Model().State().BandGap;
}

// A run that stops at reading the box keeps everything it did before.
Observed StateAfterFailure(Observed state, const Box& box) {
  const Page& page = *box.page;
  for (const std::string& array : page.resizedArrays) state.arrayLengths[array] = page.sampleCount;
  if (page.isConcentrationPage) {
    state.enabled[page.toggle] = true;
    state.fields[page.viewFlag] = 1;
    state.texts[page.toggle] = page.wholeViewButtonText;
    state.texts[page.viewLabel] = page.wholeViewLabelText;
    for (const std::string& index : page.indices) state.fields[index] = 0;
    state.texts[page.semiconductorLabel] = "Si";
  }
  if (ReadsFermiLevel(box)) {
    // The temperature was read, clamped, shown and used for the band gap.
    state.fields["AbsoluteTemperature"] = 300;
    state.fields["Temperature"] = 26.850000000000023;  // 300 - 273.15 as a double
    state.texts["EditAbsoluteTemperature"] = "300";
    state.texts[page.absoluteTemperatureLabel] = "300";
    state.texts[page.temperatureLabel] = "26.85";
    state.fields["BandGap"] = SiliconBandGapAt300Kelvin();
  }
  return state;
}

// Test names carry the row names; the printer keeps the raw bytes out of them.
void PrintTo(const Box& box, std::ostream* out) { *out << box.name; }
void PrintTo(const HostileText& hostile, std::ostream* out) { *out << hostile.name; }

class HostileInputTest : public ::testing::TestWithParam<std::tuple<Box, HostileText>> {};

TEST_P(HostileInputTest, GivesClampedNumberOrErrorBoxAndDescribedState) {
  const auto& [box, hostile] = GetParam();
  const Outcome& expected = ExpectedOutcome(hostile, box);

  ReplaySession session;
  Prepare(session, box, hostile.text);
  const Observed before = Observe(session);
  ASSERT_TRUE(session.Click(box.page->button));

  if (!expected.errorBoxText.empty()) {
    EXPECT_EQ(session.Errors(), std::vector<std::string>{expected.errorBoxText});
    ExpectSame(Observe(session), StateAfterFailure(before, box));
    return;
  }
  // A clamped text leaves the same state as typing its clamped value.
  EXPECT_TRUE(session.Errors().empty());
  EXPECT_EQ(session.Controls().Text(box.edit), expected.shown);
  ReplaySession typedClampedValue;
  Prepare(typedClampedValue, box, expected.shown);
  typedClampedValue.Click(box.page->button);
  ExpectSame(Observe(session), Observe(typedClampedValue));
}

INSTANTIATE_TEST_SUITE_P(EveryBoxEveryText, HostileInputTest,
                         ::testing::Combine(::testing::ValuesIn(kBoxes), ::testing::ValuesIn(kHostileTexts)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace carrierstats
