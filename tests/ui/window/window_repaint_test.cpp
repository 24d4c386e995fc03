// What a person sees on the screen after a sequence of actions: the window's
// pixels as the platform shows them, not a fresh rendering of its widgets.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include "main_window.h"
#include "twin_pages.h"
#include "window_test_support.h"

using namespace carrierstats;

namespace {

// The window's pixels on the screen, after every pending repaint.
QImage screenImageOf(MainWindow& window) {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::processEvents();
    QTest::qWait(20);  // ms: lets updates that Qt posts from a paint settle
  }
  return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Keeps both pictures for a person to compare when they differ.
void keepForInspection(const QImage& expected, const QImage& seen, const QString& name) {
  const QDir folder(QDir::temp().filePath(QStringLiteral("carrierstats-repaint")));
  folder.mkpath(QStringLiteral("."));
  expected.save(folder.filePath(name + QStringLiteral("-expected.png")));
  seen.save(folder.filePath(name + QStringLiteral("-seen.png")));
}

struct ShownPage {
  MainWindow window;

  explicit ShownPage(std::string_view page) {
    window.setErrorBoxPresenter([](const QString& text) { QFAIL(qPrintable(text)); });
    window.control<QTabWidget>(kMainPageControl)->setCurrentWidget(window.control(page));
    window.move(0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    screenImageOf(window);
  }
  void perform(const QStringList& actions) {
    for (const QString& action : actions) {
      performInWindow(window, action);
      screenImageOf(window);  // each step is painted, as a person would see it
    }
  }
};

}  // namespace

class WindowRepaintTest : public QObject {
  Q_OBJECT

 private slots:
  void runAfterCloseUpLooksLikeASingleRun_data();
  void runAfterCloseUpLooksLikeASingleRun();
};

void WindowRepaintTest::runAfterCloseUpLooksLikeASingleRun_data() {
  QTest::addColumn<int>("twin");  // the index in kTwinPages
  for (size_t twin = 0; twin < kTwinPages.size(); ++twin) QTest::newRow(kTwinPages[twin]->name) << int(twin);
}

// Run, close-up, run again must leave exactly the pixels of a single run:
// nothing of the close-up's curve or tick labels may stay behind.
void WindowRepaintTest::runAfterCloseUpLooksLikeASingleRun() {
  QFETCH(int, twin);
  const TwinPage& page = *kTwinPages.at(static_cast<size_t>(twin));
  const QString run = clickAction(page.runButton);

  ShownPage single(page.page);
  single.perform({run});
  const QImage expected = screenImageOf(single.window);
  single.window.hide();

  ShownPage again(page.page);
  again.perform({run, clickAction(page.toggleButton), run});
  const QImage seen = screenImageOf(again.window);

  QCOMPARE(seen.size(), expected.size());
  if (seen != expected) {
    keepForInspection(expected, seen, QString::fromLatin1(page.name));
    QFAIL(qPrintable(QStringLiteral("the window's pixels differ from a single run's; both kept in %1")
                         .arg(QDir::temp().filePath(QStringLiteral("carrierstats-repaint")))));
  }
}

int main(int argc, char* argv[]) {
  useOffscreenPlatformUnlessSet();
  QApplication application(argc, argv);
  WindowRepaintTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_repaint_test.moc"
