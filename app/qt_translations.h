#pragma once

namespace carrierstats {

// Qt's own dialogs and context menus (the file dialog's buttons, "Look in",
// "File name", an edit box's Undo and Paste) speak Japanese like the rest of
// the program, whatever the system's language: Qt's Japanese catalogue
// (Debian package qt6-translations-l10n) is loaded from Qt's translations
// folder, and their dates follow the Japanese locale. Without the catalogue
// they stay in English. Call once after the application object exists;
// returns whether the catalogue was loaded.
bool installQtJapaneseTranslations();

}  // namespace carrierstats
