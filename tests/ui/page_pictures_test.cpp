// Renders every page of the window after a run into PNG files in the build
// tree, for a person to look at: overlaps, cut texts, missing glyphs.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "main_window.h"
#include "window_test_support.h"

using namespace carrierstats;

class PagePicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void renderEveryPageAfterRun_data();
  void renderEveryPageAfterRun();
};

void PagePicturesTest::renderEveryPageAfterRun_data() {
  QTest::addColumn<QString>("page");
  QTest::addColumn<QStringList>("actions");
  QTest::addColumn<QString>("file");
  QTest::newRow("start-up") << nameOf(kTabSheetFermiDiracDistributionFunction) << QStringList{} << "start-up.png";
  QTest::newRow("Fermi–Dirac") << nameOf(kTabSheetFermiDiracDistributionFunction)
                               << QStringList{typeAction(kEditAbsoluteTemperature, "600"),
                                              clickAction(kButtonFermiDiracDistributionSimulation)}
                               << "fermi-dirac.png";
  QTest::newRow("electron") << nameOf(kTabSheetElectronConcentratinDistribution)
                            << QStringList{typeAction(kEditFermiLevelECD, "0.9"),
                                           clickAction(kButtonElectronConcentrationDistributionSimulation)}
                            << "electron.png";
  QTest::newRow("electron close-up") << nameOf(kTabSheetElectronConcentratinDistribution)
                                     << QStringList{typeAction(kEditFermiLevelECD, "0.9"),
                                                    clickAction(kButtonElectronConcentrationDistributionSimulation),
                                                    clickAction(kButtonShowElectronConcentrationInEC)}
                                     << "electron-close-up.png";
  QTest::newRow("hole") << nameOf(kTabSheetHoleConcentration)
                        << QStringList{typeAction(kComboBoxName, "GaAs"), typeAction(kEditFermiLevelHCD, "0.2"),
                                       clickAction(kButtonHoleConcentrationDistributionSimulation)}
                        << "hole.png";
  QTest::newRow("hole close-up") << nameOf(kTabSheetHoleConcentration)
                                 << QStringList{typeAction(kEditFermiLevelHCD, "0.2"),
                                                clickAction(kButtonHoleConcentrationDistributionSimulation),
                                                clickAction(kButtonShowHoleConcentrationInEV)}
                                 << "hole-close-up.png";
}

void PagePicturesTest::renderEveryPageAfterRun() {
  QFETCH(QString, page);
  QFETCH(QStringList, actions);
  QFETCH(QString, file);
  MainWindow window;
  window.setErrorBoxPresenter([](const QString& text) { QFAIL(qPrintable(text)); });
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  for (const QString& action : actions) performInWindow(window, action);
  window.control<QTabWidget>(kPageControl1)->setCurrentWidget(window.control(page.toStdString()));
  window.control<QPushButton>(kButtonHTML)->setFocus();  // no focus frame inside the picture
  // The charts lay themselves out, and choose their axis labels, from the event loop.
  QApplication::processEvents();

  const QImage picture = window.grab().toImage();
  QCOMPARE(picture.size() / picture.devicePixelRatio(), QSize(1087, 725));
  QVERIFY(QDir().mkpath(PAGE_PICTURES_DIRECTORY));
  const QString path = QDir(PAGE_PICTURES_DIRECTORY).filePath(file);
  QVERIFY2(picture.save(path), qPrintable(path));
  qInfo("%s", qPrintable(path));
}

int main(int argc, char* argv[]) {
  useOffscreenPlatformUnlessSet();
  QApplication application(argc, argv);
  PagePicturesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "page_pictures_test.moc"
