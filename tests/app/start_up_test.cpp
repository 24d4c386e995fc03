// Start-up: the two windows as the program opens them, and the guard that
// shows a start-up error and still ends with status 0.
#include <stdexcept>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>

#include "start_up.h"

using namespace carrierstats;

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void mainWindowShownCentredViewerHidden();
  void qtDialogsSpeakJapanese();
  void japaneseIsDrawnInOneFace();
  void guardShowsWhatWasThrown_data();
  void guardShowsWhatWasThrown();
};

void StartUpTest::mainWindowShownCentredViewerHidden() {
  const ProgramWindows windows = openProgramWindows();
  QVERIFY(windows.mainWindow->isVisible());
  QVERIFY(!windows.viewer->isVisible());
  const QPoint screenCentre = windows.mainWindow->screen()->availableGeometry().center();
  // Half a pixel of rounding either way when the sizes differ in parity.
  QVERIFY((windows.mainWindow->frameGeometry().center() - screenCentre).manhattanLength() <= 2);
}

namespace {
bool hasJapanese(const QString& text) {
  for (char32_t character : text.toUcs4())
    if (character >= 0x3040 && character <= 0x9FFF) return true;  // kana and the common kanji
  return false;
}

// The IPA font files this process has mapped, by file name.
QSet<QString> mappedIpaFaces() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {};
  QSet<QString> faces;
  const QRegularExpression ipaFace(QStringLiteral("/(ipa[^/]*\\.ttf)$"));
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const QRegularExpressionMatch match = ipaFace.match(QString::fromUtf8(line));
    if (match.hasMatch()) faces << match.captured(1);
  }
  return faces;
}

}  // namespace

// Qt's own file dialog, as the chart's 保存 opens it where no desktop dialog
// is at hand: its captions and buttons are Japanese once the program has started.
void StartUpTest::qtDialogsSpeakJapanese() {
  const ProgramWindows windows = openProgramWindows();
  QFileDialog dialog(windows.mainWindow.get());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList texts;
  for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
    auto* caption = dialog.findChild<QLabel*>(label);
    QVERIFY2(caption != nullptr, label);
    texts << caption->text();
  }
  const auto* buttons = dialog.findChild<QDialogButtonBox*>();
  QVERIFY(buttons != nullptr);
  for (const QAbstractButton* button : buttons->buttons()) texts << button->text();
  for (const QString& text : texts) QVERIFY2(hasJapanese(text), qPrintable(text));
}

// Text in a face without Japanese glyphs (Qt's default face, the charts'
// theme face) would pull in a second Japanese face, 2 MB more at start-up.
void StartUpTest::japaneseIsDrawnInOneFace() {
  const ProgramWindows windows = openProgramWindows();
  QVERIFY(QTest::qWaitForWindowExposed(windows.mainWindow.get()));
  windows.mainWindow->grab();
  QTest::qWait(100);  // the charts lay themselves out from posted events
  QCOMPARE(mappedIpaFaces(), QSet<QString>{QStringLiteral("ipagp.ttf")});
}

void StartUpTest::guardShowsWhatWasThrown_data() {
  QTest::addColumn<int>("thrown");  // 0 nothing, 1 an exception, 2 another value
  QTest::addColumn<QStringList>("boxes");
  QTest::newRow("nothing thrown") << 0 << QStringList{};
  QTest::newRow("exception with a message") << 1 << QStringList{"viewer missing."};
  QTest::newRow("a value that is no exception") << 2 << QStringList{""};
}

void StartUpTest::guardShowsWhatWasThrown() {
  QFETCH(int, thrown);
  QFETCH(QStringList, boxes);
  QStringList shown;
  const int status = runGuarded(
      [thrown] {
        if (thrown == 1) throw std::runtime_error("viewer missing");
        if (thrown == 2) throw 42;
      },
      [&shown](const QString& text) { shown << text; });
  QCOMPARE(status, 0);
  QCOMPARE(shown, boxes);
}

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  StartUpTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "start_up_test.moc"
