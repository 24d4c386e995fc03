#include <iostream>
#include <optional>

#include <QApplication>

#include "command_line.h"
#include "display_requirement.h"
#include "font_configuration_preload.h"
#include "start_up.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = carrierstats::answerCommandLine(argc, argv, std::cout, std::cerr))
    return *status;
  // Qt sees the program's name only: the program has no other options.
  int qtArgumentCount = 1;
  carrierstats::FontConfigurationPreload fontConfiguration;
  carrierstats::DisplayRequirement displayRequirement;
  QApplication application(qtArgumentCount, argv);
  displayRequirement.end();
  fontConfiguration.wait();
  // Where the user's files live: ~/.config/carrierstats/ on Linux, with the
  // materials in materials.json and the settings of earlier versions in carrierstats.conf.
  QCoreApplication::setOrganizationName(QStringLiteral("carrierstats"));
  QCoreApplication::setApplicationName(QStringLiteral("carrierstats"));
  // Wayland desktops find the menu entry, and with it the icon, by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("carrierstats"));
  return carrierstats::runGuarded(
      [] {
        const carrierstats::ProgramWindows windows = carrierstats::openProgramWindows();
        QApplication::exec();
      },
      [](const QString& boxText) { carrierstats::showErrorBox(boxText); });
}
