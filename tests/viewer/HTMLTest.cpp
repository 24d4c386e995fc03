// The viewer window: its layout, when it shows, what it loads, and how Back
// and Forward move through the browser's history.

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>
#include <memory>
#include <optional>

#include "HTML.h"
#include "laboratory_page_url.h"
#include "web_engine_process.h"

using carrierstats::TFormHTML;

namespace {

// Loading and rendering run in other processes on a shared 2-core machine;
// a page normally arrives in well under a second.
constexpr int kLoadTimeoutMs = 30000;
// Long enough for a navigation that was wrongly started to reach the view.
constexpr int kQuietPeriodMs = 1500;

const QUrl kLaboratoryPage(QString::fromUtf8(carrierstats::LaboratoryPageUrl));
const QUrl kProgramPage(QStringLiteral("qrc:/laboratory/program.html"));

// Waits in a running event loop. QTRY_ and QTest::qWaitFor sleep between
// polls, and the browser makes many round trips through this thread's loop:
// with them a small page takes seconds instead of milliseconds to load.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (condition()) loop.quit();
  });
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  poll.start(5);
  if (!condition()) loop.exec();
  return condition();
}

// Lets the browser run, so that a request wrongly made has time to act.
void LetTheBrowserRun(int milliseconds) { WaitUntil([] { return false; }, milliseconds); }

// The page's text, or a null string when the page did not answer.
QString PlainText(QWebEnginePage* page) {
  QString text;
  bool done = false;
  page->toPlainText([&](const QString& result) {
    text = result;
    done = true;
  });
  return WaitUntil([&] { return done; }, kLoadTimeoutMs) ? text : QString();
}

// The centre of a link in view coordinates, from the laid-out page; null
// when the page did not answer.
std::optional<QPoint> LinkCentre(QWebEnginePage* page, const QString& id) {
  QVariantList centre;
  page->runJavaScript(QStringLiteral("(() => { const r = document.getElementById('%1').getBoundingClientRect();"
                                     " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                          .arg(id),
                      [&](const QVariant& result) { centre = result.toList(); });
  if (!WaitUntil([&] { return centre.size() == 2; }, kLoadTimeoutMs)) return std::nullopt;
  return QPoint(qRound(centre[0].toDouble()), qRound(centre[1].toDouble()));
}

}  // namespace

class HTMLTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TFormHTML> form;

  QWebEngineView* View() { return form->CppWebBrowserHelp; }

  // Whether the action leads the view to finish loading the expected page.
  bool Loads(const std::function<void()>& action, const QUrl& expected) {
    QSignalSpy finished(View(), &QWebEngineView::loadFinished);
    action();
    return WaitUntil([&] { return !finished.isEmpty() && View()->url() == expected; }, kLoadTimeoutMs) &&
           finished.last().at(0).toBool();
  }

  bool ShowLaboratoryPageAndWait() {
    return Loads([&] { form->ShowLaboratoryPage(); }, kLaboratoryPage);
  }

  bool Click(QPushButton* button, const QUrl& expected) {
    return Loads([&] { QTest::mouseClick(button, Qt::LeftButton); }, expected);
  }

  // A real user gesture: Chromium keeps no history entry for a link followed
  // from script.
  bool FollowLinkToProgramPage() {
    const std::optional<QPoint> centre = LinkCentre(View()->page(), QStringLiteral("link-program"));
    return centre &&
           Loads([&] { QTest::mouseClick(View()->focusProxy(), Qt::LeftButton, Qt::NoModifier, *centre); }, kProgramPage);
  }

 private slots:
  void init() { form = std::make_unique<TFormHTML>(); }
  void cleanup() { form.reset(); }

  void StartsHiddenWithoutAPage() {
    QTest::qWait(0);
    QVERIFY(!form->isVisible());
    // The first page costs the browser profile; the constructor must not pay it.
    QCOMPARE(View()->findChildren<QWebEnginePage*>().size(), 0);
  }

  void WindowAsDesigned() {
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->windowTitle(), QStringLiteral("Viewer of Hyper Text Markup Language"));
    QCOMPARE(form->ButtonYZLab->text(), QStringLiteral("Yuzuhara Laboraty"));
    QCOMPARE(form->ButtonBack->text(), QStringLiteral("Back"));
    QCOMPARE(form->ButtonForward->text(), QStringLiteral("Forward"));
    QCOMPARE(form->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(form->font().pixelSize(), 12);
    QCOMPARE(form->ButtonYZLab->font().pixelSize(), 12);
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(215, 194));
    QCOMPARE(form->size(), QSize(691, 436));
  }

  void LayoutFollowsTheWindowSize_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QRect>("expected");
    // As designed: client area 691 x 436.
    const QSize design(691, 436);
    QTest::newRow("Panel1 design") << "Panel1" << design << QRect(0, 0, 691, 41);
    QTest::newRow("ButtonYZLab design") << "ButtonYZLab" << design << QRect(568, 8, 115, 25);
    QTest::newRow("ButtonBack design") << "ButtonBack" << design << QRect(8, 8, 75, 25);
    QTest::newRow("ButtonForward design") << "ButtonForward" << design << QRect(96, 8, 75, 25);
    QTest::newRow("CppWebBrowserHelp design") << "CppWebBrowserHelp" << design << QRect(0, 41, 691, 395);
    // 200 px wider and 100 px taller: only the laboratory button, the toolbar
    // and the browser grow.
    const QSize larger(891, 536);
    QTest::newRow("Panel1 larger") << "Panel1" << larger << QRect(0, 0, 891, 41);
    QTest::newRow("ButtonYZLab larger") << "ButtonYZLab" << larger << QRect(568, 8, 315, 25);
    QTest::newRow("ButtonBack larger") << "ButtonBack" << larger << QRect(8, 8, 75, 25);
    QTest::newRow("ButtonForward larger") << "ButtonForward" << larger << QRect(96, 8, 75, 25);
    QTest::newRow("CppWebBrowserHelp larger") << "CppWebBrowserHelp" << larger << QRect(0, 41, 891, 495);
    // 91 px narrower than designed: the laboratory button shrinks from its
    // right edge, its left edge stays.
    const QSize narrower(600, 436);
    QTest::newRow("ButtonYZLab narrower") << "ButtonYZLab" << narrower << QRect(568, 8, 24, 25);
    QTest::newRow("ButtonForward narrower") << "ButtonForward" << narrower << QRect(96, 8, 75, 25);
    QTest::newRow("CppWebBrowserHelp narrower") << "CppWebBrowserHelp" << narrower << QRect(0, 41, 600, 395);
  }

  void LayoutFollowsTheWindowSize() {
    QFETCH(QString, control);
    QFETCH(QSize, clientSize);
    QFETCH(QRect, expected);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->resize(clientSize);
    auto* widget = form->findChild<QWidget*>(control);
    QVERIFY(widget);
    QTRY_COMPARE(widget->geometry(), expected);
  }

  void ShowLaboratoryPageShowsTheBuiltInPage() {
    QVERIFY(ShowLaboratoryPageAndWait());
    QVERIFY(form->isVisible());
    QCOMPARE(View()->title(), QStringLiteral("柚原研究室 ― 星灯大学 工学部 電気電子工学科"));
    QVERIFY(PlainText(View()->page()).contains(QStringLiteral("星灯大学　工学部　電気電子工学科　柚原研究室")));
  }

  void BackReturnsAndForwardGoesAgain() {
    QVERIFY(ShowLaboratoryPageAndWait());
    QVERIFY(FollowLinkToProgramPage());
    QVERIFY(Click(form->ButtonBack, kLaboratoryPage));
    QVERIFY(PlainText(View()->page()).contains(QStringLiteral("研究室の紹介")));
    QVERIFY(Click(form->ButtonForward, kProgramPage));
    QVERIFY(PlainText(View()->page()).contains(QStringLiteral("操作の手順")));
  }

  void BackAndForwardWithoutHistoryDoNothing() {
    QVERIFY(ShowLaboratoryPageAndWait());
    QSignalSpy started(View(), &QWebEngineView::loadStarted);
    QTest::mouseClick(form->ButtonBack, Qt::LeftButton);
    QTest::mouseClick(form->ButtonForward, Qt::LeftButton);
    LetTheBrowserRun(kQuietPeriodMs);
    QCOMPARE(started.size(), 0);
    QCOMPARE(View()->url(), kLaboratoryPage);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    for (QWidget* window : QApplication::topLevelWidgets())
      QVERIFY2(window == form.get() || !window->isVisible(), qPrintable(window->metaObject()->className()));
  }

  void LaboratoryButtonLoadsTheLaboratoryPageAgain() {
    QVERIFY(ShowLaboratoryPageAndWait());
    QVERIFY(FollowLinkToProgramPage());
    QVERIFY(Click(form->ButtonYZLab, kLaboratoryPage));
  }

  void ShowLaboratoryPageAgainReloadsTheSameWindow_data() {
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("while shown") << false;
    QTest::newRow("after closing") << true;
  }

  void ShowLaboratoryPageAgainReloadsTheSameWindow() {
    QFETCH(bool, closeFirst);
    QVERIFY(ShowLaboratoryPageAndWait());
    QVERIFY(FollowLinkToProgramPage());
    QPointer<QWebEngineView> view = View();
    if (closeFirst) {
      QVERIFY(form->close());
      // A window that deleted itself on closing would go here.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(!form->isVisible());
      QVERIFY(view);
    }
    QVERIFY(ShowLaboratoryPageAndWait());
    QVERIFY(form->isVisible());
    QCOMPARE(View(), view.data());
    // The history survived: the page the viewer showed before is one step back.
    QVERIFY(Click(form->ButtonBack, kProgramPage));
  }

  // The program's loop ends when its main window closes, whether or not the
  // viewer is open, and the viewer closes with it.
  void ClosingTheMainWindowEndsTheLoopWithTheViewerOpen() {
    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(ShowLaboratoryPageAndWait());
    QTimer::singleShot(0, &mainWindow, &QWidget::close);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(kLoadTimeoutMs);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form->isVisible());
  }

  void UnsandboxedViewStaysOnBuiltInPages_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("file") << "file";
    QTest::newRow("data") << "data";
  }

  // Both kinds load locally, so a refusal cannot be mistaken for a network
  // failure: the marker text would appear if the navigation went through.
  void UnsandboxedViewStaysOnBuiltInPages() {
    QFETCH(QString, kind);
    QVERIFY(carrierstats::WebEngineRunsWithoutSandbox());
    const QString marker = QStringLiteral("outside page marker");
    const QString html = QStringLiteral("<html><body><p>%1</p></body></html>").arg(marker);
    QTemporaryDir directory;
    QUrl outside;
    if (kind == QLatin1String("file")) {
      QFile file(directory.filePath(QStringLiteral("outside.html")));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(html.toUtf8());
      file.close();
      outside = QUrl::fromLocalFile(file.fileName());
    } else {
      outside = QUrl(QStringLiteral("data:text/html,") + html);
    }
    QVERIFY(ShowLaboratoryPageAndWait());
    View()->load(outside);
    LetTheBrowserRun(kQuietPeriodMs);
    QVERIFY(!PlainText(View()->page()).contains(marker));
    QCOMPARE(View()->url(), kLaboratoryPage);
  }
};

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  carrierstats::PrepareWebEngineForProcess();
  QApplication application(argc, argv);
  HTMLTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "HTMLTest.moc"
