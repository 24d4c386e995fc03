// carrierstats-replay [SCRIPT]: runs recorded user actions against the
// simulation without a window and prints the state as JSON lines.
#include <fstream>
#include <iostream>
#include <string>

#include "replay_script.h"

namespace {

constexpr char kUsage[] =
    "Usage: carrierstats-replay [SCRIPT]\n"
    "       carrierstats-replay --help | --version\n"
    "Runs the actions of SCRIPT (or of standard input when SCRIPT is missing or -) against the\n"
    "simulation of carrierstats without a window, and prints the state as one line of JSON for\n"
    "each dump. A script line is one of:\n"
    "  text CONTROL VALUE                    type VALUE into an edit box or the material box\n"
    "  click BUTTON                          press a button\n"
    "  dump                                  print the state\n"
    "  material NAME Eg0 alpha beta me mh    define a material of the script's own\n"
    "Exit status: 0 when every line was understood, 1 when SCRIPT cannot be read, 2 when a line\n"
    "was not understood (standard error says which). The format is described in\n"
    "man carrierstats-replay.\n";

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "-";
  if (path == "--help") {
    std::cout << kUsage;
    return 0;
  }
  if (path == "--version") {
    std::cout << "carrierstats-replay " CARRIERSTATS_VERSION "\n";
    return 0;
  }
  if (path == "-") return carrierstats::runReplayScript(std::cin, std::cout, std::cerr);
  std::ifstream script(path, std::ios::binary);
  if (!script) {
    std::cerr << "cannot read " << path << '\n';
    return 1;
  }
  return carrierstats::runReplayScript(script, std::cout, std::cerr);
}
