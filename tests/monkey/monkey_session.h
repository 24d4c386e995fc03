#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "laboratory_viewer.h"
#include "main_window.h"
#include "replay_session.h"

namespace carrierstats {

// The main window and a replay session, driven in step. Each monkey action
// acts on the window as a user would and hands the session the replay lines
// that mean the same (replay()); an action without a replay verb says what
// it did to the window (windowOnly()). After each action the two must agree:
// every control's text, enabled and checked state, every chart's drawn
// series, what the runs derived, and the error boxes shown.
class MonkeySession {
 public:
  MonkeySession();
  ~MonkeySession();
  MonkeySession(const MonkeySession&) = delete;
  MonkeySession& operator=(const MonkeySession&) = delete;

  // Performs one action line (see monkey_actions.h), lets every pending run
  // and repaint happen, and checks the invariants: the problem found, or
  // nothing.
  std::optional<QString> perform(const QString& action);

  // The replay script of everything performed so far, each window-only
  // action as a comment before the lines it became, and the window-only
  // actions alone.
  const QStringList& replayScript() const { return replayScript_; }
  const QStringList& windowOnlyActions() const { return windowOnlyActions_; }

  // What an action's performer uses.
  MainWindow& window() { return window_; }
  ReplaySession& session() { return session_; }
  LaboratoryViewer& laboratoryViewer() { return laboratoryViewer_; }
  QString exportFolder() const { return exportFolder_.path(); }
  // Performs a line of the replay script in the session: the reason a
  // material is refused, or an empty text.
  std::string replay(const QString& line);
  // Records that the action acted on the window alone.
  void windowOnly(const QString& action);
  // A problem that the action itself saw.
  void report(const QString& problem);
  // Lets every pending run, repaint and timer happen.
  void settle();

 private:
  struct RunOutcome {
    bool fromSlider;
    std::optional<std::string> error;
  };

  void followSliders();
  void replaySliderRun(std::string_view box, std::string_view runButton, const QString& text);
  void presentErrorBox(const QString& text);
  std::optional<QString> check();

  QTemporaryDir exportFolder_;
  LaboratoryViewer laboratoryViewer_;
  MainWindow window_;
  ReplaySession session_;
  QStringList replayScript_;
  QStringList windowOnlyActions_;
  // Within the action being performed:
  QString action_;
  QStringList problems_;
  QStringList errorBoxesShown_;
  QStringList errorBoxesExpected_;
  bool replayingSliderRun_ = false;
  // The last handler run, which decides whether the sliders' message shows.
  std::optional<RunOutcome> lastRun_;
};

// Collects Qt's warnings from now on, for MonkeySession to report; nothing
// reaches standard error.
void catchQtWarnings();

}  // namespace carrierstats
