#pragma once

namespace carrierstats {

// Readies the process for the web view; call it before the QApplication is
// constructed. Shares OpenGL contexts, as the web view requires. When the
// program runs as root, where the browser refuses its sandbox and would end
// the whole process, it turns the sandbox off and says so on stderr.
void PrepareWebEngineForProcess();

// Whether the browser runs (or will run) without its sandbox in this process.
bool WebEngineRunsWithoutSandbox();

}  // namespace carrierstats
