// Solves the charge-neutral crystal for lines "material T N_D N_A ΔE_D ΔE_A"
// (K, cm⁻³, eV) on standard input and prints, for each, one line of JSON with
// the results under the names of the replay dump's `derived.Doping`, the
// regime, or {"error": message}. The material is picked as the combo box
// picks it, in a session after start-up, so the constants and parameters
// are the program's own.
#include <array>
#include <charconv>
#include <iostream>
#include <sstream>
#include <string>

#include "control_names.h"
#include "doping.h"
#include "real_text.h"
#include "replay_session.h"
#include "simulation_error.h"

namespace carrierstats {
namespace {

void appendMember(std::string& out, std::string_view name, double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out += (out.size() > 1 ? ",\"" : "\"") + std::string(name) + "\":" + std::string(buffer.data(), result.ptr);
}

std::string resultJson(const DopingResult& result) {
  const CarrierStatistics& s = result.statistics;
  std::string out = "{";
  appendMember(out, "T", s.temperature);
  appendMember(out, "BandGap", s.bandGap);
  appendMember(out, "FermiLevel", s.fermiLevel);
  appendMember(out, "Nc", s.electrons.effectiveDensity);
  appendMember(out, "Nv", s.holes.effectiveDensity);
  appendMember(out, "n", s.electrons.density);
  appendMember(out, "p", s.holes.density);
  appendMember(out, "IntrinsicLevel", s.intrinsicLevel);
  appendMember(out, "ni", s.intrinsicDensity);
  appendMember(out, "DonorDensity", result.doping.donorDensity);
  appendMember(out, "AcceptorDensity", result.doping.acceptorDensity);
  appendMember(out, "DonorLevel", result.donorLevel);
  appendMember(out, "AcceptorLevel", result.acceptorLevel);
  appendMember(out, "IonizedDonors", result.ionizedDonors);
  appendMember(out, "IonizedAcceptors", result.ionizedAcceptors);
  return out + ",\"Regime\":\"" + std::string(regimeName(result.regime)) + "\"}";
}

// Messages here are the program's own Japanese texts or an ASCII name.
std::string errorJson(const std::string& message) { return "{\"error\":\"" + message + "\"}"; }

std::string solveLine(ReplaySession& session, const std::string& line) {
  std::istringstream fields(line);
  std::string material;
  std::array<std::string, 5> numbers;
  fields >> material;
  for (std::string& number : numbers) fields >> number;
  if (numbers.back().empty()) return errorJson("expected: material T ND NA dED dEA");
  try {
    session.typeText(kComboBoxName, material);
    if (session.model().materialName() != material) return errorJson("unknown material");
    std::array<double, 5> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = storeAsDouble(parseReal(numbers[i]));
    return resultJson(solveDoping(session.model().state(), values[0], {values[1], values[2], values[3], values[4]}));
  } catch (const SimulationError& error) {
    return errorJson(error.message());
  }
}

}  // namespace
}  // namespace carrierstats

int main() {
  carrierstats::ReplaySession session;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << carrierstats::solveLine(session, line) << '\n';
  }
  return 0;
}
