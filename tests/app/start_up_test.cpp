// Start-up: the two windows as the program opens them, and the guard that
// shows a start-up error and still ends with status 0.
#include <stdexcept>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "start_up.h"

using namespace carrierstats;

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void mainWindowShownCentredViewerHidden();
  void damagedSettingsLoadWhatIsValidInOneBox();
  void qtDialogsSpeakJapanese();
  void japaneseIsDrawnFromTheProgramsOwnFace();
  void guardShowsWhatWasThrown_data();
  void guardShowsWhatWasThrown();

 private:
  QTemporaryDir settingsFolder_;
};

// The user's settings are never touched: the program's settings live in a
// temporary folder for the whole test.
void StartUpTest::initTestCase() {
  QVERIFY(settingsFolder_.isValid());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
  QCoreApplication::setOrganizationName(QStringLiteral("carrierstats"));
  QCoreApplication::setApplicationName(QStringLiteral("carrierstats"));
}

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

// The window draws every text from the program's own cut of the Japanese
// face. Text in a face without Japanese glyphs (Qt's default face, the
// charts' theme face), or a character the cut lacks, would map an installed
// IPA face, about 2 MB more at start-up.
void StartUpTest::japaneseIsDrawnFromTheProgramsOwnFace() {
  const ProgramWindows windows = openProgramWindows();
  QVERIFY(QTest::qWaitForWindowExposed(windows.mainWindow.get()));
  windows.mainWindow->grab();
  QTest::qWait(100);  // the charts lay themselves out from posted events
  QCOMPARE(mappedIpaFaces(), QSet<QString>());
}

// A hand-edited settings file with one good material among bad ones: the
// program starts, offers the good one, lists the rest in one box over the
// main window and carries the good one over to the materials file, so that
// the next start has nothing to report.
void StartUpTest::damagedSettingsLoadWhatIsValidInOneBox() {
  const QString path = settingsFolder_.filePath(QStringLiteral("carrierstats/carrierstats.conf"));
  QVERIFY(QDir().mkpath(QFileInfo(path).path()));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QByteArray contents = "[materials]\n";
  for (int entry = 1; entry <= 30; ++entry) {
    const QByteArray prefix = QByteArray::number(entry) + "\\";
    const QByteArray name = entry == 1 ? "Good" : entry == 2 ? "Si" : "Bad " + QByteArray::number(entry);
    contents += prefix + "name=" + name + "\n" + prefix + "Eg0=" + (entry <= 2 ? "1.169" : "nan") + "\n" + prefix +
                "alpha=0.00049\n" + prefix + "beta=655\n" + prefix + "me=1.08\n" + prefix + "mh=0.55\n";
  }
  contents += "size=30\n[broken";
  file.write(contents);
  file.close();

  const ProgramWindows windows = openProgramWindows();
  QVERIFY(windows.mainWindow->isVisible());
  QVERIFY(windows.mainWindow->model().materials().find("Good"));
  const QList<QMessageBox*> boxes = windows.mainWindow->findChildren<QMessageBox*>();
  QCOMPARE(boxes.size(), 1);
  QVERIFY(boxes.front()->isVisible());
  QVERIFY(boxes.front()->text().contains(path));
  const QString listed = boxes.front()->informativeText();
  QVERIFY(listed.contains("「Si」は組み込み"));
  QVERIFY(listed.contains("Bad 3"));
  QVERIFY(listed.contains("ほか"));  // 29 bad entries and the format error, 20 of them listed
  QVERIFY(!listed.contains("Good"));
  const QString materialsPath = settingsFolder_.filePath(QStringLiteral("carrierstats/materials.json"));
  QVERIFY(boxes.front()->text().contains(materialsPath));
  boxes.front()->close();

  const ProgramWindows next = openProgramWindows();
  QVERIFY(next.mainWindow->model().materials().find("Good"));
  QVERIFY(next.mainWindow->findChildren<QMessageBox*>().isEmpty());
  QFile::remove(path);
  QFile::remove(materialsPath);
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
