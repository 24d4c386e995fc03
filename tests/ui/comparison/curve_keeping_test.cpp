#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "chart_view.h"
#include "control_names.h"
#include "main_window.h"
#include "window_layout.h"
#include "window_test_support.h"

namespace carrierstats {

namespace {

void perform(ShownWindow& shown, const QStringList& actions) {
  for (const QString& action : actions) performInWindow(shown.window, action);
}
QString keptStatus(const ShownWindow& shown) { return shown.window.control<QLabel>(kLabelKeptCurves)->text(); }
ChartView* chartNamed(const ShownWindow& shown, std::string_view name) { return shown.window.control<ChartView>(name); }

// Where the Fermi–Dirac chart draws f at an energy E − E_F (eV), in the chart's pixels.
QPointF fermiDiracPoint(ChartView* chart, double occupation, double energy) {
  const QRectF area = chart->plotArea();
  const AxisLayout& bottom = layoutOf(ChartId::ChartFermiDiracPage).bottomAxis;
  return {area.left() + (occupation - bottom.minimum) / (bottom.maximum - bottom.minimum) * area.width(),
          chart->heightOfLeftValue(energy)};
}

// f(E) at 100 K with the program's constants.
double occupationAt100K(double energy) { return 1 / (1 + std::exp(energy / (1.381e-23 * 100 / 1.602e-19))); }

QString fermiDiracRunAt(int temperature) { return typeAction(kEditAbsoluteTemperature, std::to_string(temperature)); }

// f(E) at 100 K kept under a run at 600 K.
const QStringList kTwoTemperatures{fermiDiracRunAt(100), clickAction(kButtonFermiDiracDistributionSimulation),
                                   keepAction("FD"), fermiDiracRunAt(600),
                                   clickAction(kButtonFermiDiracDistributionSimulation)};

}  // namespace

class CurveKeepingTest : public QObject {
  Q_OBJECT

 private slots:
  void csvAndPicturesCarryTheKeptSets();
  void statusSaysWhatKeepingDid_data();
  void statusSaysWhatKeepingDid();
  void legendLiesUnderThePlotOnEveryChartOfThePage();
  void picturesKeepTheirEdgesClearOfTheLegend();
  void readoutNamesTheKeptSet();
  void keptCurveIsDrawnWhereItsPointsLie();
  void shortcutsKeepAndForgetThePageInFront();
};

// The CSV adds the kept set's rows under its label, with a header line of
// its parameters; the SVG draws the legend's label.
void CurveKeepingTest::csvAndPicturesCarryTheKeptSets() {
  ShownWindow shown;
  perform(shown, kTwoTemperatures);
  ChartView* chart = chartNamed(shown, kChartFermiDiracPage);
  QTemporaryDir folder;
  QString error;
  const QString csvPath = folder.filePath(QStringLiteral("fd.csv"));
  QVERIFY2(chart->saveCsv(csvPath, &error), qPrintable(error));
  QFile csv(csvPath);
  QVERIFY(csv.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n');
  QVERIFY2(lines.contains(QStringLiteral("# 残した曲線 1: 100 K (T = 100 K)")), qPrintable(lines.mid(0, 8).join('\n')));
  // 801 energies from −1 eV to +3 eV, for the run and for the kept set.
  QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^f\\(E\\),"))).size(), 801);
  QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^100 K / f\\(E\\),"))).size(), 801);
  // The kept rows are the 100 K curve: f = 1/(1 + e^(E/kT)) at E = 0.05 eV.
  bool found = false;
  for (const QString& line : lines.filter(QStringLiteral("100 K / f(E),"))) {
    const QStringList fields = line.split(u',');
    if (std::abs(fields[2].toDouble() - 0.05) > 1e-9) continue;
    QVERIFY2(std::abs(fields[1].toDouble() / occupationAt100K(0.05) - 1) < 1e-12, qPrintable(line));
    found = true;
  }
  QVERIFY(found);

  const QString svgPath = folder.filePath(QStringLiteral("fd.svg"));
  QVERIFY2(chart->saveImage(svgPath, &error), qPrintable(error));
  QFile svg(svgPath);
  QVERIFY(svg.open(QIODevice::ReadOnly));
  QVERIFY(svg.readAll().contains(">100 K<"));
}

void CurveKeepingTest::statusSaysWhatKeepingDid_data() {
  QTest::addColumn<QStringList>("actions");
  QTest::addColumn<QString>("status");
  QTest::addColumn<bool>("forgetEnabled");
  QTest::newRow("just started") << QStringList{} << QString() << false;
  QTest::newRow("nothing run yet") << QStringList{keepAction("ECD")}
                                   << QStringLiteral("このページはまだ計算していないので、残す曲線がありません。")
                                   << false;
  QTest::newRow("kept") << kTwoTemperatures << QStringLiteral("残しました: 100 K\n残した曲線: 1 組") << true;
  QStringList nine{clickAction(kButtonFermiDiracDistributionSimulation)};
  for (int set = 0; set < 9; ++set) nine << keepAction("FD");
  QTest::newRow("ninth") << nine
                         << QStringLiteral(
                                "残しました: 300 K\n8 組までなので、最も古いものを消しました: 300 K\n"
                                "残した曲線: 8 組")
                         << true;
  QTest::newRow("forgotten") << (QStringList(kTwoTemperatures) << forgetAction("FD"))
                             << QStringLiteral("残した曲線を消しました。") << false;
  QTest::newRow("family") << QStringList{clickAction(kButtonDopingSeries)}
                          << QStringLiteral(
                                 "10 組を残しました（前に残した曲線と入れ替え）。\n"
                                 "残した曲線: 10 組")
                          << true;
  // The family is one entry: the eighth keep after it pushes it out whole.
  QStringList afterFamily{clickAction(kButtonDopingSimulation), clickAction(kButtonDopingSeries)};
  for (int set = 0; set < 8; ++set) afterFamily << keepAction("Doping");
  QTest::newRow("family pushed out") << afterFamily
                                     << QStringLiteral(
                                            "残しました: Si N_D=1E16 N_A=0\n"
                                            "8 組までなので、最も古いものを消しました: 密度別に比較\n"
                                            "残した曲線: 8 組")
                                     << true;
}

void CurveKeepingTest::statusSaysWhatKeepingDid() {
  QFETCH(QStringList, actions);
  QFETCH(QString, status);
  QFETCH(bool, forgetEnabled);
  ShownWindow shown;
  perform(shown, actions);
  QCOMPARE(keptStatus(shown), status);
  QCOMPARE(shown.window.control(kButtonForgetCurves)->isEnabled(), forgetEnabled);
  QVERIFY(shown.errorBoxes.isEmpty());
}

// The legend of the kept sets takes room of its own under the plot area,
// inside the chart, on the narrow f(E) chart as on the others.
void CurveKeepingTest::legendLiesUnderThePlotOnEveryChartOfThePage() {
  ShownWindow shown;
  perform(shown, {clickAction(kButtonElectronConcentrationDistributionSimulation), keepAction("ECD"),
                  typeAction(kEditFermiLevelElectronPage, "0.9"),
                  clickAction(kButtonElectronConcentrationDistributionSimulation), keepAction("ECD")});
  for (std::string_view name : {kChartDensityOfStatesElectronPage, kChartFermiDiracDistributionFunctionElectronPage,
                                kChartElectronConcentrationDistributionElectronPage}) {
    ChartView* chart = chartNamed(shown, name);
    const QRectF legend = chart->keptLegendArea();
    QVERIFY2(!legend.isEmpty(), name.data());
    QVERIFY2(legend.top() > chart->plotArea().bottom(), name.data());
    QVERIFY2(QRectF(chart->rect()).contains(legend), name.data());
  }
  perform(shown, {forgetAction("ECD")});
  QVERIFY(chartNamed(shown, kChartDensityOfStatesElectronPage)->keptLegendArea().isEmpty());
}

// A picture's left and right edges stay as clear of the kept sets' legend
// as of the caption under it (4 pixels of the chart, 8 of the PNG): no
// line or letter of the legend runs to the edge of a handout's figure.
void CurveKeepingTest::picturesKeepTheirEdgesClearOfTheLegend() {
  ShownWindow shown;
  perform(shown, {clickAction(kButtonElectronConcentrationDistributionSimulation), keepAction("ECD"),
                  typeAction(kEditAbsoluteTemperature, "600"),
                  clickAction(kButtonElectronConcentrationDistributionSimulation), keepAction("ECD")});
  constexpr int kClearPixels = 8;
  QTemporaryDir folder;
  for (std::string_view name : {kChartDensityOfStatesElectronPage, kChartFermiDiracDistributionFunctionElectronPage,
                                kChartElectronConcentrationDistributionElectronPage}) {
    ChartView* chart = chartNamed(shown, name);
    // Without a caption the chart is the picture's foot, under the title's strip.
    chart->setPictureCaption({});
    const int titleStrip = chart->pictureSize().height() - chart->height();
    const QString path = folder.filePath(QString::fromUtf8(name) + QStringLiteral(".png"));
    QString error;
    QVERIFY2(chart->saveImage(path, &error), qPrintable(error));
    const QImage picture(path);
    const QRectF legend = chart->keptLegendArea();
    const QColor ground = picture.pixelColor(0, picture.height() - 1);
    bool drawn = false;
    for (int y = static_cast<int>(2 * (titleStrip + legend.top())); y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const bool nearEdge = x < kClearPixels || x >= picture.width() - kClearPixels;
        const bool isGround = picture.pixelColor(x, y) == ground;
        QVERIFY2(!nearEdge || isGround, qPrintable(QStringLiteral("%1: (%2, %3)").arg(name.data()).arg(x).arg(y)));
        drawn = drawn || !isGround;
      }
    }
    QVERIFY2(drawn, name.data());
  }
}

// Where the kept 100 K curve lies far from the 600 K one, the readout reads
// the kept curve and names it.
void CurveKeepingTest::readoutNamesTheKeptSet() {
  ShownWindow shown;
  perform(shown, kTwoTemperatures);
  ChartView* chart = chartNamed(shown, kChartFermiDiracPage);
  // At E − E_F = 0.05 eV, f = 0.003 at 100 K and 0.28 at 600 K.
  const QPoint onKept = fermiDiracPoint(chart, occupationAt100K(0.05), 0.05).toPoint();
  QTest::mouseMove(chart, onKept);
  QTRY_VERIFY(QToolTip::isVisible());
  QVERIFY2(QToolTip::text().startsWith(QStringLiteral("100 K: E = 0.0")), qPrintable(QToolTip::text()));
}

// The kept 100 K curve is drawn in its set's colour where its point lies,
// in the window (the chart inside the page) as in the chart's own picture.
void CurveKeepingTest::keptCurveIsDrawnWhereItsPointsLie() {
  ShownWindow shown;
  perform(shown, kTwoTemperatures);
  ChartView* chart = chartNamed(shown, kChartFermiDiracPage);
  // At E − E_F = 20 meV, f = 0.089 at 100 K; the 600 K curve lies at 0.40.
  const QPointF onKept = fermiDiracPoint(chart, occupationAt100K(0.02), 0.02);
  // The set's indigo, blended with the background along a line of one
  // pixel, stays far bluer than red or green; the grid is grey.
  const auto indigoNear = [](const QImage& image, QPoint point) {
    for (int dx = -3; dx <= 3; ++dx)
      for (int dy = -3; dy <= 3; ++dy) {
        const QColor pixel = image.pixelColor(point + QPoint(dx, dy));
        if (pixel.blue() - pixel.red() > 25 && pixel.blue() - pixel.green() > 25) return true;
      }
    return false;
  };
  QCOMPARE(chart->keptLines().front().colour, QColor(0x332288));
  const QImage window = shown.window.grab().toImage();
  const QImage picture = chart->grab().toImage();
  QVERIFY(indigoNear(window, chart->mapTo(&shown.window, onKept).toPoint()));
  QVERIFY(indigoNear(picture, onKept.toPoint()));
  // Between the 100 K and the 600 K curves there is nothing blue.
  const QPoint between = fermiDiracPoint(chart, 0.25, 0.02).toPoint();
  QVERIFY(!indigoNear(picture, between));
}

// Ctrl+K and Ctrl+Shift+K keep and forget the page in front, as the buttons do.
void CurveKeepingTest::shortcutsKeepAndForgetThePageInFront() {
  ShownWindow shown;
  perform(shown, {clickAction(kButtonFermiDiracDistributionSimulation)});
  QTest::keySequence(&shown.window, QKeySequence(Qt::CTRL | Qt::Key_K));
  QCOMPARE(shown.window.model().keptCurves(shown.window.frontPage()).sets().size(), 1u);
  QCOMPARE(chartNamed(shown, kChartFermiDiracPage)->keptLines().size(), 1u);
  QTest::keySequence(&shown.window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
  QVERIFY(shown.window.model().keptCurves(shown.window.frontPage()).empty());
  QVERIFY(chartNamed(shown, kChartFermiDiracPage)->keptLines().empty());
}

}  // namespace carrierstats

int main(int argc, char** argv) {
  carrierstats::useOffscreenPlatformUnlessSet();
  QApplication application(argc, argv);
  carrierstats::CurveKeepingTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "curve_keeping_test.moc"
