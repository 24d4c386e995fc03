#include "replay_script.h"

#include <string>

#include "json_dump.h"
#include "replay_session.h"

namespace carrierstats {

namespace {

bool isBlankOrComment(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  return first == std::string::npos || line[first] == '#';
}

// "material NAME Eg0 alpha beta me mh": the name is everything before the
// last five space-separated values, so that it may hold spaces itself.
std::string defineMaterial(ReplaySession& session, const std::string& arguments) {
  MaterialTexts texts;
  size_t end = arguments.size();
  for (size_t value = kMaterialQuantityCount; value-- > 0;) {
    const size_t space = end == 0 ? std::string::npos : arguments.rfind(' ', end - 1);
    if (space == std::string::npos) return "material needs a name and five numbers";
    texts.values[value] = arguments.substr(space + 1, end - space - 1);
    end = space;
  }
  texts.name = arguments.substr(0, end);
  return session.defineMaterial(texts).value_or("");
}

// The reason a line is not understood, or empty when it ran.
std::string runLine(ReplaySession& session, const std::string& line, std::ostream& output) {
  const size_t verbEnd = line.find(' ');
  const std::string verb = line.substr(0, verbEnd);
  const std::string arguments = verbEnd == std::string::npos ? "" : line.substr(verbEnd + 1);
  if (verb == "dump") {
    if (!arguments.empty()) return "dump takes no argument";
    output << dumpJson(session) << '\n';
    session.clearErrors();
    return {};
  }
  if (verb == "click") {
    if (arguments.empty()) return "click needs a button";
    if (!session.click(arguments)) return "unknown button '" + arguments + "'";
    return {};
  }
  if (verb == "text") {
    const size_t controlEnd = arguments.find(' ');
    const std::string control = arguments.substr(0, controlEnd);
    if (control.empty()) return "text needs a control and a value";
    if (!acceptsTypedText(control)) return "unknown control '" + control + "'";
    if (controlEnd == std::string::npos) return "text needs a value after the control";
    session.typeText(control, arguments.substr(controlEnd + 1));
    return {};
  }
  if (verb == "material") return defineMaterial(session, arguments);
  return "unknown verb '" + verb + "'";
}

}  // namespace

int runReplayScript(std::istream& script, std::ostream& output, std::ostream& diagnostics) {
  ReplaySession session;
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (isBlankOrComment(line)) continue;
    const std::string reason = runLine(session, line, output);
    if (!reason.empty()) {
      output.flush();
      diagnostics << "line " << number << ": " << reason << '\n';
      return 2;
    }
  }
  output.flush();
  return 0;
}

}  // namespace carrierstats
