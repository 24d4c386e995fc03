#include "navigation_guarded_page.h"

#include "web_engine_process.h"

namespace carrierstats {

bool NavigationGuardedPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  if (WebEngineRunsWithoutSandbox() && url.scheme() != QLatin1String("qrc")) return false;
  return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

}  // namespace carrierstats
