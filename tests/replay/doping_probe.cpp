// Solves the charge-neutral crystal for lines "material T N_D N_A ΔE_D ΔE_A"
// (K, cm⁻³, eV) on standard input and prints, for each, one line of JSON with
// the results under the names of the replay dump's `derived.Doping`, the
// regime, or {"error": message}. The material is picked as the combo box
// picks it, in a session after start-up, so the constants and parameters
// are the program's own.
#include <array>
#include <iostream>
#include <sstream>
#include <string>

#include "control_names.h"
#include "doping.h"
#include "json_dump.h"
#include "json_text.h"
#include "real_text.h"
#include "replay_session.h"
#include "simulation_error.h"

namespace carrierstats {
namespace {

std::string resultJson(const DopingResult& result) {
  nlohmann::ordered_json members = derivedStatistics(result.statistics);
  members["DonorDensity"] = result.doping.donorDensity;
  members["AcceptorDensity"] = result.doping.acceptorDensity;
  members["DonorLevel"] = result.donorLevel;
  members["AcceptorLevel"] = result.acceptorLevel;
  members["IonizedDonors"] = result.ionizedDonors;
  members["IonizedAcceptors"] = result.ionizedAcceptors;
  members["Regime"] = regimeName(result.regime);
  return jsonText(members);
}

std::string errorJson(const std::string& message) { return jsonText({{"error", message}}); }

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
