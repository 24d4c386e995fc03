#include <QApplication>

#include "display_requirement.h"
#include "font_configuration_preload.h"
#include "start_up.h"

int main(int, char* argv[]) {
  // The program takes no command line: Qt sees the program's name only.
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
  return carrierstats::runGuarded(
      [] {
        const carrierstats::ProgramWindows windows = carrierstats::openProgramWindows();
        QApplication::exec();
      },
      [](const QString& boxText) { carrierstats::showErrorBox(boxText); });
}
