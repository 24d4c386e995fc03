#include "web_engine_process.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QtGlobal>
#include <cstdio>

namespace carrierstats {

namespace {
constexpr char kDisableSandboxVariable[] = "QTWEBENGINE_DISABLE_SANDBOX";
}

void PrepareWebEngineForProcess() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (geteuid() != 0 || WebEngineRunsWithoutSandbox()) return;
  qputenv(kDisableSandboxVariable, "1");
  std::fputs("carrierstats: running as root, so the web page viewer runs without its sandbox "
             "and shows only the built-in pages\n",
             stderr);
}

// The browser reads the variable itself, by presence alone.
bool WebEngineRunsWithoutSandbox() { return qEnvironmentVariableIsSet(kDisableSandboxVariable); }

}  // namespace carrierstats
