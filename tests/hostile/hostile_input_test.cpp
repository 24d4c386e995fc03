// Hostile texts typed into each edit box and read by each run that reads the
// box: each gives the clamped value of its number, or the error box with the
// text quoted and exactly the state that a run leaves when it stops there.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bad_number_texts.h"
#include "chart_layout.h"
#include "control_names.h"
#include "replay_session.h"
#include "simulation_state_fields.h"
#include "twin_pages.h"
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

Observed observe(const ReplaySession& session) {
  Observed observed;
  const SimulationState& state = session.model().state();
  for (const auto& [name, field] : kRealFields) observed.fields[std::string(name)] = state.*field;
  for (const auto& [name, field] : kIndexFields) observed.fields[std::string(name)] = state.*field;
  for (const auto& [name, field] : kViewFlagFields) observed.fields[std::string(name)] = state.*field;
  observed.arrayLengths = {{"Energy", state.Energy.length()},
                           {"FermiDiracDistributionFunction", state.FermiDiracDistributionFunction.length()},
                           {"DensityOfStates", state.DensityOfStates.length()},
                           {"ElectronConcentrationDistribution", state.ElectronConcentrationDistribution.length()},
                           {"HoleConcentrationDistribution", state.HoleConcentrationDistribution.length()}};
  for (const ControlLayout& control : mainWindowControls()) {
    const bool hasText = control.kind == ControlKind::Label || control.kind == ControlKind::LineEdit ||
                         control.kind == ControlKind::ComboBox || control.kind == ControlKind::PushButton;
    if (hasText) observed.texts[std::string(control.name)] = session.controls().text(control.name);
    if (control.kind == ControlKind::PushButton)
      observed.enabled[std::string(control.name)] = session.controls().isEnabled(control.name);
  }
  for (const ChartLayout& layout : mainWindowCharts()) {
    const ChartModel& chart = session.model().chart(layout.id);
    auto& series = observed.charts.emplace_back();
    for (int index = 0; index < chart.seriesCount(); ++index) series.push_back(chart.series(index).points());
  }
  return observed;
}

void expectSame(const Observed& actual, const Observed& expected) {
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
  const TwinPage* twin;  // the concentration page's twin differences; none for the Fermi–Dirac page
  std::string_view absoluteTemperatureLabel, temperatureLabel;
};

const Page kFermiDiracRun{kButtonFermiDiracDistributionSimulation,      801,
                          {"Energy", "FermiDiracDistributionFunction"}, nullptr,
                          kLabelAbsoluteTemperatureFermiDiracPage,      kLabelTemperatureFermiDiracPage};

Page concentrationRun(const TwinPage& twin) {
  return {twin.runButton,
          1401,
          {"Energy", "FermiDiracDistributionFunction", "DensityOfStates", std::string(twin.concentrationArray)},
          &twin,
          twin.absoluteTemperatureLabel,
          twin.temperatureLabel};
}
const Page kElectronRun = concentrationRun(kElectronPage);
const Page kHoleRun = concentrationRun(kHolePage);

// An edit box together with one run that reads it.
struct Box {
  const char* name;
  std::string_view edit;
  const Page* page;
};

const Box kBoxes[] = {
    {"TemperatureFD", kEditAbsoluteTemperature, &kFermiDiracRun},
    {"TemperatureECD", kEditAbsoluteTemperature, &kElectronRun},
    {"TemperatureHCD", kEditAbsoluteTemperature, &kHoleRun},
    {"FermiLevelECD", kElectronPage.fermiLevelEdit, &kElectronRun},
    {"FermiLevelHCD", kHolePage.fermiLevelEdit, &kHoleRun},
};

bool readsFermiLevel(const Box& box) { return box.edit != kEditAbsoluteTemperature; }

// Either the error box text or the text the box shows after the run.
struct Outcome {
  std::string errorBoxText;
  std::string shown;
};
Outcome notANumber(const std::string& text) { return {"'" + text + "' は浮動小数点数ではありません.", {}}; }
Outcome overflow() { return {"浮動小数点数のオーバーフロー.", {}}; }
Outcome shown(const std::string& text) { return {{}, text}; }

struct HostileText {
  const char* name;
  std::string text;
  Outcome fermiDiracTemperature;     // clamped to 4 … 1000 K
  Outcome concentrationTemperature;  // clamped to 10 … 1000 K
  Outcome fermiLevel;                // Si at 300 K: clamped to -0.5 … 1.6 eV
};

HostileText neverANumber(const char* name, const std::string& text) {
  return {name, text, notANumber(text), notANumber(text), notANumber(text)};
}

const std::string kTenThousandCharacterNumber = std::string(9997, '0') + "300";  // leading zeros, value 300

// Every text that is no number, and the numbers that lie beyond a range.
std::vector<HostileText> hostileTexts() {
  std::vector<HostileText> texts;
  for (const BadNumberText& bad : kBadNumberTexts) texts.push_back(neverANumber(bad.name, bad.text));
  texts.push_back({"DoubleOverflow", "1e400", overflow(), overflow(), overflow()});
  texts.push_back({"NegativeDoubleOverflow", "-1e400", overflow(), overflow(), overflow()});
  texts.push_back({"Underflow", "1e-400", shown("4"), shown("10"), shown("0")});
  texts.push_back({"NegativeUnderflow", "-1e-400", shown("4"), shown("10"), shown("-0")});
  texts.push_back(
      {"TenThousandCharacterNumber", kTenThousandCharacterNumber, shown("300"), shown("300"), shown("1.6")});
  return texts;
}

const Outcome& expectedOutcome(const HostileText& hostile, const Box& box) {
  if (readsFermiLevel(box)) return hostile.fermiLevel;
  return box.page == &kFermiDiracRun ? hostile.fermiDiracTemperature : hostile.concentrationTemperature;
}

// Every run has run once at 77 K and both toggles show their close-up, so
// that what a failed run changes is visible: the last run before a
// concentration run is a Fermi–Dirac run (801 samples), and the last run
// before a Fermi–Dirac run is a concentration run (1401 samples).
void prepare(ReplaySession& session, const Box& box, const std::string& typed) {
  session.typeText(kEditAbsoluteTemperature, "77");
  session.click(kButtonFermiDiracDistributionSimulation);
  session.click(kButtonElectronConcentrationDistributionSimulation);
  session.click(kButtonHoleConcentrationDistributionSimulation);
  session.click(kButtonShowElectronConcentrationInEC);
  session.click(kButtonShowHoleConcentrationInEV);
  if (box.page->twin != nullptr) session.click(kButtonFermiDiracDistributionSimulation);
  ASSERT_TRUE(session.errors().empty());
  if (readsFermiLevel(box)) session.typeText(kEditAbsoluteTemperature, "300");
  session.typeText(box.edit, typed);
}

double siliconBandGapAt300Kelvin() {
  ReplaySession session;  // start-up: Si at 300 K
  session.click(kButtonElectronConcentrationDistributionSimulation);
  return session.model().state().BandGap;
}

// A run that stops at reading the box keeps everything it did before.
Observed stateAfterFailure(Observed state, const Box& box) {
  const Page& page = *box.page;
  for (const std::string& array : page.resizedArrays) state.arrayLengths[array] = page.sampleCount;
  if (const TwinPage* twin = page.twin) {
    state.enabled[std::string(twin->toggleButton)] = true;
    state.fields[std::string(twin->wholeViewFlag)] = 1;
    state.texts[std::string(twin->toggleButton)] = twin->wholeViewButtonText;
    state.texts[std::string(twin->viewLabel)] = twin->wholeViewLabelText;
    for (std::string_view index : twin->indexFields) state.fields[std::string(index)] = 0;
    state.texts[std::string(twin->semiconductorLabel)] = "Si";
  }
  if (readsFermiLevel(box)) {
    // The temperature was read, clamped, shown and used for the band gap.
    state.fields["AbsoluteTemperature"] = 300;
    state.fields["Temperature"] = 26.850000000000023;  // 300 - 273.15 as a double
    state.texts[std::string(kEditAbsoluteTemperature)] = "300";
    state.texts[std::string(page.absoluteTemperatureLabel)] = "300";
    state.texts[std::string(page.temperatureLabel)] = "26.85";
    state.fields["BandGap"] = siliconBandGapAt300Kelvin();
  }
  return state;
}

// Test names carry the row names; the printer keeps the raw bytes out of them.
void PrintTo(const Box& box, std::ostream* out) { *out << box.name; }
void PrintTo(const HostileText& hostile, std::ostream* out) { *out << hostile.name; }

class HostileInputTest : public ::testing::TestWithParam<std::tuple<Box, HostileText>> {};

TEST_P(HostileInputTest, GivesClampedNumberOrErrorBoxAndDescribedState) {
  const auto& [box, hostile] = GetParam();
  const Outcome& expected = expectedOutcome(hostile, box);

  ReplaySession session;
  prepare(session, box, hostile.text);
  const Observed before = observe(session);
  ASSERT_TRUE(session.click(box.page->button));

  if (!expected.errorBoxText.empty()) {
    EXPECT_EQ(session.errors(), std::vector<std::string>{expected.errorBoxText});
    expectSame(observe(session), stateAfterFailure(before, box));
    return;
  }
  // A clamped text leaves the same state as typing its clamped value.
  EXPECT_TRUE(session.errors().empty());
  EXPECT_EQ(session.controls().text(box.edit), expected.shown);
  ReplaySession typedClampedValue;
  prepare(typedClampedValue, box, expected.shown);
  typedClampedValue.click(box.page->button);
  expectSame(observe(session), observe(typedClampedValue));
}

INSTANTIATE_TEST_SUITE_P(EveryBoxEveryText, HostileInputTest,
                         ::testing::Combine(::testing::ValuesIn(kBoxes), ::testing::ValuesIn(hostileTexts())),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace carrierstats
