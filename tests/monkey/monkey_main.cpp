// The monkey: drives the main window with random user actions from a seed
// and checks after each one that the window agrees with the replay of the
// same actions. A finding is shrunk by halving and written out as a replay
// script and a list of actions that can be run again.
//
//   carrierstats-monkey [--seed N] [--actions N] [--seconds S] [--findings DIR]
//       seeds N, N+1, ... each for up to --actions actions (2000), until S
//       seconds have passed (one seed when S is 0); exit 1 on a finding
//   carrierstats-monkey --run FILE [--script-out STEM]
//       performs the actions of FILE (one a line, '#' lines skipped); exit 1
//       on a finding; with --script-out writes STEM.replay and STEM.window
//   carrierstats-monkey --shrink FILE [--findings DIR]
//       shrinks the actions of FILE, which crashed or found a problem, by
//       running parts of it in child processes
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include <unistd.h>
#include <optional>
#include <random>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include "main_window.h"
#include "monkey_actions.h"
#include "monkey_session.h"
#include "window_test_support.h"

using namespace carrierstats;

namespace {

using Clock = std::chrono::steady_clock;

void print(const QString& text) {
  std::fputs(qPrintable(text + "\n"), stdout);
  std::fflush(stdout);
}

bool writeLines(const QString& path, const QStringList& lines) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  QTextStream(&file) << lines.join('\n') << '\n';
  return true;
}

QStringList readActions(const QString& path, QString* header) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QStringList actions;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    if (line.startsWith('#')) {
      if (header != nullptr && header->isEmpty()) *header = line;
      continue;
    }
    if (!line.isEmpty()) actions << line;
  }
  return actions;
}

// An action that runs away with the memory or the time is a finding too,
// and must end before it takes the machine: a thread looks at the process
// every second and ends it, naming the action.
constexpr long long kMostResidentBytes = 3LL << 30;
constexpr auto kLongestAction = std::chrono::seconds(120);
std::atomic<long long> actionStarted{0};  // steady-clock ticks; 0 between actions
std::atomic<const QString*> actionRunning{nullptr};

long long residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

void watchActions() {
  std::thread([] {
    for (;;) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const long long started = actionStarted.load();
      if (started == 0) continue;
      const auto running = Clock::now() - Clock::time_point(Clock::duration(started));
      const long long resident = residentBytes();
      if (running < kLongestAction && resident < kMostResidentBytes) continue;
      const QString* action = actionRunning.load();
      std::printf(
          "finding: runaway: %s after %lld s with %lld MB resident\n", action != nullptr ? qPrintable(*action) : "?",
          static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(running).count()), resident >> 20);
      std::fflush(stdout);
      _exit(3);
    }
  }).detach();
}

// Performs an action with the watch on it.
std::optional<QString> performWatched(MonkeySession& session, const QString& action) {
  actionRunning = &action;
  actionStarted = Clock::now().time_since_epoch().count();
  std::optional<QString> problem = session.perform(action);
  actionStarted = 0;
  return problem;
}

// The kind of a finding, which a shrunk list must still show: what comes
// before the first colon of its first line, or "crash".
QString kindOf(const QString& finding) { return finding.section('\n', 0, 0).section(':', 0, 0); }

struct Finding {
  QString kind;  // empty when the actions ran clean
  QString text;
};

// Runs the actions in a child process, so that a crash is a finding too.
Finding runInChild(const QStringList& actions, const QString& scriptStem = {}) {
  QTemporaryDir folder;
  const QString path = folder.filePath("actions");
  writeLines(path, actions);
  QStringList arguments{"--run", path};
  if (!scriptStem.isEmpty()) arguments << "--script-out" << scriptStem;
  QProcess child;
  child.setProcessChannelMode(QProcess::SeparateChannels);
  child.start(QCoreApplication::applicationFilePath(), arguments);
  child.waitForFinished(-1);
  const QString output = QString::fromUtf8(child.readAllStandardOutput());
  if (output.contains("finding: runaway: ")) return {"runaway", output.section("finding: ", 1)};
  if (child.exitStatus() == QProcess::CrashExit || (child.exitCode() != 0 && child.exitCode() != 1))
    return {"crash", "crash: " + QString::fromUtf8(child.readAllStandardError()).right(4000)};
  if (child.exitCode() == 0) return {};
  const QString finding = output.section("finding: ", 1);
  return {kindOf(finding), finding};
}

// Drops halves, then quarters, and so on, of the list while what is left
// still shows a finding of the same kind.
QStringList shrinkByHalving(QStringList actions, const QString& kind, Clock::time_point deadline) {
  for (qsizetype chunk = actions.size() / 2; chunk >= 1 && Clock::now() < deadline;) {
    bool dropped = false;
    for (qsizetype start = 0; start < actions.size() && Clock::now() < deadline;) {
      QStringList candidate = actions;
      candidate.remove(start, std::min(chunk, actions.size() - start));
      if (!candidate.isEmpty() && runInChild(candidate).kind == kind) {
        actions = candidate;
        dropped = true;
        print(QString("  shrunk to %1 actions").arg(actions.size()));
      } else {
        start += chunk;
      }
    }
    if (!dropped) chunk /= 2;
  }
  return actions;
}

// Shrinks a failing list and writes what a regression test needs.
int reportFinding(const QString& header, const QStringList& actions, const QString& kind, const QString& findings,
                  int shrinkSeconds) {
  print("shrinking " + QString::number(actions.size()) + " actions by halving (" + kind + ")");
  const QStringList shrunk = shrinkByHalving(actions, kind, Clock::now() + std::chrono::seconds(shrinkSeconds));
  QDir().mkpath(findings);
  const QString stem = QDir(findings).filePath(QString(header).remove("# ").replace(' ', '-'));
  writeLines(stem + ".actions", QStringList{header} + shrunk);
  const Finding last = runInChild(shrunk, stem);
  print(header);
  print("finding: " + (last.kind.isEmpty() ? kind + " (not shown again by the shrunk list)" : last.text));
  print("shrunk actions (" + QString::number(shrunk.size()) + "):");
  for (const QString& action : shrunk) print("  " + action);
  print("written: " + stem + ".actions, " + stem + ".replay, " + stem + ".window");
  return 1;
}

// Performs the actions of a file; the problem and the action that showed
// it. The replay script and the window-only actions are written after each
// action, so that a crash or a runaway leaves them too.
int runFile(const QString& path, const QString& scriptStem) {
  const QStringList actions = readActions(path, nullptr);
  MonkeySession session;
  for (qsizetype index = 0; index < actions.size(); ++index) {
    const std::optional<QString> problem = performWatched(session, actions[index]);
    if (!scriptStem.isEmpty()) {
      writeLines(scriptStem + ".replay", session.replayScript());
      writeLines(scriptStem + ".window", session.windowOnlyActions());
    }
    if (problem) {
      print(QString("after action %1 (%2)\nfinding: %3").arg(index + 1).arg(actions[index], *problem));
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  useOffscreenPlatformUnlessSet();
  QApplication application(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption seedOption("seed", "First seed.", "N");
  const QCommandLineOption actionsOption("actions", "Actions per seed.", "N", "2000");
  const QCommandLineOption secondsOption("seconds", "Seconds to go on with further seeds.", "S", "0");
  const QCommandLineOption findingsOption("findings", "Folder for findings.", "DIR", "monkey-findings");
  const QCommandLineOption shrinkSecondsOption("shrink-seconds", "Time for shrinking.", "S", "900");
  const QCommandLineOption runOption("run", "Perform the actions of a file.", "FILE");
  const QCommandLineOption scriptOption("script-out", "Write STEM.replay and STEM.window.", "STEM");
  const QCommandLineOption shrinkOption("shrink", "Shrink the actions of a file.", "FILE");
  parser.addOptions({seedOption, actionsOption, secondsOption, findingsOption, shrinkSecondsOption, runOption,
                     scriptOption, shrinkOption});
  parser.process(application);
  catchQtWarnings();
  watchActions();

  if (parser.isSet(runOption)) return runFile(parser.value(runOption), parser.value(scriptOption));
  const QString findings = parser.value(findingsOption);
  const int shrinkSeconds = parser.value(shrinkSecondsOption).toInt();
  if (parser.isSet(shrinkOption)) {
    QString header;
    const QStringList actions = readActions(parser.value(shrinkOption), &header);
    const Finding finding = runInChild(actions);
    if (finding.kind.isEmpty()) {
      print("the actions of " + parser.value(shrinkOption) + " run clean");
      return 0;
    }
    return reportFinding(header.isEmpty() ? "# actions" : header, actions, finding.kind, findings, shrinkSeconds);
  }

  const quint64 firstSeed =
      parser.isSet(seedOption) ? parser.value(seedOption).toULongLong() : static_cast<quint64>(std::random_device{}());
  const int actionsPerSeed = parser.value(actionsOption).toInt();
  const auto deadline = Clock::now() + std::chrono::seconds(parser.value(secondsOption).toInt());
  const auto started = Clock::now();
  QDir().mkpath(findings);
  // The actions of the seed so far, written before each is performed: what
  // a crash leaves for --shrink.
  const QString journal = QDir(findings).filePath("journal.actions");
  long long performed = 0;
  quint64 seed = firstSeed;
  for (;; ++seed) {
    std::mt19937_64 random(seed);
    MonkeySession session;
    const QString header = QString("# seed %1").arg(seed);
    QStringList actions;
    QFile journalFile(journal);
    journalFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    journalFile.write((header + "\n").toUtf8());
    for (int count = 0; count < actionsPerSeed; ++count) {
      const QString action = drawMonkeyAction(random, session.window());
      actions << action;
      journalFile.write((action + "\n").toUtf8());
      journalFile.flush();
      ++performed;
      if (const std::optional<QString> problem = performWatched(session, action)) {
        print(QString("seed %1, action %2 (%3)\nfinding: %4").arg(seed).arg(count + 1).arg(action, *problem));
        return reportFinding(header, actions, kindOf(*problem), findings, shrinkSeconds);
      }
    }
    print(QString("seed %1: %2 actions, no finding").arg(seed).arg(actionsPerSeed));
    if (Clock::now() >= deadline) break;
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  print(QString("%1 actions over seeds %2 to %3 in %4 s, no finding")
            .arg(performed)
            .arg(firstSeed)
            .arg(seed)
            .arg(seconds, 0, 'f', 0));
  QFile::remove(journal);
  return 0;
}
