#pragma once

#include <string>
#include <string_view>

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "control_names.h"
#include "main_window.h"
#include "program_language.h"
#include "replay_lines.h"
#include "replay_session.h"

namespace carrierstats {

// The window as a user meets it: shown, with the error boxes recorded.
struct ShownWindow {
  MainWindow window;
  QStringList errorBoxes;

  ShownWindow();
};

// The text a control shows, read from the widget itself.
QString shownText(const QWidget* widget);

// Whether a text holds kana, CJK ideographs and their punctuation, or
// full-width forms: what an English window must not show.
bool holdsJapanese(const QString& text);

// A control's design name as Qt writes an objectName.
inline QString nameOf(std::string_view control) { return QString::fromUtf8(control); }

// The replay script's actions as the window tests list them.
inline QString typeAction(std::string_view control, std::string_view text) {
  return QString::fromStdString(typeLine(control, text));
}
inline QString clickAction(std::string_view button) { return QString::fromStdString(clickLine(button)); }
inline QString keepAction(std::string_view page) { return QString::fromStdString(keepLine(page)); }
inline QString forgetAction(std::string_view page) { return QString::fromStdString(forgetLine(page)); }

// Types the text key by key into the widget with the focus; a character
// beyond ASCII comes as an input method's direct key carrying its text, as
// a Japanese keyboard in full-width mode sends it (QTest types ASCII only).
void typeKeys(QWidget* target, const QString& text);

// Performs one action of the replay script language ("text CONTROL VALUE",
// "click BUTTON", "keep PAGE", "forget PAGE") in the window the way a user
// would: the text is typed over the whole old one, the button is clicked
// with the mouse, the page to keep or forget is brought to the front and
// its 残す or 消去 clicked.
void performInWindow(MainWindow& window, const QString& action);
// The same action on a headless replay session.
void performInReplay(ReplaySession& session, const QString& action);
// Each action in the window as a user does it, and in the replay session.
void performInBoth(MainWindow& window, ReplaySession& session, const QStringList& actions);

// The first difference of a control's text, enabled or checked state, or a
// chart's drawn series or kept sets, between the window and the replay
// session; empty where they agree.
QString differenceFromReplay(const MainWindow& window, const ReplaySession& session);
// Fails the current test where a control's text or enabled state, or a chart's
// drawn series or kept sets, differs between the window and the replay session.
void compareWithReplay(const MainWindow& window, const ReplaySession& session);

// Pairs of shown controls whose areas in the window meet, one inside the
// other excepted (a control on a page, a label on a chart), as "A over B".
QSet<QString> overlappingControls(const MainWindow& window);

// Sets QT_QPA_PLATFORM to offscreen unless the caller chose a platform.
void useOffscreenPlatformUnlessSet();

// The language that CARRIERSTATS_TEST_LANGUAGE names (ja by default), for a
// test that ctest runs in each; any other code stops the test.
Language languageUnderTest();

}  // namespace carrierstats
