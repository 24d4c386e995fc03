// Fuzz target: a material of the user's own made of any text (its name and
// five values, one a line, as a settings file or the form may hand them
// over), then any actions with that material chosen. The check must refuse
// with a reason and change nothing, or accept a material inside the allowed
// ranges, which then runs every page under the rules a built-in one keeps.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "control_names.h"
#include "json_dump.h"
#include "replay_actions.h"
#include "state_invariants.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "user material property broken: %s\n", what.c_str());
  std::abort();
}

bool inside(double value, double lowest, bool lowestAllowed, double highest) {
  return (lowestAllowed ? value >= lowest : value > lowest) && value <= highest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace carrierstats;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  MaterialTexts texts;
  auto nextLine = [&input] {
    const size_t end = std::min(input.find('\n'), input.size());
    std::string line(input.substr(0, end));
    input.remove_prefix(std::min(end + 1, input.size()));
    return line;
  };
  texts.name = nextLine();
  for (std::string& value : texts.values) value = nextLine();

  ReplaySession session;
  if (const std::optional<std::string> refusal = session.defineMaterial(texts)) {
    if (refusal->empty()) fail("refused without a reason");
    if (!session.model().materials().userMaterials().empty()) fail("refused, yet added");
    return 0;
  }
  const UserMaterial& material = session.model().materials().userMaterials().front();
  if (material.name != texts.name || material.name.empty() || findSemiconductor(material.name) != nullptr)
    fail("accepted a name it must refuse");
  if (!inside(material.bandGapAtZero, 0, false, 10) || !inside(material.varshniAlpha, 0, true, 0.1) ||
      !inside(material.varshniBeta, 0, false, 1e6) || !inside(material.electronMassRatio, 0.001, true, 20) ||
      !inside(material.holeMassRatio, 0.001, true, 20))
    fail("accepted a value outside its range");

  StateInvariants invariants;
  std::vector<ReplayAction> actions{{false, kComboBoxName, texts.name, false}};
  const std::vector<ReplayAction> rest = actionsFromBytes(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  actions.insert(actions.end(), rest.begin(), rest.end());
  for (size_t i = 0; i < actions.size(); ++i)
    if (auto problem = invariants.apply(session, actions[i]))
      fail("after action " + std::to_string(i + 1) + ": " + *problem);
  if (auto problem = dumpProblem(dumpJson(session))) fail("at the end: " + *problem);
  return 0;
}
