#include "program_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace carrierstats {

namespace {

constexpr char kSettingsKey[] = "language";

Language installed = Language::Japanese;

// Loads a catalogue into a translator owned by the application; a missing
// catalogue leaves those texts in their source language.
void installCatalogue(const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(name, folder))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace

QString codeOf(Language language) {
  return language == Language::Japanese ? QStringLiteral("ja") : QStringLiteral("en");
}

std::optional<Language> languageOfCode(const QString& code) {
  if (code == u"ja") return Language::Japanese;
  if (code == u"en") return Language::English;
  return std::nullopt;
}

Language systemLanguage(const QStringList& uiLanguages, const QString& localeName) {
  if (localeName == u"C" || localeName == u"POSIX") return Language::Japanese;
  if (!uiLanguages.isEmpty()) {
    const QString first = uiLanguages.first();
    if (first == u"C" || first == u"POSIX") return Language::Japanese;
    if (QLocale(first).language() == QLocale::Japanese) return Language::Japanese;
  }
  return Language::English;
}

Language chooseLanguage(std::optional<Language> commandLine, std::optional<Language> stored, Language system) {
  if (commandLine) return *commandLine;
  if (stored) return *stored;
  return system;
}

std::optional<Language> storedLanguage() {
  return languageOfCode(QSettings().value(QLatin1String(kSettingsKey)).toString());
}

void storeLanguage(Language language) { QSettings().setValue(QLatin1String(kSettingsKey), codeOf(language)); }

void installLanguage(Language language) {
  installed = language;
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (language == Language::Japanese) {
    // Qt's dialogs speak Japanese too (Debian's qt6-translations-l10n), with
    // dates and sizes in the Japanese way (the file dialog's 更新日); the
    // window's face is cut with the characters written here, these among them.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    installCatalogue(QStringLiteral("qtbase_ja"), qtFolder);
    return;
  }
  // Qt's own texts are English already; the program's come from its catalogue.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  installCatalogue(QStringLiteral("carrierstats_en"), QStringLiteral(":/translations"));
}

Language installedLanguage() { return installed; }

}  // namespace carrierstats
