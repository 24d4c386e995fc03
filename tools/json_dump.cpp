/*
 * Writes a replay session as one JSON object on a single line, appending every piece to one
 * string. dumpJson calls the section writers in a fixed order, from errors to derived quantities.
 * Each section writer emits its own key and brackets, while dumpJson puts the commas between
 * sections. Where members come from a loop, the last character written tells whether a comma is
 * due, so nothing may be appended between the opening brace and the first member.
 */
#include "json_dump.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

#include "chart_layout.h"
#include "control_names.h"
#include "simulation_state_fields.h"

namespace carrierstats {

namespace {

// A JSON string; bytes that are not valid UTF-8 become U+FFFD so that the
// line stays valid JSON whatever the user typed.
void appendString(std::string& out, std::string_view text) {
  out += '"';
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
      ++i;
    } else if (byte < 0x20) {
      std::array<char, 8> escape{};
      std::snprintf(escape.data(), escape.size(), "\\u%04x", byte);
      out += escape.data();
      ++i;
    } else if (byte < 0x80) {
      out += static_cast<char>(byte);
      ++i;
    } else {
      // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
      // an impossible lead. For 0xE3, shifting right by 4 gives 0xE, so three bytes.
      const size_t length = (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
      // The bounds test comes first, so the loop below never reads past the end when the text
      // stops in the middle of a sequence.
      bool valid = length != 0 && i + length <= text.size();
      for (size_t k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
      if (valid) {
        // Reject overlong forms, surrogates and code points beyond U+10FFFF.
        char32_t code = byte & (0x7F >> length);
        // Each continuation byte adds six bits: E3 81 82 starts as 3, becomes 0xC1, then 0x3042.
        for (size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // Indexed by sequence length: the smallest code point that needs that many bytes. C0 80
        // decodes to 0, which is below 0x80, so it is rejected as overlong.
        constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
        valid = code >= kSmallest[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
      }
      if (valid) {
        out.append(text.substr(i, length));
        i += length;
      } else {
        // Skips one byte, not the claimed length, so valid text straight after a bad byte is kept.
        // C0 80 gives two replacements.
        out += "\\ufffd";
        ++i;
      }
    }
  }
  out += '"';
}

void appendNumber(std::string& out, double value) {
  std::array<char, 32> buffer{};
  // Without a precision, to_chars writes the shortest decimal that reads back as the same double,
  // at most 24 characters. It adds no terminator, hence the append up to result.ptr.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), result.ptr);
}

void appendNumber(std::string& out, int value) { out += std::to_string(value); }

// Written as a quoted string with 21 significant digits, because a JSON reader that parses numbers
// as double would drop the extra precision.
void appendExtended(std::string& out, ExtendedReal value) {
  std::array<char, 48> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.20Le", value);
  appendString(out, buffer.data());
}

// The element type decides the form at compile time: extended samples become strings, others plain
// numbers. An empty array gives [].
template <typename Element>
void appendArray(std::string& out, std::string_view name, const SampleArray<Element>& array) {
  appendString(out, name);
  out += ":[";
  for (int i = 0; i < array.length(); ++i) {
    if (i > 0) out += ',';
    if constexpr (std::is_same_v<Element, ExtendedReal>)
      appendExtended(out, array[i]);
    else
      appendNumber(out, array[i]);
  }
  out += ']';
}

template <typename Value>
void appendMember(std::string& out, std::string_view name, Value value) {
  // An opening brace as the last character means that no member precedes this one. The string must
  // not be empty, since back() would then be undefined.
  if (out.back() != '{') out += ',';
  appendString(out, name);
  out += ':';
  appendNumber(out, value);
}

constexpr auto kDumpedControls = std::to_array<std::string_view>({
    kComboBoxName, kEditAbsoluteTemperature, kEditFermiLevelECD, kEditFermiLevelHCD,
    kLabelAbsoluteTemperatureFD, kLabelTemperatureFD, kLabelSemiconductorECD, kLabelAbsoluteTemperatureECD,
    kLabelTemperatureECD, kLabelFermiLevelECD, kLabelShowElectronConcentrationInEC, kLabelSemiconductorHCD,
    kLabelAbsoluteTemperatureHCD, kLabelTemperatureHCD, kLabelFermiLevelHCD, kLabelShowHoleConcentrationInEV,
    kLabel26, kLabel31,
    kButtonFermiDiracDistributionSimulation, kButton1, kButtonElectronConcentrationDistributionSimulation,
    kButtonHoleConcentrationDistributionSimulation, kButtonShowElectronConcentrationInEC,
    kButtonShowHoleConcentrationInEV,
});

void appendFields(std::string& out, const SimulationState& state) {
  out += "\"fields\":{";
  // The tables pair a name with a pointer to member, so a field added to one of them is dumped
  // without a change here.
  for (const auto& [name, field] : kViewFlagFields) appendMember(out, name, state.*field);
  for (const auto& [name, field] : kIndexFields) appendMember(out, name, state.*field);
  for (const auto& [name, field] : kRealFields) appendMember(out, name, state.*field);
  out += '}';
}

void appendArrays(std::string& out, const SimulationState& s) {
  out += "\"arrays\":{";
  appendArray(out, "Energy", s.Energy);
  out += ',';
  appendArray(out, "FermiDiracDistributionFunction", s.FermiDiracDistributionFunction);
  out += ',';
  appendArray(out, "DensityOfStates", s.DensityOfStates);
  out += ',';
  appendArray(out, "ElectronConcentrationDistribution", s.ElectronConcentrationDistribution);
  out += ',';
  appendArray(out, "HoleConcentrationDistribution", s.HoleConcentrationDistribution);
  out += '}';
}

void appendControls(std::string& out, const HeadlessControls& controls) {
  out += "\"controls\":{";
  for (std::string_view name : kDumpedControls) {
    if (out.back() != '{') out += ',';
    appendString(out, name);
    out += ":{\"text\":";
    appendString(out, controls.text(name));
    // The enabled state is asked only for names with this prefix, since HeadlessControls holds one
    // for buttons alone and throws for other controls.
    if (name.starts_with("Button")) out += controls.isEnabled(name) ? ",\"enabled\":true" : ",\"enabled\":false";
    out += '}';
  }
  out += '}';
}

void appendCharts(std::string& out, const Simulation& simulation) {
  out += "\"charts\":{";
  // Each chart is an array of series, and each series an array of [x, y] pairs in the model's
  // order. A chart without series gives [].
  for (const ChartLayout& layout : mainWindowCharts()) {
    if (out.back() != '{') out += ',';
    appendString(out, layout.name);
    out += ":[";
    const ChartModel& chart = simulation.chart(layout.id);
    for (int series = 0; series < chart.seriesCount(); ++series) {
      if (series > 0) out += ',';
      out += '[';
      bool first = true;
      for (const ChartPoint& point : chart.series(series).points()) {
        if (!first) out += ',';
        first = false;
        out += '[';
        appendNumber(out, point.x);
        out += ',';
        appendNumber(out, point.y);
        out += ']';
      }
      out += ']';
    }
    out += ']';
  }
  out += '}';
}

// What a run derived, under the names of the replay format: energies in eV
// from E_V, densities in cm⁻³, the temperature in K.
void appendStatistics(std::string& out, const CarrierStatistics& statistics) {
  // The brace must come first: appendMember looks at it to leave out the comma before the first
  // member.
  out += '{';
  appendMember(out, "T", statistics.temperature);
  appendMember(out, "BandGap", statistics.bandGap);
  appendMember(out, "FermiLevel", statistics.fermiLevel);
  appendMember(out, "Nc", statistics.electrons.effectiveDensity);
  appendMember(out, "Nv", statistics.holes.effectiveDensity);
  appendMember(out, "n", statistics.electrons.density);
  appendMember(out, "p", statistics.holes.density);
  appendMember(out, "IntrinsicLevel", statistics.intrinsicLevel);
  appendMember(out, "ni", statistics.intrinsicDensity);
  out += '}';
}

// Every page that derives quantities from its runs, under its name in the
// dump's `derived` member.
constexpr std::array<std::pair<std::string_view, const ConcentrationPage*>, 2> kDerivingPages{{
    {"ECD", &kElectronConcentrationPage},
    {"HCD", &kHoleConcentrationPage},
}};

void appendDerived(std::string& out, const Simulation& simulation) {
  out += "\"derived\":{";
  for (const auto& [name, page] : kDerivingPages) {
    if (out.back() != '{') out += ',';
    appendString(out, name);
    out += ':';
    const ConcentrationRunRecord* run = simulation.completedRun(*page);
    // A page without a completed run keeps its key and gets null, so the set of keys does not
    // depend on what was run.
    if (run == nullptr)
      out += "null";
    else
      appendStatistics(out, run->statistics);
  }
  out += '}';
}

}  // namespace

std::string dumpJson(const ReplaySession& session) {
  std::string out = "{\"errors\":[";
  for (size_t i = 0; i < session.errors().size(); ++i) {
    if (i > 0) out += ',';
    appendString(out, session.errors()[i]);
  }
  out += "],";
  const SimulationState& state = session.model().state();
  appendFields(out, state);
  out += ',';
  appendArrays(out, state);
  out += ',';
  appendControls(out, session.controls());
  out += ',';
  appendCharts(out, session.model());
  out += ',';
  appendDerived(out, session.model());
  out += '}';
  return out;
}

}  // namespace carrierstats
