// Takes the README's stills of a drag: the electron page run at the start-up
// values, then its Fermi-level line grabbed on the n(E) chart with the mouse
// and dragged through the given energies, the window's pixels saved as the
// platform shows them at each. Run under an X server:
//
//   drag_stills FOLDER ENERGY...      e.g. drag_stills docs 0.3 0.6 0.9
//
// writes FOLDER/fermi-level-drag-1.png, ... and prints the Fermi level each shows.
#include <cstdio>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include "chart_view.h"
#include "control_names.h"
#include "main_window.h"

using namespace carrierstats;

namespace {

void settle() {
  for (int round = 0; round < 5; ++round) {
    QCoreApplication::processEvents();
    QTest::qWait(20);  // ms
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 3) {
    std::fputs("usage: drag_stills FOLDER ENERGY...\n", stderr);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  MainWindow window;
  window.setErrorBoxPresenter([](const QString& text) { std::fprintf(stderr, "error: %s\n", qPrintable(text)); });
  window.control<QTabWidget>(kMainPageControl)
      ->setCurrentWidget(window.control(kTabSheetElectronConcentrationDistribution));
  window.move(0, 0);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  window.control<QAbstractButton>(kButtonElectronConcentrationDistributionSimulation)->click();
  settle();

  auto* chart = window.control<ChartView>(kChartElectronConcentrationDistributionElectronPage);
  auto* box = window.control<QLineEdit>(kEditFermiLevelElectronPage);
  const int x = qRound(chart->plotArea().center().x());
  QPoint mouse(x, qRound(chart->heightOfLeftValue(box->text().toDouble())));
  QTest::mouseMove(chart, mouse);
  QTest::mousePress(chart, Qt::LeftButton, {}, mouse);
  for (int still = 2; still < argc; ++still) {
    const QPoint target(x, qRound(chart->heightOfLeftValue(QString::fromLocal8Bit(argv[still]).toDouble())));
    constexpr int kMovesPerStill = 12;  // a hand moves in small steps
    const QPoint from = mouse;
    for (int move = 1; move <= kMovesPerStill; ++move) {
      mouse = from + (target - from) * move / kMovesPerStill;
      QTest::mouseMove(chart, mouse);
      settle();
    }
    const QString file = folder.filePath(QStringLiteral("fermi-level-drag-%1.png").arg(still - 1));
    const QPixmap picture = window.screen()->grabWindow(window.winId());
    if (!picture.save(file, "PNG")) return 1;
    std::printf("%s: E_F = %s eV\n", qPrintable(file), qPrintable(box->text()));
  }
  QTest::mouseRelease(chart, Qt::LeftButton, {}, mouse);
  return 0;
}
