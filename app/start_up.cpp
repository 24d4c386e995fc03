#include "start_up.h"

#include <optional>
#include <string>

#include <QApplication>

#include "error_box_text.h"
#include "qt_translations.h"
#include "window_font.h"
#include "window_layout.h"

namespace carrierstats {

ProgramWindows openProgramWindows() {
  installQtJapaneseTranslations();
  // Every text the program shows, Qt's own included, is drawn in the
  // window's one Japanese face: Japanese in a face without it would pull in
  // a second Japanese face (2 MB more at start-up).
  installDesignFontSubstitute();
  QApplication::setFont(designFont(mainWindowSettings().fontHeight));
  ProgramWindows windows;
  windows.mainWindow = std::make_unique<MainWindow>();
  windows.viewer = std::make_unique<LaboratoryViewer>();
  windows.mainWindow->setLaboratoryViewer(windows.viewer.get());
  windows.mainWindow->showCentred();
  return windows;
}

int runGuarded(const std::function<void()>& startUpAndRun, const ErrorBoxPresenter& presentErrorBox) {
  if (const std::optional<std::string> error = callHandler(startUpAndRun))
    presentErrorBox(QString::fromStdString(*error));
  return 0;
}

}  // namespace carrierstats
