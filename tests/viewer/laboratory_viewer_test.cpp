// The laboratory viewer: its layout, when it shows, what it opens, how Back
// and Forward move through the pages seen, and where addresses outside the
// program go (the user's programs, never the network).

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <memory>
#include <optional>

#include "laboratory_address.h"
#include "laboratory_page_url.h"
#include "laboratory_viewer.h"
#include "program_language.h"

using namespace carrierstats;

namespace {

const QUrl kHomePage(QStringLiteral("qrc:/laboratory/index.html"));
const QUrl kProgramPage(QStringLiteral("qrc:/laboratory/program.html"));
const QUrl kPhysicsPage(QStringLiteral("qrc:/laboratory/physics.html"));
const QStringList kSchemesOpenedElsewhere{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")};

// Stands in for the desktop's browser and mail program.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

// The viewport point at the middle of the first link to href; the browser
// scrolls it into view first. A link's text may span several fragments.
std::optional<QPoint> linkCentre(QTextBrowser* browser, const QString& href) {
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
    int start = -1, end = -1;
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const bool inLink = fragment.fragment().charFormat().anchorHref() == href;
      if (inLink && start < 0) start = fragment.fragment().position();
      if (inLink) end = fragment.fragment().position() + fragment.fragment().length();
      if (!inLink && start >= 0) break;
    }
    if (start < 0) continue;
    QTextCursor cursor(browser->document());
    cursor.setPosition((start + end) / 2);
    browser->setTextCursor(cursor);
    browser->ensureCursorVisible();
    return browser->cursorRect(cursor).center();
  }
  return std::nullopt;
}

// Every link target written on a page, in document order.
QStringList linksOn(const QTextDocument* document) {
  QStringList links;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QString href = fragment.fragment().charFormat().anchorHref();
      if (!href.isEmpty() && (links.isEmpty() || links.last() != href)) links << href;
    }
  return links;
}

}  // namespace

class LaboratoryViewerTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<LaboratoryViewer> form;
  UrlRecorder desktop;
  QTemporaryDir fixtureDirectory;
  QTcpServer outsideServer;  // the "web": a link to it must never connect
  QUrl linksPage;

  QTextBrowser* viewerBrowser() { return form->findChild<QTextBrowser*>(QLatin1String(kViewerBrowser)); }
  QPushButton* button(const char* name) { return form->findChild<QPushButton*>(QLatin1String(name)); }
  QString noticeToolTip() { return form->findChild<QLabel*>(QLatin1String(kViewerNotice))->toolTip(); }

  // A viewer made while the environment names the laboratory page.
  static std::unique_ptr<LaboratoryViewer> viewerWithLaboratorySetting(const QString& setting) {
    qputenv(carrierstats::kLaboratoryPageVariable, setting.toUtf8());
    auto viewer = std::make_unique<LaboratoryViewer>();
    qunsetenv(carrierstats::kLaboratoryPageVariable);
    return viewer;
  }

  // A real mouse click on the link, as a user makes it.
  bool followLink(const QString& href) {
    const std::optional<QPoint> centre = linkCentre(viewerBrowser(), href);
    if (!centre) return false;
    QTest::mouseClick(viewerBrowser()->viewport(), Qt::LeftButton, Qt::NoModifier, *centre);
    return true;
  }

  void showOnHomePage() {
    form->showLaboratoryPage();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(viewerBrowser()->source(), kHomePage);
  }

 private slots:
  void initTestCase() {
    for (const QString& scheme : kSchemesOpenedElsewhere) QDesktopServices::setUrlHandler(scheme, &desktop, "open");
    QVERIFY(outsideServer.listen(QHostAddress::LocalHost));
    QFile page(fixtureDirectory.filePath(QStringLiteral("links.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(QStringLiteral("<html><head><title>links</title></head><body>"
                              "<p><a href=\"http://127.0.0.1:%1/outside.html\">web page</a></p>"
                              "<p><a href=\"https://example.org/\">secure web page</a></p>"
                              "<p><a href=\"mailto:lab@example.org\">e-mail</a></p>"
                              "<p><a href=\"ftp://example.org/file\">file server</a></p>"
                              "<p><a href=\"missing.html\">missing page</a></p>"
                              "<p><a href=\"qrc:/laboratory/physics.html\">built-in page</a></p>"
                              "</body></html>")
                   .arg(outsideServer.serverPort())
                   .toUtf8());
    page.close();
    linksPage = QUrl::fromLocalFile(page.fileName());
  }

  void cleanupTestCase() {
    for (const QString& scheme : kSchemesOpenedElsewhere) QDesktopServices::unsetUrlHandler(scheme);
  }

  // The tests run on the built-in pages whatever address the build chose.
  void init() {
    form = viewerWithLaboratorySetting(kHomePage.toString());
    desktop.opened.clear();
  }
  void cleanup() { form.reset(); }

  // The language box keeps the choice in the user's settings for the next
  // start, says so, and leaves the window in the language it started in.
  void languageSwitchStoresTheChoiceForTheNextStart() {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("carrierstats-test"));
    QCoreApplication::setApplicationName(QStringLiteral("language-switch"));
    QSettings().clear();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    auto* languages = form->findChild<QComboBox*>(QLatin1String(carrierstats::kLanguageSwitch));
    QVERIFY(languages != nullptr);
    QCOMPARE(languages->currentData().toString(), QStringLiteral("ja"));
    QCOMPARE(carrierstats::storedLanguage(), std::nullopt);
    languages->setFocus();
    QTest::keyClick(languages, Qt::Key_Down);
    QCOMPARE(carrierstats::storedLanguage(), std::optional(carrierstats::Language::English));
    QCOMPARE(noticeToolTip(), QStringLiteral("次に起動したときから、選んだ言語で表示します"));
    QCOMPARE(button(kButtonBack)->text(), QStringLiteral("Back"));
    QTest::keyClick(languages, Qt::Key_Up);
    QCOMPARE(carrierstats::storedLanguage(), std::optional(carrierstats::Language::Japanese));
    QCOMPARE(noticeToolTip(), QStringLiteral("この言語で表示しています"));
    QSettings().clear();
  }

  // The browser costs nothing until the window is first shown.
  void startsHiddenWithoutAPage() {
    QTest::qWait(0);
    QVERIFY(!form->isVisible());
    QCOMPARE(viewerBrowser(), nullptr);
    form->show();
    QVERIFY(viewerBrowser());
    QVERIFY(viewerBrowser()->source().isEmpty());
    QVERIFY(viewerBrowser()->document()->isEmpty());
  }

  void windowAsDesigned() {
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->windowTitle(), QStringLiteral("Viewer of Hyper Text Markup Language"));
    QCOMPARE(button(kButtonYZLab)->text(), QStringLiteral("Yuzuhara Laboraty"));
    QCOMPARE(button(kButtonBack)->text(), QStringLiteral("Back"));
    QCOMPARE(button(kButtonForward)->text(), QStringLiteral("Forward"));
    QCOMPARE(form->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(form->font().pixelSize(), 12);
    QCOMPARE(button(kButtonYZLab)->font().pixelSize(), 12);
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(215, 194));
    QCOMPARE(form->size(), QSize(691, 436));
  }

  void layoutFollowsTheWindowSize_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QRect>("expected");
    // As designed: client area 691 x 436.
    const QSize design(691, 436);
    QTest::newRow("toolbar design") << kViewerToolbar << design << QRect(0, 0, 691, 41);
    QTest::newRow("ButtonYZLab design") << kButtonYZLab << design << QRect(568, 8, 115, 25);
    QTest::newRow("ButtonBack design") << kButtonBack << design << QRect(8, 8, 75, 25);
    QTest::newRow("ButtonForward design") << kButtonForward << design << QRect(96, 8, 75, 25);
    QTest::newRow("browser design") << kViewerBrowser << design << QRect(0, 41, 691, 395);
    // 200 px wider and 100 px taller: only the laboratory button, the toolbar
    // and the browser grow.
    const QSize larger(891, 536);
    QTest::newRow("toolbar larger") << kViewerToolbar << larger << QRect(0, 0, 891, 41);
    QTest::newRow("ButtonYZLab larger") << kButtonYZLab << larger << QRect(568, 8, 315, 25);
    QTest::newRow("ButtonBack larger") << kButtonBack << larger << QRect(8, 8, 75, 25);
    QTest::newRow("ButtonForward larger") << kButtonForward << larger << QRect(96, 8, 75, 25);
    QTest::newRow("browser larger") << kViewerBrowser << larger << QRect(0, 41, 891, 495);
    // 91 px narrower than designed: the laboratory button shrinks from its
    // right edge, its left edge stays.
    const QSize narrower(600, 436);
    QTest::newRow("ButtonYZLab narrower") << kButtonYZLab << narrower << QRect(568, 8, 24, 25);
    QTest::newRow("ButtonForward narrower") << kButtonForward << narrower << QRect(96, 8, 75, 25);
    QTest::newRow("browser narrower") << kViewerBrowser << narrower << QRect(0, 41, 600, 395);
  }

  void layoutFollowsTheWindowSize() {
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

  void showLaboratoryPageShowsTheBuiltInPage() {
    showOnHomePage();
    QVERIFY(form->isVisible());
    QCOMPARE(viewerBrowser()->documentTitle(), QStringLiteral("柚原研究室 ― 星灯大学 工学部 電気電子工学科"));
    QVERIFY(viewerBrowser()->toPlainText().contains(QStringLiteral("星灯大学　工学部　電気電子工学科　柚原研究室")));
    QVERIFY(noticeToolTip().isEmpty());
  }

  // The pages' look comes from their style sheet: a page that lost it would
  // fall back to the window's serif face.
  void pagesAreDrawnWithTheirStyleSheet() {
    showOnHomePage();
    const QTextCharFormat heading = viewerBrowser()->document()->begin().charFormat();
    QVERIFY2(heading.fontFamilies().toStringList().contains(QStringLiteral("IPAPGothic")),
             qPrintable(heading.fontFamilies().toStringList().join(u',')));
  }

  void everyLinkOnTheBuiltInPagesLeadsToABuiltInPage_data() {
    QTest::addColumn<QUrl>("page");
    QTest::newRow("home") << kHomePage;
    QTest::newRow("program") << kProgramPage;
    QTest::newRow("physics") << kPhysicsPage;
  }

  void everyLinkOnTheBuiltInPagesLeadsToABuiltInPage() {
    QFETCH(QUrl, page);
    showOnHomePage();
    viewerBrowser()->setSource(page);
    const QStringList links = linksOn(viewerBrowser()->document());
    QVERIFY(!links.isEmpty());
    for (const QString& link : links) {
      const QUrl target = page.resolved(QUrl(link));
      QVERIFY2(target.scheme() == QLatin1String("qrc"), qPrintable(link));
      QVERIFY2(QFile::exists(QLatin1Char(':') + target.path()), qPrintable(link));
    }
  }

  void backReturnsAndForwardGoesAgain() {
    showOnHomePage();
    QVERIFY(followLink(QStringLiteral("program.html")));
    QCOMPARE(viewerBrowser()->source(), kProgramPage);
    QTest::mouseClick(button(kButtonBack), Qt::LeftButton);
    QCOMPARE(viewerBrowser()->source(), kHomePage);
    QVERIFY(viewerBrowser()->toPlainText().contains(QStringLiteral("研究室の紹介")));
    QTest::mouseClick(button(kButtonForward), Qt::LeftButton);
    QCOMPARE(viewerBrowser()->source(), kProgramPage);
    QVERIFY(viewerBrowser()->toPlainText().contains(QStringLiteral("操作の手順")));
  }

  void backAndForwardWithoutHistoryDoNothing() {
    showOnHomePage();
    const QString text = viewerBrowser()->toPlainText();
    QTest::mouseClick(button(kButtonBack), Qt::LeftButton);
    QTest::mouseClick(button(kButtonForward), Qt::LeftButton);
    QCOMPARE(viewerBrowser()->source(), kHomePage);
    QCOMPARE(viewerBrowser()->toPlainText(), text);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    for (QWidget* window : QApplication::topLevelWidgets())
      QVERIFY2(window == form.get() || !window->isVisible(), qPrintable(window->metaObject()->className()));
  }

  void laboratoryButtonOpensTheLaboratoryPageAgain() {
    showOnHomePage();
    QVERIFY(followLink(QStringLiteral("physics.html")));
    QCOMPARE(viewerBrowser()->source(), kPhysicsPage);
    QTest::mouseClick(button(kButtonYZLab), Qt::LeftButton);
    QCOMPARE(viewerBrowser()->source(), kHomePage);
    // The physics page stays one step back.
    QTest::mouseClick(button(kButtonBack), Qt::LeftButton);
    QCOMPARE(viewerBrowser()->source(), kPhysicsPage);
  }

  void showLaboratoryPageAgainReopensTheSameWindow_data() {
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("while shown") << false;
    QTest::newRow("after closing") << true;
  }

  void showLaboratoryPageAgainReopensTheSameWindow() {
    QFETCH(bool, closeFirst);
    showOnHomePage();
    QVERIFY(followLink(QStringLiteral("program.html")));
    QPointer<QTextBrowser> browser = viewerBrowser();
    if (closeFirst) {
      QVERIFY(form->close());
      // A window that deleted itself on closing would go here.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(!form->isVisible());
      QVERIFY(browser);
    }
    showOnHomePage();
    QVERIFY(form->isVisible());
    QCOMPARE(viewerBrowser(), browser.data());
    // The history survived: the page the viewer showed before is one step back.
    QTest::mouseClick(button(kButtonBack), Qt::LeftButton);
    QCOMPARE(viewerBrowser()->source(), kProgramPage);
  }

  // The program's loop ends when its main window closes, whether or not the
  // viewer is open, and the viewer closes with it.
  void closingTheMainWindowEndsTheLoopWithTheViewerOpen() {
    QWidget mainWindow;
    mainWindow.show();
    showOnHomePage();
    QTimer::singleShot(0, &mainWindow, &QWidget::close);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form->isVisible());
  }

  void linkLeavingTheViewerKeepsThePage_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("handedToDesktop");
    QTest::addColumn<QString>("notice");
    QTest::newRow("web page") << QStringLiteral("http://127.0.0.1:%1/outside.html").arg(outsideServer.serverPort())
                              << true << QStringLiteral("ブラウザで開きました");
    QTest::newRow("secure web page") << QStringLiteral("https://example.org/") << true
                                     << QStringLiteral("ブラウザで開きました");
    QTest::newRow("e-mail address") << QStringLiteral("mailto:lab@example.org") << true
                                    << QStringLiteral("メールソフトで開きました");
    QTest::newRow("other kind of address")
        << QStringLiteral("ftp://example.org/file") << false << QStringLiteral("開けません");
    QTest::newRow("missing page") << QStringLiteral("missing.html") << false
                                  << QStringLiteral("ページが見つかりません");
  }

  // A web page or an e-mail address reaches the desktop's handler and not the
  // network; nothing else leaves the viewer; the page stays and the viewer
  // says what happened.
  void linkLeavingTheViewerKeepsThePage() {
    QFETCH(QString, link);
    QFETCH(bool, handedToDesktop);
    QFETCH(QString, notice);
    form = viewerWithLaboratorySetting(linksPage.toString());
    form->showLaboratoryPage();
    QCOMPARE(viewerBrowser()->source(), linksPage);
    const QString text = viewerBrowser()->toPlainText();
    QVERIFY(followLink(link));
    QCOMPARE(desktop.opened, handedToDesktop ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
    QVERIFY2(noticeToolTip().contains(notice), qPrintable(noticeToolTip()));
    QCOMPARE(viewerBrowser()->source(), linksPage);
    QCOMPARE(viewerBrowser()->toPlainText(), text);
    QTest::qWait(200);  // time for a connection, had one been made
    QVERIFY(!outsideServer.hasPendingConnections());
    // The next page shown in the viewer clears the line.
    QVERIFY(followLink(QStringLiteral("qrc:/laboratory/physics.html")));
    QCOMPARE(viewerBrowser()->source(), kPhysicsPage);
    QVERIFY(noticeToolTip().isEmpty());
  }

  void environmentChoosesTheLaboratoryPage_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("shown");     // page in the viewer after the first showing
    QTest::addColumn<QString>("handedTo");  // address given to the desktop, if any
    QTest::addColumn<QString>("notice");
    QTest::newRow("local page") << linksPage.toString() << linksPage.toString() << QString() << QString();
    QTest::newRow("web page") << QStringLiteral("https://lab.example.org/") << kHomePage.toString()
                              << QStringLiteral("https://lab.example.org/") << QStringLiteral("ブラウザで開きました");
    QTest::newRow("not an address") << QStringLiteral("研究室") << kHomePage.toString() << QString()
                                    << QStringLiteral("CARRIERSTATS_LABORATORY_PAGE_URL の「研究室」");
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << kHomePage.toString() << QString()
                            << QStringLiteral("CARRIERSTATS_LABORATORY_PAGE_URL の「javascript:alert(1)」");
  }

  // A setting set aside falls back to the build's choice, the built-in page
  // unless the build was told otherwise.
  void environmentChoosesTheLaboratoryPage() {
    QFETCH(QString, setting);
    QFETCH(QString, shown);
    QFETCH(QString, handedTo);
    QFETCH(QString, notice);
    if (QUrl(QString::fromUtf8(carrierstats::kLaboratoryPageUrl)) != kHomePage && !notice.isEmpty() &&
        handedTo.isEmpty())
      QSKIP("the build chose another laboratory page");
    form = viewerWithLaboratorySetting(setting);
    form->showLaboratoryPage();
    QCOMPARE(viewerBrowser()->source(), QUrl(shown));
    QCOMPARE(desktop.opened, handedTo.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(handedTo)});
    QVERIFY2(notice.isEmpty() ? noticeToolTip().isEmpty() : noticeToolTip().contains(notice),
             qPrintable(noticeToolTip()));
    // The laboratory button goes the same way again.
    desktop.opened.clear();
    QTest::mouseClick(button(kButtonYZLab), Qt::LeftButton);
    QCOMPARE(desktop.opened, handedTo.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(handedTo)});
  }
};

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  LaboratoryViewerTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "laboratory_viewer_test.moc"
