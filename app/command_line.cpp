#include "command_line.h"

#include <string_view>

namespace carrierstats {

namespace {

CommandLine usageError(const QString& problem) {
  return {std::nullopt, problem + QStringLiteral("\nusage: carrierstats --batch SCRIPT --out DIR")};
}

}  // namespace

CommandLine readCommandLine(int argc, const char* const* argv) {
  bool batch = false;
  for (int index = 1; index < argc; ++index) batch = batch || std::string_view(argv[index]) == "--batch";
  if (!batch) return {};

  std::optional<QString> script;
  std::optional<QString> outFolder;
  for (int index = 1; index < argc; ++index) {
    const std::string_view option(argv[index]);
    std::optional<QString>* value = option == "--batch" ? &script : option == "--out" ? &outFolder : nullptr;
    const QString name = QString::fromLocal8Bit(argv[index]);
    if (value == nullptr) return usageError(QStringLiteral("unknown argument '%1'").arg(name));
    if (value->has_value()) return usageError(QStringLiteral("%1 given twice").arg(name));
    if (++index == argc) return usageError(QStringLiteral("%1 needs a value").arg(name));
    *value = QString::fromLocal8Bit(argv[index]);
  }
  if (!outFolder) return usageError(QStringLiteral("--out DIR is missing"));
  return {BatchRequest{*script, *outFolder}, {}};
}

}  // namespace carrierstats
