#pragma once

#include <QWebEnginePage>

namespace carrierstats {

// The viewer's page. While the browser runs without its sandbox, it keeps to
// the pages built into the program: a navigation to any other scheme is
// refused, so no page from outside can reach an unprotected renderer.
class NavigationGuardedPage : public QWebEnginePage {
  Q_OBJECT

 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

}  // namespace carrierstats
