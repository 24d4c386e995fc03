// Start-up probe for bench/viewer_startup.sh: starts like the program (web
// engine prepared, then the application), shows a plain main window and
// reports, on its first paint, the time since the launch and, a moment
// later, the time spent creating the viewer and the memory of the process
// and of the processes it started.
//
// Usage: viewer_startup_probe none|viewer|viewer-with-page LAUNCH_TIME_NS
//   none              no viewer window
//   viewer            a hidden viewer window, as the program creates it
//   viewer-with-page  a hidden viewer window whose page exists from the start
// LAUNCH_TIME_NS is CLOCK_REALTIME in nanoseconds just before the launch.

#include <time.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QWebEngineView>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "HTML.h"
#include "web_engine_process.h"

namespace {

// Waited after the first paint before reading the memory, so that processes
// started at start-up have come up.
constexpr int kSettleMs = 1000;

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Resident memory of one process, kB (0 when it is gone).
long long ResidentKb(const QString& pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
  return 0;
}

// Resident memory of a process and all its descendants, kB.
long long TreeResidentKb(const QString& pid) {
  long long total = ResidentKb(pid);
  for (const QString& task : QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile children(QStringLiteral("/proc/%1/task/%2/children").arg(pid, task));
    if (!children.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& child : children.readAll().split(' '))
      if (!child.trimmed().isEmpty()) total += TreeResidentKb(QString::fromLatin1(child.trimmed()));
  }
  return total;
}

class MainWindowStandIn : public QWidget {
 public:
  // Like the real main window it has buttons, so the style's set-up (about
  // 25 ms under X) is paid here and not charged to the viewer.
  explicit MainWindowStandIn(long long launchNs) : launchNs_(launchNs) {
    resize(1087, 725);
    new QPushButton(QStringLiteral("計算"), this);
  }
  void SetViewerMs(double viewerMs) { viewerMs_ = viewerMs; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (painted_) return;
    painted_ = true;
    const double firstPaintMs = static_cast<double>(NowNs() - launchNs_) / 1e6;
    QTimer::singleShot(kSettleMs, [firstPaintMs, viewerMs = viewerMs_] {
      const QString self = QString::number(QCoreApplication::applicationPid());
      std::printf("first_paint_ms=%.1f viewer_ms=%.2f rss_self_kb=%lld rss_tree_kb=%lld\n", firstPaintMs, viewerMs,
                  ResidentKb(self), TreeResidentKb(self));
      std::fflush(stdout);
      QCoreApplication::quit();
    });
  }

 private:
  long long launchNs_;
  double viewerMs_ = 0;  // time spent creating the viewer, ms
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s none|viewer|viewer-with-page LAUNCH_TIME_NS\n", argv[0]);
    return 2;
  }
  const char* variant = argv[1];
  const long long launchNs = std::atoll(argv[2]);
  carrierstats::PrepareWebEngineForProcess();
  QApplication application(argc, argv);
  // The program creates its main window first, then the viewer.
  MainWindowStandIn mainWindow(launchNs);
  const long long viewerStartNs = NowNs();
  std::unique_ptr<carrierstats::TFormHTML> viewer;
  if (std::strcmp(variant, "none") != 0) viewer = std::make_unique<carrierstats::TFormHTML>();
  if (std::strcmp(variant, "viewer-with-page") == 0) viewer->CppWebBrowserHelp->page();
  mainWindow.SetViewerMs(static_cast<double>(NowNs() - viewerStartNs) / 1e6);
  mainWindow.show();
  const int status = application.exec();
  viewer.reset();
  return status;
}
