#include <iostream>
#include <vector>

#include <QApplication>
#include <QLocale>

#include "batch_run.h"
#include "command_line.h"
#include "display_requirement.h"
#include "font_configuration_preload.h"
#include "start_up.h"

int main(int argc, char* argv[]) {
  // The few regular expressions matched here (Qt Charts' axis label formats
  // among them) run on short texts: compiling them to machine code would only
  // cost about 0.4 MB of code and writable, executable pages.
  if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT")) qputenv("QT_ENABLE_REGEXP_JIT", "0");
  const carrierstats::CommandLine commandLine = carrierstats::readCommandLine(argc, argv, std::cout, std::cerr);
  if (commandLine.exitStatus) return *commandLine.exitStatus;
  // A batch run shows nothing, so it needs no display, whatever the environment names.
  if (commandLine.batch) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt sees the program's name and its own options only; the rest of the
  // command line is the program's. Qt keeps pointers into the list while
  // the application lives.
  std::vector<char*> qtArguments{argv[0]};
  for (const char* argument : commandLine.qtArguments) qtArguments.push_back(const_cast<char*>(argument));
  qtArguments.push_back(nullptr);
  int qtArgumentCount = static_cast<int>(qtArguments.size()) - 1;
  carrierstats::FontConfigurationPreload fontConfiguration;
  carrierstats::DisplayRequirement displayRequirement;
  QApplication application(qtArgumentCount, qtArguments.data());
  displayRequirement.end();
  fontConfiguration.wait();
  const carrierstats::Language systemLanguage =
      carrierstats::systemLanguage(QLocale::system().uiLanguages(), QLocale::system().name());
  if (commandLine.batch) {
    // A batch run reads none of the user's settings.
    carrierstats::useProgramFontAndTranslations(commandLine.language.value_or(systemLanguage));
    return carrierstats::runBatch(*commandLine.batch, std::cerr);
  }
  // Where the user's files live: ~/.config/carrierstats/ on Linux, with the
  // materials in materials.json and the settings (the language chosen in
  // the window, the materials of earlier versions) in carrierstats.conf.
  QCoreApplication::setOrganizationName(QStringLiteral("carrierstats"));
  QCoreApplication::setApplicationName(QStringLiteral("carrierstats"));
  const carrierstats::Language language =
      carrierstats::chooseLanguage(commandLine.language, carrierstats::storedLanguage(), systemLanguage);
  // Wayland desktops find the menu entry, and with it the icon, by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("carrierstats"));
  return carrierstats::runGuarded(
      [language] {
        const carrierstats::ProgramWindows windows = carrierstats::openProgramWindows(language);
        QApplication::exec();
      },
      [](const QString& boxText) { carrierstats::showErrorBox(boxText); });
}
