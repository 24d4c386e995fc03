#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace carrierstats {

// The languages the program speaks. Japanese is its own: its texts are the
// source texts, and the replay tool's dumps keep them whatever is chosen.
enum class Language { Japanese, English };

// "ja" or "en", as --language and the user's settings write them.
QString codeOf(Language language);
std::optional<Language> languageOfCode(const QString& code);

// The system's language for the program: Japanese when the first UI
// language is Japanese or the locale is C or POSIX (where the program has
// always spoken Japanese), English otherwise.
Language systemLanguage(const QStringList& uiLanguages, const QString& localeName);

// The language to start in: --language, else the one the user chose in the
// window, else the system's.
Language chooseLanguage(std::optional<Language> commandLine, std::optional<Language> stored, Language system);

// The choice made in the window, kept in the user's settings
// (~/.config/carrierstats/carrierstats.conf, key "language") for the next start.
std::optional<Language> storedLanguage();
void storeLanguage(Language language);

// Installs the program's translation and Qt's own (its dialogs, an edit
// box's menu) for the language, and makes its locale the default one, so
// that dates in Qt's dialogs and the built-in pages (whose English versions
// the resources offer under lang="en") follow. Call once, after the
// application object exists.
void installLanguage(Language language);

// The language installed last; Japanese before any.
Language installedLanguage();

}  // namespace carrierstats
