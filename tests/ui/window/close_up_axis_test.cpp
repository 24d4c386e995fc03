// The band close-up's energy axis: it closes in on where the close-up band's
// carriers lie, for any material and temperature, and the whole view keeps
// its fixed range.
#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "chart_view.h"
#include "concentration_page.h"
#include "twin_pages.h"
#include "window_test_support.h"

using namespace carrierstats;

namespace {

constexpr double kBoltzmann = 8.617333262e-5;  // eV/K (CODATA 2018)

// The close-up band's curve as the chart draws it (cm⁻³ eV⁻¹, eV).
QList<QPointF> closeUpCurve(ChartView& chart) {
  QList<QPointF> points;
  for (int series = 0; series < 4; ++series) points += chart.drawnPoints(series);
  return points;
}

double peakOf(const QList<QPointF>& points) {
  double peak = 0;
  for (const QPointF point : points) peak = std::max(peak, point.x());
  return peak;
}

// The energies (eV) the chart's left axis shows, read from its plot area's edges.
std::pair<double, double> shownEnergies(ChartView& chart) {
  const QRectF area = chart.plotArea();
  return {chart.leftValueAt(area.bottom()), chart.leftValueAt(area.top())};
}

QString fileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("(not written)");
}

// The title of the chart's SVG picture and the comment lines of its CSV export.
struct Exported {
  QString title;
  QStringList comments;
};

Exported exported(ChartView& chart) {
  QTemporaryDir folder;
  QString error;
  const QString svg = folder.filePath(QStringLiteral("chart.svg"));
  const QString csv = folder.filePath(QStringLiteral("chart.csv"));
  if (!chart.saveImage(svg, &error) || !chart.saveCsv(csv, &error)) return {QStringLiteral("(not saved) ") + error, {}};
  const QString drawing = fileText(svg);
  const qsizetype start = drawing.indexOf(QStringLiteral("<title>")) + 7;
  Exported files{drawing.mid(start, drawing.indexOf(QStringLiteral("</title>")) - start), {}};
  for (const QString& line : fileText(csv).split(u'\n'))
    if (line.contains(QStringLiteral("# "))) files.comments << line;
  return files;
}

}  // namespace

class CloseUpAxisTest : public QObject {
  Q_OBJECT

 private slots:
  void closeUpFitsTheCarriers_data();
  void closeUpFitsTheCarriers();
  void wholeViewKeepsItsFixedRange_data();
  void wholeViewKeepsItsFixedRange();
  void zoomInTheCloseUpRestoresTheCloseUp();
  void aBandBeyondTheComputedEnergiesKeepsTheWholeRange();
  void exportsSayWhichViewTheyShow_data();
  void exportsSayWhichViewTheyShow();
};

void CloseUpAxisTest::closeUpFitsTheCarriers_data() {
  QTest::addColumn<int>("twin");  // the index in kTwinPages
  QTest::addColumn<QString>("material");
  QTest::addColumn<QString>("temperature");  // K
  QTest::addColumn<QString>("fermiLevel");   // eV from E_V, typed; empty keeps the page's own
  QTest::addColumn<bool>("boltzmann");       // E_F several kT inside the gap
  for (int twin : {0, 1}) {
    const QString page = QString::fromLatin1(kTwinPages[static_cast<size_t>(twin)]->name);
    QTest::addRow("%s, Si 300 K", qPrintable(page)) << twin << "Si"
                                                    << "300"
                                                    << "" << true;
    QTest::addRow("%s, Si 600 K", qPrintable(page)) << twin << "Si"
                                                    << "600"
                                                    << "" << true;
    QTest::addRow("%s, GaAs 300 K", qPrintable(page)) << twin << "GaAs"
                                                      << "300"
                                                      << "" << true;
  }
  // At 77 K the holes' 1 − f, taken from f in 64 bits, is 0 for E_F 75 kT above E_V: their close-up has no curve.
  QTest::addRow("electron, Si 77 K") << 0 << "Si"
                                     << "77"
                                     << "" << true;
  QTest::addRow("hole, AlN 300 K") << 1 << "AlN"
                                   << "300"
                                   << "" << true;
  QTest::addRow("hole, AlN 1000 K") << 1 << "AlN"
                                    << "1000"
                                    << "" << true;
  // E_F 0.2 eV inside the band: the carriers fill the band up to E_F and beyond.
  QTest::addRow("electron, Si 300 K, E_F above E_C") << 0 << "Si"
                                                     << "300"
                                                     << "1.32" << false;
  QTest::addRow("hole, Si 300 K, E_F below E_V") << 1 << "Si"
                                                 << "300"
                                                 << "-0.2" << false;
}

// The curve down to a thousandth of its peak lies on the axis and fills
// much of its height (some 3 % before the close-up had its own range); where Boltzmann statistics hold, the axis
// reaches 9 kT past the band edge, where √x·e^(−x) is a thousandth of its peak at x = 1/2.
void CloseUpAxisTest::closeUpFitsTheCarriers() {
  QFETCH(int, twin);
  QFETCH(QString, material);
  QFETCH(QString, temperature);
  QFETCH(QString, fermiLevel);
  QFETCH(bool, boltzmann);
  const TwinPage& page = *kTwinPages.at(static_cast<size_t>(twin));
  ShownWindow shown;
  performInWindow(shown.window, typeAction(kComboBoxName, material.toStdString()));
  performInWindow(shown.window, typeAction(kEditAbsoluteTemperature, temperature.toStdString()));
  if (!fermiLevel.isEmpty()) performInWindow(shown.window, typeAction(page.fermiLevelEdit, fermiLevel.toStdString()));
  performInWindow(shown.window, clickAction(page.runButton));
  performInWindow(shown.window, clickAction(page.toggleButton));
  QVERIFY(shown.errorBoxes.isEmpty());
  auto* chart = shown.window.control<ChartView>(layoutOf(page.concentrationChart).name);

  const QList<QPointF> curve = closeUpCurve(*chart);
  const double peak = peakOf(curve);
  QVERIFY(peak > 0);
  const auto [lowest, highest] = shownEnergies(*chart);
  double curveLowest = highest, curveHighest = lowest;
  for (const QPointF point : curve) {
    if (point.x() < 1e-3 * peak) continue;
    QVERIFY2(point.y() >= lowest && point.y() <= highest,
             qPrintable(QStringLiteral("%1 eV lies outside %2 … %3 eV").arg(point.y()).arg(lowest).arg(highest)));
    curveLowest = std::min(curveLowest, point.y());
    curveHighest = std::max(curveHighest, point.y());
  }
  const double curvePixels = chart->heightOfLeftValue(curveLowest) - chart->heightOfLeftValue(curveHighest);
  QVERIFY2(
      curvePixels >= 0.4 * chart->plotArea().height(),
      qPrintable(QStringLiteral("the curve takes %1 of %2 pixels").arg(curvePixels).arg(chart->plotArea().height())));

  if (!boltzmann) return;
  const double bandGap = shown.window.model()
                             .completedRun(twin == 0 ? kElectronConcentrationPage : kHoleConcentrationPage)
                             ->statistics.bandGap;
  const double thermal = kBoltzmann * temperature.toDouble();
  if (twin == 0) {
    QVERIFY(lowest < bandGap);
    QVERIFY(highest >= bandGap + 9 * thermal - 0.005);  // the grid's step
  } else {
    QVERIFY(highest > 0);
    QVERIFY(lowest <= -9 * thermal + 0.005);
  }
}

void CloseUpAxisTest::wholeViewKeepsItsFixedRange_data() {
  QTest::addColumn<int>("twin");
  for (int twin : {0, 1}) QTest::newRow(kTwinPages[static_cast<size_t>(twin)]->name) << twin;
}

// Back from the close-up, and after a run started in the close-up, the
// energy axis shows the design's −2 … 5 eV exactly again.
void CloseUpAxisTest::wholeViewKeepsItsFixedRange() {
  QFETCH(int, twin);
  const TwinPage& page = *kTwinPages.at(static_cast<size_t>(twin));
  ShownWindow shown;
  auto* chart = shown.window.control<ChartView>(layoutOf(page.concentrationChart).name);
  const std::pair<double, double> fixed{-2, 5};
  performInWindow(shown.window, clickAction(page.runButton));
  QCOMPARE(shownEnergies(*chart), fixed);
  performInWindow(shown.window, clickAction(page.toggleButton));
  QVERIFY(shownEnergies(*chart) != fixed);
  performInWindow(shown.window, clickAction(page.toggleButton));
  QCOMPARE(shownEnergies(*chart), fixed);
  performInWindow(shown.window, clickAction(page.toggleButton));
  performInWindow(shown.window, clickAction(page.runButton));
  QCOMPARE(shownEnergies(*chart), fixed);
}

// The wheel zooms in the close-up, and a double-click brings back the
// close-up's own range, not the whole view's.
void CloseUpAxisTest::zoomInTheCloseUpRestoresTheCloseUp() {
  const TwinPage& page = kElectronPage;
  ShownWindow shown;
  auto* chart = shown.window.control<ChartView>(layoutOf(page.concentrationChart).name);
  performInWindow(shown.window, clickAction(page.runButton));
  performInWindow(shown.window, clickAction(page.toggleButton));
  const std::pair<double, double> closeUp = shownEnergies(*chart);
  chart->zoomAt(chart->plotArea().center(), 0.5);
  QVERIFY(chart->zoomed());
  const auto [zoomedLowest, zoomedHighest] = shownEnergies(*chart);
  QVERIFY(zoomedLowest > closeUp.first && zoomedHighest < closeUp.second);
  QTest::mouseDClick(chart, Qt::LeftButton, Qt::NoModifier, chart->plotArea().center().toPoint());
  QVERIFY(!chart->zoomed());
  QCOMPARE(shownEnergies(*chart), closeUp);
}

// AlN's conduction band starts above the computed energies: its close-up
// has no curve to close in on and keeps the whole range, where the chart
// names E_C above its top edge.
void CloseUpAxisTest::aBandBeyondTheComputedEnergiesKeepsTheWholeRange() {
  const TwinPage& page = kElectronPage;
  ShownWindow shown;
  auto* chart = shown.window.control<ChartView>(layoutOf(page.concentrationChart).name);
  performInWindow(shown.window, typeAction(kComboBoxName, "AlN"));
  performInWindow(shown.window, clickAction(page.runButton));
  const std::pair<double, double> whole = shownEnergies(*chart);
  performInWindow(shown.window, clickAction(page.toggleButton));
  QCOMPARE(peakOf(closeUpCurve(*chart)), 0.0);
  QCOMPARE(shownEnergies(*chart), whole);
}

void CloseUpAxisTest::exportsSayWhichViewTheyShow_data() { wholeViewKeepsItsFixedRange_data(); }

// A handout's figure of the close-up says it is one, in the words the
// window shows above the chart, as its picture's title and in its CSV
// header; the whole view's keep the chart's own title.
void CloseUpAxisTest::exportsSayWhichViewTheyShow() {
  QFETCH(int, twin);
  const TwinPage& page = *kTwinPages.at(static_cast<size_t>(twin));
  ShownWindow shown;
  auto* chart = shown.window.control<ChartView>(layoutOf(page.concentrationChart).name);
  const QString chartTitle = QString::fromUtf8(layoutOf(page.concentrationChart).pictureTitle);
  const auto viewLines = [](const QStringList& comments) {
    return comments.filter(QRegularExpression(QStringLiteral("^\"?# view: ")));
  };
  performInWindow(shown.window, clickAction(page.runButton));
  Exported whole = exported(*chart);
  QCOMPARE(whole.title, chartTitle);
  QCOMPARE(viewLines(whole.comments), QStringList());

  performInWindow(shown.window, clickAction(page.toggleButton));
  const QString label = shownText(shown.window.control(page.viewLabel));
  QVERIFY2(label.endsWith(QStringLiteral("(拡大図)")), qPrintable(label));
  const Exported closeUp = exported(*chart);
  QCOMPARE(closeUp.title, label);
  QCOMPARE(viewLines(closeUp.comments), QStringList{QStringLiteral("# view: ") + label});

  performInWindow(shown.window, clickAction(page.toggleButton));
  whole = exported(*chart);
  QCOMPARE(whole.title, chartTitle);
  QCOMPARE(viewLines(whole.comments), QStringList());
  QVERIFY(shown.errorBoxes.isEmpty());
}

int main(int argc, char* argv[]) {
  useOffscreenPlatformUnlessSet();
  QApplication application(argc, argv);
  CloseUpAxisTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "close_up_axis_test.moc"
