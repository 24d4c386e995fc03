// carrierstats-replay [SCRIPT]: runs recorded user actions against the
// simulation without a window and prints the state as JSON lines.
#include <fstream>
#include <iostream>
#include <string>

#include "replay_script.h"

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "-";
  if (path == "-") return carrierstats::runReplayScript(std::cin, std::cout, std::cerr);
  std::ifstream script(path, std::ios::binary);
  if (!script) {
    std::cerr << "cannot read " << path << '\n';
    return 1;
  }
  return carrierstats::runReplayScript(script, std::cout, std::cerr);
}
