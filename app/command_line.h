#pragma once

#include <optional>

#include <QString>

namespace carrierstats {

// `carrierstats --batch SCRIPT --out DIR`: run a replay script in the window
// without showing it and save each dump with its figures into DIR.
struct BatchRequest {
  QString script;
  QString outFolder;
};

// What the command line asks for: the window (no --batch; other arguments
// are left alone), a batch run, or a usage error's text.
struct CommandLine {
  std::optional<BatchRequest> batch;
  QString error;
};

CommandLine readCommandLine(int argc, const char* const* argv);

}  // namespace carrierstats
