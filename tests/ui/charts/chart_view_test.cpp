#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>

#include "chart_colours.h"
#include "chart_data_table.h"
#include "chart_layout.h"
#include "chart_model.h"
#include "chart_plot.h"
#include "chart_readout.h"
#include "chart_view.h"
#include "paint_counter.h"

using namespace carrierstats;

namespace {

// The sizes the main window gives these charts, so that label steps are
// chosen for the room they really have.
constexpr QSize kFermiDiracChartSize(713, 633);
constexpr QSize kBandOccupationChartSize(177, 585);
constexpr QSize kDensityChartSize(288, 585);
constexpr QSize kImpurityChartSize(705, 320);

QSize sizeOf(ChartId id) {
  switch (id) {
    case ChartId::ChartFermiDiracPage:
    case ChartId::ChartCopyPage: return kFermiDiracChartSize;
    case ChartId::ChartFermiDiracDistributionFunctionElectronPage:
    case ChartId::ChartFermiDiracDistributionFunctionHolePage: return kBandOccupationChartSize;
    case ChartId::ChartFermiLevelVsTemperature:
    case ChartId::ChartCarrierDensityVsTemperature: return kImpurityChartSize;
    default: return kDensityChartSize;
  }
}

// The chart of Qt Charts behind a chart widget; asking for the widget's
// points makes the plot of a chart never shown.
QChart* chartOf(ChartView& view) {
  view.drawnPoints(0);
  return view.findChild<ChartPlot*>()->chart();
}

// A chart at its window size, shown and laid out.
struct ShownChart {
  explicit ShownChart(ChartId id) : view(layoutOf(id)) {
    view.resize(sizeOf(id));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
  }
  QChart* chart() const { return view.findChild<ChartPlot*>()->chart(); }
  QLineSeries* series(int index) const { return static_cast<QLineSeries*>(chart()->series().at(index)); }
  // The bottom axis in view: the density charts keep a hidden logarithmic one.
  QAbstractAxis* bottomAxis() const {
    QAbstractAxis* shownAxis = nullptr;
    for (QAbstractAxis* axis : chart()->axes(Qt::Horizontal)) {
      if (axis->isVisible()) {
        if (shownAxis) qFatal("two bottom axes in view");
        shownAxis = axis;
      }
    }
    return shownAxis;
  }
  QValueAxis* leftAxis() const { return qobject_cast<QValueAxis*>(chart()->axes(Qt::Vertical).at(0)); }
  QValueAxis* linearBottomAxis() const { return qobject_cast<QValueAxis*>(bottomAxis()); }

  static QString spaced(QString text) { return text.replace(QChar(0xA0), u' '); }

  // An axis title as drawn, non-breaking spaces read as spaces.
  QString drawnTitle(Qt::Orientation orientation) const {
    const QString title =
        spaced((orientation == Qt::Horizontal ? bottomAxis() : chart()->axes(Qt::Vertical).at(0))->titleText())
            .simplified();
    for (QGraphicsItem* item : chart()->scene()->items()) {
      auto* text = dynamic_cast<QGraphicsTextItem*>(item);
      if (text && text->isVisible() && spaced(text->toPlainText()).simplified() == title)
        return spaced(text->toPlainText());
    }
    return {};
  }

  struct DrawnLabel {
    QString text;
    QRectF area;  // in the chart widget's pixels
  };
  // The labels the chart draws along one axis, as a reader sees them: left
  // to right, or bottom to top.
  QList<DrawnLabel> drawnLabelAreas(Qt::Orientation orientation) const {
    // Axes lay out their labels from the event loop and drop old ones there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const QRectF area = chart()->mapRectToScene(chart()->plotArea());
    QList<QPair<double, DrawnLabel>> labels;
    for (QGraphicsItem* item : chart()->scene()->items()) {
      auto* text = dynamic_cast<QGraphicsTextItem*>(item);
      if (!text || !text->isVisible() || text->toPlainText().isEmpty()) continue;
      const QPointF centre = text->sceneBoundingRect().center();
      const DrawnLabel label{text->toPlainText(), widgetAreaOf(text->sceneBoundingRect())};
      if (spaced(label.text) == drawnTitle(Qt::Horizontal) || spaced(label.text) == drawnTitle(Qt::Vertical)) continue;
      if (orientation == Qt::Horizontal && centre.y() > area.bottom() && area.left() - 1 <= centre.x() &&
          centre.x() <= area.right() + 1)
        labels.append({centre.x(), label});
      if (orientation == Qt::Vertical && centre.x() < area.left() && area.top() - 1 <= centre.y() &&
          centre.y() <= area.bottom() + 1)
        labels.append({-centre.y(), label});
    }
    std::sort(labels.begin(), labels.end(), [](const auto& one, const auto& other) { return one.first < other.first; });
    QList<DrawnLabel> sorted;
    for (const auto& label : labels) sorted << label.second;
    return sorted;
  }
  QStringList drawnLabels(Qt::Orientation orientation) const {
    QStringList texts;
    for (const DrawnLabel& label : drawnLabelAreas(orientation)) texts << label.text;
    return texts;
  }

  // A rectangle of the chart's scene in the chart widget's pixels: the plot
  // draws its scene at the widget's size, from the widget's top left corner.
  static QRectF widgetAreaOf(const QRectF& sceneArea) { return sceneArea; }
  QRectF plotArea() const { return widgetAreaOf(chart()->mapRectToScene(chart()->plotArea())); }

  // The chart widget's position where the chart draws a point.
  QPoint screenPositionOf(const ChartPoint& point, int seriesIndex) const {
    const QPointF scene = chart()->mapToScene(chart()->mapToPosition(QPointF(point.x, point.y), series(seriesIndex)));
    return widgetAreaOf(QRectF(scene, QSizeF())).topLeft().toPoint();
  }
  void moveMouse(QPoint position) {
    QMouseEvent move(QEvent::MouseMove, position, view.mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
  }

  ChartView view;
};

QList<QPointF> pointsOf(const ChartSeries& series) {
  QList<QPointF> points;
  for (const ChartPoint& point : series.points()) points.append(QPointF(point.x, point.y));
  return points;
}

// A concentration-like model: series 0 runs through the valence band with a
// zero at the band edge, series 1 holds a conduction-band branch fed out of
// order, series 2 the two-point Fermi-level marker, series 3 stays empty.
ChartModel densityModel() {
  ChartModel model(4);
  for (double energy = -2; energy <= 0; energy += 0.5) model.append(0, std::exp(energy) * 1e19 * -energy, energy);
  model.append(1, 3e20, 1.5);
  model.append(1, 1e20, 1.2);  // goes before the point above: x is smaller
  model.append(1, 2e21, 1.3);
  model.append(2, 4e19, 0.5);
  model.append(2, 0, 0.5);
  return model;
}

std::uint64_t bitsOf(double value) { return std::bit_cast<std::uint64_t>(value); }

QString fileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A drawing's texts run together, without its title and description: a
// text whose characters come from two faces (kana and kanji) is written in pieces.
QString svgDrawnTexts(QString svg) {
  return svg.remove(QRegularExpression(QStringLiteral("<title>.*</title>|<desc>.*</desc>|<[^>]*>|\\s")));
}

// The font (family, size, weight and style) of a drawing's first text that
// begins `title`: a text whose characters come from two faces (kana and
// kanji) is written in pieces.
QString svgFontOfText(const QString& svg, const QString& title) {
  static const QRegularExpression kText(QStringLiteral("<text([^>]*)>([^<]*)</text>"));
  static const QRegularExpression kFont(QStringLiteral("font-(?:family|size|weight|style)=\"[^\"]*\""));
  for (const QRegularExpressionMatch& text : kText.globalMatch(svg)) {
    const QString content = text.captured(2).trimmed();
    if (content.isEmpty() || !title.startsWith(content)) continue;
    QStringList font;
    for (const QRegularExpressionMatch& attribute : kFont.globalMatch(text.captured(1))) font << attribute.captured();
    return font.join(u' ');
  }
  return {};
}

// An entry of a PDF's document information (/Title, /Creator), read from
// the file's bytes as a viewer reads it: a literal string, "(", ")" and "\\"
// escaped, of UTF-16 after a byte order mark or else of single bytes.
QString pdfInformation(const QByteArray& pdf, const QByteArray& key) {
  const QByteArray opening = '/' + key + " (";
  const qsizetype start = pdf.indexOf(opening);
  if (start < 0) return {};
  QByteArray bytes;
  for (qsizetype at = start + opening.size(); at < pdf.size() && pdf[at] != ')'; ++at) {
    if (pdf[at] == '\\') ++at;
    bytes += pdf[at];
  }
  if (!bytes.startsWith("\xfe\xff")) return QString::fromLatin1(bytes);
  QStringDecoder utf16(QStringConverter::Utf16BE);
  return utf16(bytes.mid(2));
}

// The lines of the chart's CSV export, saved to a file of its own; none
// when the export fails.
QList<QByteArray> savedCsvLines(ChartView& view) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("chart.csv"));
  QString error;
  QFile file(path);
  if (!view.saveCsv(path, &error) || !file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().split('\n');
}

// An Arrhenius-like model: n falling over 1000/T from 1E+20 down below the
// smallest double (stored as 0), p from 1E+18 to 0, and two regime
// boundaries close together, each a vertical line of two points.
ChartModel arrheniusModel() {
  ChartModel model(kCarrierDensitySeriesCount);
  for (int step = 0; step <= 100; ++step) {
    const double inverse = 1 + step * 0.99;
    model.append(kElectronDensitySeries, inverse, step < 90 ? 1e20 * std::pow(10.0, -step * 0.5) : 0);
    model.append(kHoleDensitySeries, inverse, step < 10 ? 1e18 / (step + 1) : 0);
  }
  for (int series : {kIntrinsicSaturationBoundarySeries, kSaturationFreezeOutBoundarySeries}) {
    const double inverse = series == kIntrinsicSaturationBoundarySeries ? 5 : 6;
    model.append(series, inverse, 1e6);
    model.append(series, inverse, 1e20);
  }
  return model;
}

// The ranges a chart shows, and a mouse event sent to it.
AxisRange shownLeft(ShownChart& shown) { return shown.view.findChild<ChartPlot*>()->leftRange(); }
AxisRange shownBottom(ShownChart& shown) { return shown.view.findChild<ChartPlot*>()->bottomRange(); }
void send(ChartView& view, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, at, view.mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(&view, &event);
}

// f(E) at 300 K and at 20 K about E_F = 0, on the 0.005 eV grid: the
// cold one a step whose samples lie far apart across the chart.
ChartModel occupationModel(double temperature) {
  constexpr double kBoltzmann = 8.617333262e-5;  // eV/K
  ChartModel model(1);
  for (int step = -200; step <= 200; ++step) {
    const double energy = step * 0.005;
    model.append(0, 1 / (1 + std::exp(energy / (kBoltzmann * temperature))), energy);
  }
  return model;
}

}  // namespace

class ChartViewTest : public QObject {
  Q_OBJECT

 private slots:
  void takesItsSettingsFromTheLayout() {
    for (const ChartLayout& layout : mainWindowCharts()) {
      ChartView view(layout);
      const QChart* chart = chartOf(view);
      QCOMPARE(view.objectName(), QString::fromUtf8(layout.name));
      QCOMPARE(chart->legend()->isVisible(), layout.legend);
      QVERIFY(!chart->isPlotAreaBackgroundVisible());
      QCOMPARE(chart->title(), QString::fromUtf8(layout.title));
      QCOMPARE(chart->series().size(), static_cast<qsizetype>(layout.series.size()));
    }
  }

  // A chart on a page behind the one in front keeps what it is given and
  // builds its plot only when the page comes to the front.
  void hiddenChartDrawsWhatItWasGivenOnceShown_data() {
    QTest::addColumn<bool>("logarithmic");
    QTest::newRow("linear") << false;
    QTest::newRow("logarithmic chosen while hidden") << true;
  }
  void hiddenChartDrawsWhatItWasGivenOnceShown() {
    QFETCH(bool, logarithmic);
    QWidget page;
    page.resize(kDensityChartSize);
    ChartView view(layoutOf(ChartId::ChartElectronConcentrationDistributionElectronPage), &page);
    view.resize(kDensityChartSize);
    const ChartModel model = densityModel();
    view.showModel(model);
    view.setCornerText(QStringLiteral("n = 9.7E+09 cm-3"));
    view.setLogarithmicBottomAxis(logarithmic);
    QVERIFY2(!view.findChild<ChartPlot*>(), "a chart never shown must not build its plot");

    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* plot = view.findChild<ChartPlot*>();
    QVERIFY(plot);
    QCOMPARE(plot->chart()->size(), QSizeF(view.size()));
    const QList<QAbstractSeries*> series = plot->chart()->series();
    for (int index = 0; index < model.seriesCount(); ++index) {
      QList<QPointF> expected = pointsOf(model.series(index));
      if (logarithmic) {
        // A curve's zeros are left out; the Fermi-level line (series 2) starts at the axis' left end.
        const double start = static_cast<QLogValueAxis*>(series.at(index)->attachedAxes().at(0))->min();
        for (QPointF& point : expected)
          if (index == 2 && point.x() <= 0) point.setX(start);
        expected.removeIf([](const QPointF& point) { return point.x() <= 0; });
      }
      QCOMPARE(static_cast<QLineSeries*>(series.at(index))->points(), expected);
      QCOMPARE(qobject_cast<QLogValueAxis*>(series.at(index)->attachedAxes().at(0)) != nullptr, logarithmic);
    }
    QVERIFY(!plot->cornerTextArea().isEmpty());
  }

  // The window puts labels on some charts before any chart is shown.
  void labelsPutOnTheChartStayInFrontOfThePlot() {
    ChartView view(layoutOf(ChartId::ChartElectronConcentrationDistributionElectronPage));
    view.resize(kDensityChartSize);
    auto* label = new QLabel(QStringLiteral("全体の電子密度分布"), &view);
    label->move(32, 0);
    label->adjustSize();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.childAt(label->geometry().center()), label);
  }

  // Pictures of a chart that was never shown look as they would after showing it.
  void picturesOfANeverShownChartMatchAShownOne() {
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    ChartView neverShown(layoutOf(ChartId::ChartElectronConcentrationDistributionElectronPage));
    neverShown.resize(kDensityChartSize);
    const ChartModel model = densityModel();
    shown.view.showModel(model);
    neverShown.showModel(model);
    QCoreApplication::processEvents();

    QTemporaryDir folder;
    QString error;
    const QString shownPath = folder.filePath(QStringLiteral("shown.png"));
    const QString neverShownPath = folder.filePath(QStringLiteral("never-shown.png"));
    QVERIFY2(shown.view.saveImage(shownPath, &error), qPrintable(error));
    QVERIFY2(neverShown.saveImage(neverShownPath, &error), qPrintable(error));
    QCOMPARE(QImage(neverShownPath), QImage(shownPath));

    ChartView grabbed(layoutOf(ChartId::ChartElectronConcentrationDistributionElectronPage));
    grabbed.resize(kDensityChartSize);
    grabbed.showModel(model);
    shown.view.clearFocus();  // the shown chart, alone in its window, took the focus and framed itself
    QCOMPARE(grabbed.grab().toImage(), shown.view.grab().toImage());
  }

  void axisTitlesAsWritten_data() {
    QTest::addColumn<int>("chart");
    QTest::newRow("f(E)") << int(ChartId::ChartFermiDiracPage);
    QTest::newRow("n(E), two spaces before [") << int(ChartId::ChartElectronConcentrationDistributionElectronPage);
  }
  void axisTitlesAsWritten() {
    QFETCH(int, chart);
    ShownChart shown(static_cast<ChartId>(chart));
    QCOMPARE(shown.drawnTitle(Qt::Horizontal),
             QString::fromUtf8(layoutOf(static_cast<ChartId>(chart)).bottomAxis.title));
    QCOMPARE(shown.drawnTitle(Qt::Vertical), QStringLiteral("エネルギー [eV]"));
  }

  void seriesColours_data() {
    QTest::addColumn<int>("chart");
    QTest::addColumn<int>("series");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("n(E) 1 blue") << int(ChartId::ChartElectronConcentrationDistributionElectronPage) << 1
                                 << QColor(Qt::blue);
    QTest::newRow("n(E) 2 black") << int(ChartId::ChartElectronConcentrationDistributionElectronPage) << 2
                                  << QColor(Qt::black);
    QTest::newRow("n(E) 3 blue") << int(ChartId::ChartElectronConcentrationDistributionElectronPage) << 3
                                 << QColor(Qt::blue);
    QTest::newRow("p(E) 3 red") << int(ChartId::ChartHoleConcentrationDistributionHolePage) << 3 << QColor(Qt::red);
    QTest::newRow("Z(E) 1 blue") << int(ChartId::ChartDensityOfStatesHolePage) << 1 << QColor(Qt::blue);
  }
  void seriesColours() {
    QFETCH(int, chart);
    QFETCH(int, series);
    QFETCH(QColor, colour);
    ShownChart shown(static_cast<ChartId>(chart));
    QCOMPARE(shown.series(series)->color(), colour);
    // The automatic series keeps the colour the chart picked, whatever it is.
    QVERIFY(shown.series(0)->color().isValid());
  }

  void showModelCopiesThePointsInStoredOrder() {
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    const ChartModel model = densityModel();
    shown.view.showModel(model);
    for (int index = 0; index < model.seriesCount(); ++index) {
      QCOMPARE(shown.series(index)->points(), pointsOf(model.series(index)));
    }
    QCOMPARE(shown.series(1)->at(0), QPointF(1e20, 1.2));
  }

  // A run's 1401 points over some 550 pixels of energy: the line leaves out
  // most of them, yet passes within a fifth of a pixel of every one, as Qt
  // Charts itself places them.
  void lineLeavesOutOnlyWhatTheEyeCannotSee_data() {
    QTest::addColumn<int>("chart");
    QTest::addColumn<bool>("logarithmic");
    QTest::newRow("f(E)") << int(ChartId::ChartFermiDiracDistributionFunctionElectronPage) << false;
    QTest::newRow("n(E)") << int(ChartId::ChartElectronConcentrationDistributionElectronPage) << false;
    QTest::newRow("n(E), logarithmic") << int(ChartId::ChartElectronConcentrationDistributionElectronPage) << true;
  }
  void lineLeavesOutOnlyWhatTheEyeCannotSee() {
    QFETCH(int, chart);
    QFETCH(bool, logarithmic);
    ShownChart shown(static_cast<ChartId>(chart));
    ChartModel model(layoutOf(static_cast<ChartId>(chart)).series.size());
    constexpr double kThermalEnergy = 0.02585;  // eV at 300 K
    for (int index = 0; index <= 1400; ++index) {
      const double energy = index * 0.005 - 2;
      const double occupation = 1 / (std::exp((energy - 0.5) / kThermalEnergy) + 1);
      const double density = energy > 1.12 ? 1e21 * std::sqrt(energy - 1.12) * occupation : 0;
      model.append(0, chart == int(ChartId::ChartFermiDiracDistributionFunctionElectronPage) ? occupation : density,
                   energy);
    }
    shown.view.showModel(model);
    shown.view.setLogarithmicBottomAxis(logarithmic);
    QCoreApplication::processEvents();
    const QList<QPointF> given = shown.view.drawnPoints(0);
    const QList<QPointF> line = shown.series(0)->points();
    QVERIFY2(line.size() < given.size() / 4, qPrintable(QString::number(line.size())));
    const auto place = [&](QPointF point) { return shown.chart()->mapToPosition(point, shown.series(0)); };
    for (const QPointF& point : given) {
      const QPointF pixel = place(point);
      double nearest = std::numeric_limits<double>::infinity();
      for (qsizetype index = 1; index < line.size(); ++index) {
        const QPointF start = place(line[index - 1]), end = place(line[index]);
        const QPointF along = end - start;
        const double length = QPointF::dotProduct(along, along);
        const double fraction =
            length > 0 ? std::clamp(QPointF::dotProduct(pixel - start, along) / length, 0.0, 1.0) : 0.0;
        const QPointF foot = start + fraction * along;
        nearest = std::min(nearest, std::hypot(pixel.x() - foot.x(), pixel.y() - foot.y()));
      }
      QVERIFY2(nearest <= 0.2 + 1e-9,
               qPrintable(QString("(%1, %2) lies %3 px off the line").arg(point.x()).arg(point.y()).arg(nearest)));
    }
  }

  void unchangedRevisionIsNotRedrawn() {
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    ChartModel model = densityModel();
    shown.view.showModel(model);
    shown.series(0)->clear();  // a redraw would bring the points back
    shown.view.showModel(model);
    QVERIFY(shown.series(0)->points().isEmpty());
    model.append(3, 1, 1);
    shown.view.showModel(model);
    QCOMPARE(shown.series(0)->points(), pointsOf(model.series(0)));
  }

  // The chart paints itself whenever its plot changes, and drawing the plot
  // lays it out: once drawn after a change, it must fall quiet rather than
  // keep repainting for nothing.
  void aChangedChartIsRepaintedThenFallsQuiet() {
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    PaintCounter counter;
    shown.view.installEventFilter(&counter);
    shown.view.showModel(densityModel());
    QTRY_VERIFY(counter.paints > 0);
    QTest::qWait(100);  // ms: every repaint the change asked for has come
    const int settled = counter.paints;
    QTest::qWait(300);
    QCOMPARE(counter.paints, settled);
  }

  void automaticAxisFitsAllSeries_data() {
    QTest::addColumn<QList<QPointF>>("points");  // each point into its own series, at most four
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::newRow("spread over series") << QList<QPointF>{{2e19, 0}, {7e20, 1}, {3e18, 2}} << 3e18 << 7e20;
    QTest::newRow("no points") << QList<QPointF>{} << 0.0 << 1.0;
    // A marker at x = 0 alone must not give an axis without width.
    QTest::newRow("all zero") << QList<QPointF>{{0, 0.5}, {0, 0.7}} << 0.0 << 1.0;
    QTest::newRow("one value") << QList<QPointF>{{5e20, 1}} << 4.5e20 << 5.5e20;
  }
  void automaticAxisFitsAllSeries() {
    QFETCH(QList<QPointF>, points);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    ChartModel model(4);
    model.append(0, 1, 1);
    shown.view.showModel(model);  // a range before, so the test sees it change
    model.clear(0);
    for (int index = 0; index < points.size(); ++index) model.append(index, points[index].x(), points[index].y());
    shown.view.showModel(model);
    QCOMPARE(shown.linearBottomAxis()->min(), minimum);
    QCOMPARE(shown.linearBottomAxis()->max(), maximum);
    QCOMPARE(shown.leftAxis()->min(), -2.0);
    QCOMPARE(shown.leftAxis()->max(), 5.0);
  }

  void fixedAxesKeepTheirRange() {
    ShownChart shown(ChartId::ChartFermiDiracPage);
    ChartModel model(1);
    // The Fermi-Dirac page samples from -1 eV on: far outside the fixed axis.
    for (int index = 0; index <= 800; ++index) {
      const double energy = -1 + 0.005 * index;
      model.append(0, 1 / (1 + std::exp(energy / 0.0259)), energy);
    }
    shown.view.showModel(model);
    QCOMPARE(shown.linearBottomAxis()->min(), 0.0);
    QCOMPARE(shown.linearBottomAxis()->max(), 1.1);
    QCOMPARE(shown.leftAxis()->min(), -0.5);
    QCOMPARE(shown.leftAxis()->max(), 0.5);
  }

  void fixedAxisLabels() {
    ShownChart shown(ChartId::ChartFermiDiracPage);
    const QStringList bottom{"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.1"};
    // 0 must come out as "0.0": a sum of steps from -0.5 writes "-0.0".
    const QStringList left{"-0.5", "-0.4", "-0.3", "-0.2", "-0.1", "0.0", "0.1", "0.2", "0.3", "0.4", "0.5"};
    QCOMPARE(shown.drawnLabels(Qt::Horizontal), bottom);
    QCOMPARE(shown.drawnLabels(Qt::Vertical), left);
  }

  // The window puts a 16-px label of what the chart shows at its top left
  // corner; the plot and the energy labels keep clear of it.
  void labelAtTheTopLeavesThePlotClear_data() {
    QTest::addColumn<int>("chart");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("text");
    // Where the window puts them, in pixels from the chart's left edge.
    QTest::newRow("n(E)") << int(ChartId::ChartElectronConcentrationDistributionElectronPage) << 32
                          << QStringLiteral("全体の電子密度分布");
    QTest::newRow("p(E)") << int(ChartId::ChartHoleConcentrationDistributionHolePage) << 24
                          << QStringLiteral("全体の正孔密度分布");
  }
  void labelAtTheTopLeavesThePlotClear() {
    QFETCH(int, chart);
    QFETCH(int, left);
    QFETCH(QString, text);
    ShownChart shown(static_cast<ChartId>(chart));
    auto* label = new QLabel(text, &shown.view);
    QFont font = shown.view.font();
    font.setPixelSize(16);  // the window's font size for these labels
    label->setFont(font);
    label->move(left, 0);
    label->adjustSize();
    label->show();
    const QRectF labelArea(label->geometry());
    QVERIFY2(labelArea.bottom() < shown.plotArea().top(), qPrintable(QString::number(shown.plotArea().top())));
    const QList<ShownChart::DrawnLabel> energyLabels = shown.drawnLabelAreas(Qt::Vertical);
    QCOMPARE(energyLabels.back().text, QStringLiteral("5.0"));
    for (const ShownChart::DrawnLabel& energyLabel : energyLabels) {
      QVERIFY2(labelArea.bottom() < energyLabel.area.top() || labelArea.right() < energyLabel.area.left(),
               qPrintable(energyLabel.text));
    }
  }

  void energyAxisLabelsOfTheBandCharts() {
    ShownChart shown(ChartId::ChartDensityOfStatesElectronPage);
    const QStringList labels = shown.drawnLabels(Qt::Vertical);
    QVERIFY(labels.size() >= 3);
    QVERIFY(labels.front().startsWith(u"-2"));
    QVERIFY(labels.back().startsWith(u"5"));
    QVERIFY2(!labels.contains(QStringLiteral("-0.0")) && !labels.contains(QStringLiteral("-0")),
             qPrintable(labels.join(u' ')));
  }

  void scientificLabels() {
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    shown.view.showModel(densityModel());
    QCoreApplication::processEvents();
    const QStringList labels = shown.drawnLabels(Qt::Horizontal);
    // "#.#E+##", whole: a label the axis had to cut short would end in "...".
    const QRegularExpression pattern(QStringLiteral("^\\d\\.\\dE[+-]\\d\\d$"));
    QVERIFY(labels.size() >= 2);
    for (const QString& label : labels) QVERIFY2(pattern.match(label).hasMatch(), qPrintable(label));
    QCOMPARE(labels.front(), QStringLiteral("0.0E+00"));
    QCOMPARE(labels.back(), QStringLiteral("2.0E+21"));  // the largest x of the model
  }

  // The requested step where the labels fit, a wider one where they would overlap.
  void labelStepsFitTheChart_data() {
    QTest::addColumn<int>("chart");
    QTest::addColumn<double>("requestedStep");
    QTest::addColumn<bool>("widened");
    QTest::newRow("f(E) page, wide") << int(ChartId::ChartFermiDiracPage) << 0.1 << false;
    QTest::newRow("f(E) beside n(E), 177 px")
        << int(ChartId::ChartFermiDiracDistributionFunctionElectronPage) << 0.01 << true;
  }
  void labelStepsFitTheChart() {
    QFETCH(int, chart);
    QFETCH(double, requestedStep);
    QFETCH(bool, widened);
    ShownChart shown(static_cast<ChartId>(chart));
    const QStringList labels = shown.drawnLabels(Qt::Horizontal);
    QVERIFY(labels.size() >= 2);
    const double step = labels[1].toDouble() - labels[0].toDouble();
    QCOMPARE(step > requestedStep * 1.5, widened);
    const double multiple = step / requestedStep;
    QVERIFY2(std::abs(multiple - std::round(multiple)) < 1e-6, "the step must stay a multiple of the requested one");
    QValueAxis* axis = shown.linearBottomAxis();
    const QFontMetricsF metrics(axis->labelsFont());
    const double spacing = step * shown.chart()->plotArea().width() / (axis->max() - axis->min());
    for (const QString& label : labels) QVERIFY2(spacing > metrics.horizontalAdvance(label), "labels overlap");
  }

  void readoutShowsTheNearestStoredPoint_data() {
    QTest::addColumn<bool>("logarithmic");
    QTest::newRow("linear") << false;
    QTest::newRow("logarithmic") << true;
  }
  void readoutShowsTheNearestStoredPoint() {
    QFETCH(bool, logarithmic);
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    const ChartModel model = densityModel();
    shown.view.showModel(model);
    shown.view.setLogarithmicBottomAxis(logarithmic);
    QCoreApplication::processEvents();
    for (int seriesIndex : {0, 1}) {
      for (const ChartPoint& point : model.series(seriesIndex).points()) {
        if (point.x <= 0) continue;  // not drawn on a logarithmic axis; on a linear one it meets series 2
        // A few pixels off the point towards the middle, as a hand would be.
        const QPoint onPoint = shown.screenPositionOf(point, seriesIndex);
        const QPointF middle = shown.chart()->plotArea().center();
        shown.moveMouse(onPoint + QPoint(onPoint.x() < middle.x() ? 2 : -2, onPoint.y() < middle.y() ? 1 : -1));
        // This chart draws two bands: the readout says which one it read.
        const QString band = seriesIndex == 0 ? QStringLiteral("価電子帯: ") : QStringLiteral("伝導帯 (ピークまで): ");
        QCOMPARE(QToolTip::text(),
                 band + readoutText(point,
                                    layoutOf(ChartId::ChartElectronConcentrationDistributionElectronPage).bottomAxis));
      }
    }
    shown.moveMouse(QPoint(1, 1));        // outside the plot area
    QTRY_VERIFY(!QToolTip::isVisible());  // a tooltip fades out
  }

  // Pointing at an empty spot read the curve far from the hand: the
  // readout reads a line only where the hand is on it.
  void readoutReadsOnlyTheLineUnderTheHand_data() {
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("occupation");  // where the hand points
    QTest::addColumn<double>("energy");
    QTest::addColumn<QString>("expected");  // empty: no readout
    QTest::newRow("empty spot left of the curve") << 300.0 << 0.2 << -0.42 << QString();
    QTest::newRow("empty spot right of the curve") << 300.0 << 0.8 << 0.3 << QString();
    QTest::newRow("on the curve at f = 0.5") << 300.0 << 0.5 << 0.0 << QStringLiteral("E = 0 eV, f = 0.50");
    // Halfway along the cold step's flat run from f = 0.5 (E = 0) to f ≈ 0
    // (E = 0.005 eV): on the line, though no sample is within reach; its
    // nearer end is the sample read.
    QTest::newRow("along the cold step") << 20.0 << 0.3 << 0.0 << QStringLiteral("E = 0 eV, f = 0.50");
  }
  void readoutReadsOnlyTheLineUnderTheHand() {
    QFETCH(double, temperature);
    QFETCH(double, occupation);
    QFETCH(double, energy);
    QFETCH(QString, expected);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    ShownChart shown(ChartId::ChartFermiDiracPage);
    shown.view.showModel(occupationModel(temperature));
    QCoreApplication::processEvents();
    shown.moveMouse(shown.screenPositionOf({occupation, energy}, 0));
    if (expected.isEmpty()) {
      QCoreApplication::processEvents();
      QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
    } else {
      QTRY_VERIFY(QToolTip::isVisible());
      QCOMPARE(QToolTip::text(), expected);  // one curve: no band to name
    }
  }

  // The wheel zooms about the hand; a dragged rectangle shows what lay in
  // it; a double-click shows the whole run again, as it was.
  void zoomShowsWhatWasChosenAndTheWholeRunReturns() {
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    shown.view.showModel(densityModel());
    QCoreApplication::processEvents();
    const AxisRange left = shownLeft(shown);
    const AxisRange bottom = shownBottom(shown);
    QCOMPARE(left.minimum, -2.0);  // the design's energy axis
    QCOMPARE(left.maximum, 5.0);
    const double pixel = (left.maximum - left.minimum) / shown.view.plotArea().height();  // eV

    // One notch in, about a point above the middle: the energy under the hand stays.
    const QPoint hand = shown.view.plotArea().center().toPoint() + QPoint(20, -100);
    const double energy = shown.view.leftValueAt(hand.y());
    QWheelEvent wheel(hand, shown.view.mapToGlobal(hand), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&shown.view, &wheel);
    QCoreApplication::processEvents();
    QVERIFY(shown.view.zoomed());
    const AxisRange wheeled = shownLeft(shown);
    QVERIFY2(wheeled.maximum - wheeled.minimum < 0.9 * 7,
             qPrintable(QString::number(wheeled.maximum - wheeled.minimum)));
    QVERIFY(std::abs(shown.view.leftValueAt(hand.y()) - energy) <= pixel);

    // A rectangle from 0 eV to 1 eV: the chart shows that band of energies.
    shown.view.showWholeRun();
    QCoreApplication::processEvents();
    const int x = qRound(shown.view.plotArea().left() + 10);
    const QPoint from(x, qRound(shown.view.heightOfLeftValue(1.0)));
    const QPoint to(x + 100, qRound(shown.view.heightOfLeftValue(0.0)));
    send(shown.view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(shown.view, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(shown.view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(shown.view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
    const AxisRange dragged = shownLeft(shown);
    QVERIFY2(std::abs(dragged.minimum - 0) <= pixel && std::abs(dragged.maximum - 1) <= pixel,
             qPrintable(QStringLiteral("%1 to %2 eV").arg(dragged.minimum).arg(dragged.maximum)));
    QVERIFY(shownBottom(shown).maximum < bottom.maximum);

    // The labels follow the range shown, and a picture shows what the chart does.
    const QStringList labels = shown.drawnLabels(Qt::Vertical);
    QVERIFY2(labels.size() >= 3, qPrintable(labels.join(u' ')));
    for (const QString& label : labels) {
      const double value = QString(label).replace(QStringLiteral("−"), QStringLiteral("-")).toDouble();
      QVERIFY2(value >= -pixel && value <= 1 + pixel, qPrintable(label));
    }
    QTemporaryDir folder;
    QString error;
    const QString svgPath = folder.filePath(QStringLiteral("zoomed.svg"));
    QVERIFY2(shown.view.saveImage(svgPath, &error), qPrintable(error));
    QFile svg(svgPath);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QString drawing = QString::fromUtf8(svg.readAll());
    for (const QString& label : labels) QVERIFY2(drawing.contains(u'>' + label + u'<'), qPrintable(label));

    // A double-click shows the run's own ranges again.
    send(shown.view, QEvent::MouseButtonDblClick, to, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!shown.view.zoomed());
    QCOMPARE(shownLeft(shown).minimum, left.minimum);
    QCOMPARE(shownLeft(shown).maximum, left.maximum);
    QCOMPARE(shownBottom(shown).maximum, bottom.maximum);
  }

  // A new run shows its own ranges, unless the user asked to keep the zoom.
  void newRunKeepsTheZoomOnlyWhereAsked_data() {
    QTest::addColumn<bool>("keep");
    QTest::newRow("not asked") << false;
    QTest::newRow("asked") << true;
  }
  void newRunKeepsTheZoomOnlyWhereAsked() {
    QFETCH(bool, keep);
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    shown.view.showModel(densityModel());
    QCoreApplication::processEvents();
    shown.view.setKeepsZoomAcrossRuns(keep);
    const QRectF area = shown.view.plotArea();
    shown.view.zoomTo(QRectF(area.center(), area.bottomRight()));
    const AxisRange zoomed = shownLeft(shown);
    ChartModel next = densityModel();
    next.append(3, 1e20, 0.25);  // another run: another revision
    shown.view.showModel(next);
    QCoreApplication::processEvents();
    QCOMPARE(shown.view.zoomed(), keep);
    QCOMPARE(shownLeft(shown).minimum, keep ? zoomed.minimum : -2.0);
    QCOMPARE(shownLeft(shown).maximum, keep ? zoomed.maximum : 5.0);
  }

  // The Arrhenius chart opens on the regimes the run passes through: the
  // farthest boundary well inside, with room beyond it for the last regime,
  // never nearer than 1000/T = 10 nor farther than the design's 40.
  void arrheniusChartOpensOnTheRegimesOfTheRun_data() {
    QTest::addColumn<double>("boundary");  // 1000/T of the saturation–freeze-out boundary; 0: none
    QTest::addColumn<double>("rightEnd");
    QTest::newRow("freeze-out at 1000/T = 6") << 6.0 << 10.0;
    QTest::newRow("freeze-out at 1000/T = 18") << 18.0 << 30.0;
    QTest::newRow("freeze-out at 1000/T = 35") << 35.0 << 40.0;
    QTest::newRow("no boundary") << 0.0 << 10.0;
  }
  void arrheniusChartOpensOnTheRegimesOfTheRun() {
    QFETCH(double, boundary);
    QFETCH(double, rightEnd);
    ShownChart shown(ChartId::ChartCarrierDensityVsTemperature);
    ChartModel model(kCarrierDensitySeriesCount);
    for (int step = 0; step <= 100; ++step) model.append(kElectronDensitySeries, 1 + step * 0.99, 1e16);
    if (boundary > 0) {
      model.append(kIntrinsicSaturationBoundarySeries, 2, 1e6);
      model.append(kIntrinsicSaturationBoundarySeries, 2, 1e20);
      model.append(kSaturationFreezeOutBoundarySeries, boundary, 1e6);
      model.append(kSaturationFreezeOutBoundarySeries, boundary, 1e20);
    }
    shown.view.showModel(model);
    QCoreApplication::processEvents();
    const AxisRange bottom = shownBottom(shown);
    QCOMPARE(bottom.minimum, 0.0);
    QCOMPARE(bottom.maximum, rightEnd);
    QVERIFY(boundary < bottom.maximum);
    // The intrinsic region, 1000/T below 2, takes a readable share of the chart.
    if (boundary > 0 && boundary < 30) QVERIFY(2 / bottom.maximum * shown.view.plotArea().width() >= 40);
  }

  void readoutOnTheFermiLevelLineNamesTheLevel_data() {
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<double>("along");  // how far along the drawn line, 0 its left end, 1 its right end
    QTest::newRow("linear, right end") << false << 1.0;
    QTest::newRow("linear, middle") << false << 0.5;
    QTest::newRow("logarithmic, right end") << true << 1.0;
    QTest::newRow("logarithmic, middle") << true << 0.5;
    QTest::newRow("logarithmic, left end") << true << 0.0;
  }
  // The line's length is no value of n(E): on it, the readout gives E_F.
  void readoutOnTheFermiLevelLineNamesTheLevel() {
    QFETCH(bool, logarithmic);
    QFETCH(double, along);
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    shown.view.showModel(densityModel());  // the marker, series 2, lies at E = 0.5 eV
    shown.view.setLogarithmicBottomAxis(logarithmic);
    QCoreApplication::processEvents();
    const QList<QPointF> line = shown.series(2)->points();
    QCOMPARE(line.size(), 2);
    const QPoint left = shown.screenPositionOf({line[0].x(), line[0].y()}, 2);
    const QPoint right = shown.screenPositionOf({line[1].x(), line[1].y()}, 2);
    // A pixel above the line, as a hand would be.
    const QPoint onLine = left + (right - left) * along + QPoint(along == 0 ? 1 : along == 1 ? -1 : 0, -1);
    shown.moveMouse(onLine);
    QCOMPARE(QToolTip::text(), QStringLiteral("E_F = 0.5 eV"));
  }

  void cornerTextSitsInTheUpperRightOfThePlotArea() {
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    shown.view.setCornerText(QStringLiteral("<i>n</i> = 9.7×10<sup>9</sup> cm<sup>−3</sup>"));
    QCoreApplication::processEvents();
    const QRectF area = shown.chart()->plotArea();
    const QRectF text = shown.view.findChild<ChartPlot*>()->cornerTextArea();
    QVERIFY(!text.isEmpty());
    QVERIFY(area.contains(text));
    // Near the corner: closer to it than the text's own height.
    QVERIFY(area.right() - text.right() < text.height() && text.top() - area.top() < text.height());
    shown.view.setCornerText(QString());
    QVERIFY(shown.view.findChild<ChartPlot*>()->cornerTextArea().isEmpty());
  }

  // A band that lies above every energy computed (AlN's conduction band,
  // E_C = 6.161 eV, over a grid that ends at 5 eV) leaves its density
  // series two points of density 0 at the grid's top: no curve, and drawn
  // as none, where it made a dot at the axis' top end.
  void densityNaughtThroughoutDrawsNothing() {
    ShownChart shown(ChartId::ChartDensityOfStatesElectronPage);
    ChartModel model(3);
    for (double energy = -2; energy <= 0; energy += 0.25) model.append(0, 1e22 * std::sqrt(-energy), energy);
    model.append(1, 0, 4.995);
    model.append(1, 0, 5);
    model.append(2, 0, 3.1);
    model.append(2, 1.3e22, 3.1);
    shown.view.showModel(model);
    QCoreApplication::processEvents();
    QVERIFY(shown.view.drawnPoints(1).isEmpty());
    QCOMPARE(shown.view.drawnPoints(0).size(), 9);
    const QImage image = shown.view.grab().toImage();
    const QPoint corner = shown.plotArea().topLeft().toPoint();
    const QColor band = shown.series(1)->color();
    for (int y = corner.y() - 4; y <= corner.y() + 4; ++y)
      for (int x = corner.x() - 4; x <= corner.x() + 4; ++x)
        QVERIFY2(image.pixelColor(x, y) != band, qPrintable(QStringLiteral("band colour at %1,%2").arg(x).arg(y)));
  }

  // A level the energy axis leaves out is named at the edge on its side,
  // with an arrow, inside the plot area and clear of the corner text; one
  // the axis shows is not named, in the run's own range and in a zoom.
  void levelsBeyondTheRangeShownAreNamedAtItsEdge() {
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    shown.view.showModel(densityModel());
    shown.view.setCornerText(QStringLiteral("<i>n</i> = 9.7×10<sup>9</sup> cm<sup>−3</sup><br>line<br>line"));
    shown.view.setLeftAxisLevels({{QStringLiteral("<i>E</i><sub>C</sub> = 6.161 eV"), 6.161},
                                  {QStringLiteral("<i>E</i><sub>V</sub> = 0 eV"), 0},
                                  {QStringLiteral("<i>E</i><sub>F</sub> = 0.5 eV"), 0.5}});
    QCoreApplication::processEvents();
    const auto plotPixels = [&] { return shown.chart()->plotArea(); };
    QCOMPARE(shown.view.levelsBeyondText(true), QStringLiteral("EC = 6.161 eV ↑"));
    QCOMPARE(shown.view.levelsBeyondText(false), QString());
    QVERIFY(shown.view.levelsBeyondArea(false).isEmpty());
    const QRectF above = shown.view.levelsBeyondArea(true);
    QVERIFY(plotPixels().contains(above));
    QVERIFY(!above.intersects(shown.view.findChild<ChartPlot*>()->cornerTextArea()));
    QVERIFY(above.top() - plotPixels().top() < plotPixels().height() / 4);

    // Zoomed to 1 … 2 eV: E_C above it, E_V and E_F below it, near the foot.
    const QRectF area = plotPixels();
    const double pixelsPerEV = area.height() / 7;
    shown.view.zoomTo(QRectF(QPointF(area.left() + 10, area.top() + 3 * pixelsPerEV),
                             QPointF(area.right() - 10, area.top() + 4 * pixelsPerEV)));
    QCoreApplication::processEvents();
    QCOMPARE(shown.view.levelsBeyondText(true), QStringLiteral("EC = 6.161 eV ↑"));
    QCOMPARE(shown.view.levelsBeyondText(false), QStringLiteral("EV = 0 eV ↓\nEF = 0.5 eV ↓"));
    const QRectF below = shown.view.levelsBeyondArea(false);
    QVERIFY(plotPixels().contains(below));
    QVERIFY(plotPixels().bottom() - below.bottom() < plotPixels().height() / 4);

    // Levels the whole run shows are not named; nor are any once none are given.
    shown.view.showWholeRun();
    shown.view.setLeftAxisLevels({{QStringLiteral("E_C = 1.12 eV"), 1.12}, {QStringLiteral("E_F = 4.9 eV"), 4.9}});
    QCOMPARE(shown.view.levelsBeyondText(true), QString());
    shown.view.setLeftAxisLevels({});
    QVERIFY(shown.view.levelsBeyondArea(true).isEmpty());
  }

  // A grid line or a curve through the readout hid its minus signs: the
  // readout's box holds only the background and the text, here green on
  // white, blended by antialiasing; a grey grid or the blue curve differs.
  void readoutBoxHoldsNoLinePixels() {
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    QPalette colours = shown.view.palette();
    colours.setColor(QPalette::Button, Qt::white);
    colours.setColor(QPalette::ButtonText, QColor(0, 128, 0));
    shown.view.setPalette(colours);
    // A curve through the upper right corner, where the readout stands.
    ChartModel model = densityModel();
    for (double energy = 1.5; energy <= 5; energy += 0.05) model.append(3, 2.5e21 - (5 - energy) * 1e20, energy);
    shown.view.showModel(model);
    shown.view.setCornerText(
        QStringLiteral("<i>n</i> = 2.847×10<sup>−7</sup> cm<sup>−3</sup><br>"
                       "(E<sub>F</sub> − E<sub>C</sub>)/<i>kT</i> = −24.08<br>"
                       "<i>n</i>·<i>p</i>/<i>n</i><sub>i</sub><sup>2</sup> = 1"));
    QCoreApplication::processEvents();
    const QRectF box = shown.view.findChild<ChartPlot*>()->cornerTextArea();
    QVERIFY(!box.isEmpty());
    for (const double scale : {1.0, 2.0}) {
      QImage image(shown.view.size() * scale, QImage::Format_ARGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
      painter.scale(scale, scale);
      shown.view.render(&painter);
      painter.end();
      int textPixels = 0;
      const QRect inside = QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect().adjusted(1, 1, -1, -1);
      for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
          const QColor pixel = image.pixelColor(x, y);
          // Green (0, 128, 0) on white blends to (255 − a, 255 − a/2, 255 − a).
          const int shade = 255 - pixel.red();
          QVERIFY2(std::abs(pixel.red() - pixel.blue()) <= 6 && std::abs(pixel.green() - pixel.red() - shade / 2) <= 8,
                   qPrintable(QStringLiteral("(%1, %2) is %3 at scale %4").arg(x).arg(y).arg(pixel.name()).arg(scale)));
          if (pixel.red() < 128) ++textPixels;
        }
      }
      QVERIFY(textPixels > 50);
    }
  }

  // The densities read back bit for bit; the energies as the grid defines
  // them, without the binary noise of a sum of steps.
  void csvReadsBackBitForBit() {
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    ChartModel model = densityModel();
    // Doubles that a short decimal text would not give back exactly, and
    // grid energies as a sum of 0.005 eV steps from -2 eV leaves them.
    double sum = -2;
    for (int step = 0; step < 400; ++step) sum += 0.005;  // 0 eV on the grid
    model.append(3, 0.1 + 0.2, -0.0);
    model.append(3, -0.0, sum);
    model.append(3, 5e-324, 1.0 / 3);
    model.append(3, 1.7976931348623157e308, 2 - 0.005 * 3);
    model.append(3, 1, -2 + 396 * 0.005);
    QVERIFY(sum != 0);  // the noise is there
    shown.view.showModel(model);
    shown.view.setExportHeader([] {
      return QStringList{QStringLiteral("carrierstats 1.0"), QStringLiteral("材料: Si"),
                         QStringLiteral("T = 300 K, E_F = \"0.5\" eV")};
    });
    // The export holds the stored points, not what the logarithmic view leaves out.
    shown.view.setLogarithmicBottomAxis(true);

    QList<QByteArray> lines = savedCsvLines(shown.view);
    QVERIFY(!lines.isEmpty());
    // A byte order mark, so that a spreadsheet reads the Japanese as UTF-8.
    QVERIFY(lines[0].startsWith("\xEF\xBB\xBF"));
    lines[0].remove(0, 3);
    QCOMPARE(QString::fromUtf8(lines[0]), QStringLiteral("# carrierstats 1.0"));
    QCOMPARE(QString::fromUtf8(lines[1]), QStringLiteral("# 材料: Si"));
    // A comment with a comma stays one cell: quoted, its quotes doubled.
    QCOMPARE(QString::fromUtf8(lines[2]), QStringLiteral("\"# T = 300 K, E_F = \"\"0.5\"\" eV\""));
    QCOMPARE(QString::fromUtf8(lines[3]), QStringLiteral("系列,n(E) [cm-3・eV-1],E [eV]"));

    // The series by name, in the window's language.
    const QStringList names{QStringLiteral("価電子帯"), QStringLiteral("伝導帯 (ピークまで)"),
                            QStringLiteral("E_F の線"), QStringLiteral("伝導帯 (ピークから)")};
    std::vector<std::vector<ChartPoint>> readBack(static_cast<size_t>(model.seriesCount()));
    QStringList numbers;
    for (qsizetype row = 4; row < lines.size() && !lines[row].isEmpty(); ++row) {
      const QList<QByteArray> fields = lines[row].split(',');
      QCOMPARE(fields.size(), 3);
      ChartPoint point;
      // Read as a spreadsheet reads a number: in full, with an exponent in either case.
      bool readX = false, readY = false;
      point.x = fields[1].toDouble(&readX);
      point.y = fields[2].toDouble(&readY);
      QVERIFY(readX && readY);
      numbers << QString::fromUtf8(fields[1]) << QString::fromUtf8(fields[2]);
      const qsizetype series = names.indexOf(QString::fromUtf8(fields[0]));
      QVERIFY2(series >= 0, fields[0].constData());
      readBack.at(static_cast<size_t>(series)).push_back(point);
    }
    // One style: fixed from 1E-4 up to 1E15, an exponent without "+" beyond.
    for (const QString& number :
         {QStringLiteral("0.30000000000000004"), QStringLiteral("-0"), QStringLiteral("5E-324"),
          QStringLiteral("1.7976931348623157E308"), QStringLiteral("4E19"), QStringLiteral("0.5"),
          QStringLiteral("1.985"), QStringLiteral("-0.02"), QStringLiteral("0.333333333333")})
      QVERIFY2(numbers.contains(number), qPrintable(number));
    QVERIFY(!numbers.join(u' ').contains(QStringLiteral("E-17")));
    for (int index = 0; index < model.seriesCount(); ++index) {
      const std::vector<ChartPoint>& stored = model.series(index).points();
      QCOMPARE(readBack[static_cast<size_t>(index)].size(), stored.size());
      for (size_t point = 0; point < stored.size(); ++point) {
        QCOMPARE(bitsOf(readBack[static_cast<size_t>(index)][point].x), bitsOf(stored[point].x));
        // An energy to a picoelectronvolt.
        QVERIFY(std::abs(readBack[static_cast<size_t>(index)][point].y - stored[point].y) <= 0.5e-12);
      }
    }
  }

  void savedPicturesOpen() {
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    shown.view.showModel(densityModel());
    QTemporaryDir folder;
    QString error;

    // The chart, and its title above it.
    const QSize picture = shown.view.pictureSize();
    QCOMPARE(picture.width(), kDensityChartSize.width());
    QVERIFY(picture.height() > kDensityChartSize.height());

    const QString png = folder.filePath(QStringLiteral("chart.png"));
    QVERIFY2(shown.view.saveImage(png, &error), qPrintable(error));
    QCOMPARE(QImage(png).size(), picture * 2);

    const QString svg = folder.filePath(QStringLiteral("chart.svg"));
    QVERIFY2(shown.view.saveImage(svg, &error), qPrintable(error));
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox().size(), picture);

    const QString pdf = folder.filePath(QStringLiteral("chart.pdf"));
    QVERIFY2(shown.view.saveImage(pdf, &error), qPrintable(error));
    QFile pdfFile(pdf);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    QVERIFY(pdfFile.read(5) == "%PDF-");
  }

  // A handout's picture says what it shows: the chart's own title, or the
  // name the window gives it in a label above it, which a picture leaves behind.
  void everyPictureCarriesItsTitle_data() {
    QTest::addColumn<int>("chart");
    QTest::addColumn<QString>("title");
    QTest::newRow("f(E) page") << int(ChartId::ChartFermiDiracPage) << QStringLiteral("フェルミ・ディラック分布関数");
    QTest::newRow("Z(E)") << int(ChartId::ChartDensityOfStatesElectronPage) << QStringLiteral("状態密度");
    QTest::newRow("f(E) of a band") << int(ChartId::ChartFermiDiracDistributionFunctionHolePage)
                                    << QStringLiteral("フェルミ・ディラック分布関数");
    QTest::newRow("n(E)") << int(ChartId::ChartElectronConcentrationDistributionElectronPage)
                          << QStringLiteral("電子密度分布");
    QTest::newRow("p(E)") << int(ChartId::ChartHoleConcentrationDistributionHolePage) << QStringLiteral("正孔密度分布");
    QTest::newRow("E_F(T)") << int(ChartId::ChartFermiLevelVsTemperature) << QStringLiteral("フェルミ準位");
    QTest::newRow("Arrhenius") << int(ChartId::ChartCarrierDensityVsTemperature) << QStringLiteral("キャリア密度");
  }
  // Every title is drawn alike, in the font of the n(E) chart's, whether
  // the chart draws its title itself in the window or the window names it
  // by a label; and each file names it as its title, the PDF in the
  // document information that a viewer shows in its title bar.
  void everyPictureCarriesItsTitle() {
    QFETCH(int, chart);
    QFETCH(QString, title);
    ShownChart shown(static_cast<ChartId>(chart));
    QTemporaryDir folder;
    QString error;
    const QString svgPath = folder.filePath(QStringLiteral("titled.svg"));
    QVERIFY2(shown.view.saveImage(svgPath, &error), qPrintable(error));
    const QString svg = fileText(svgPath);
    QCOMPARE(svgDrawnTexts(svg).count(title), 1);
    ShownChart reference(ChartId::ChartElectronConcentrationDistributionElectronPage);
    const QString referencePath = folder.filePath(QStringLiteral("reference.svg"));
    QVERIFY2(reference.view.saveImage(referencePath, &error), qPrintable(error));
    const QString referenceFont = svgFontOfText(fileText(referencePath), QStringLiteral("電子密度分布"));
    QVERIFY(referenceFont.contains(QStringLiteral("font-size")));
    QCOMPARE(svgFontOfText(svg, title), referenceFont);
    QVERIFY2(svg.contains(QStringLiteral("<title>%1</title>").arg(title)), qPrintable(title));

    const QString pdfPath = folder.filePath(QStringLiteral("titled.pdf"));
    QVERIFY2(shown.view.saveImage(pdfPath, &error), qPrintable(error));
    QFile pdf(pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray pdfBytes = pdf.readAll();
    QCOMPARE(pdfInformation(pdfBytes, "Title"), title);
    QVERIFY2(pdfInformation(pdfBytes, "Creator").startsWith(QStringLiteral("carrierstats ")),
             qPrintable(pdfInformation(pdfBytes, "Creator")));
  }

  // A title that the window gives for the view (the band's close-up) takes
  // the layout's place, in the drawing and in each file's own title; PDF's
  // parentheses come back whole.
  void givenPictureTitleReplacesTheLayouts() {
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    shown.view.showModel(densityModel());
    const QString given = QStringLiteral("伝導帯中の電子密度分布(拡大図)");
    shown.view.setPictureTitle([&] { return given; });
    QCOMPARE(shown.view.pictureTitle(), given);
    QTemporaryDir folder;
    QString error;
    const QString svgPath = folder.filePath(QStringLiteral("close-up.svg"));
    QVERIFY2(shown.view.saveImage(svgPath, &error), qPrintable(error));
    const QString svg = fileText(svgPath);
    QVERIFY(svg.contains(QStringLiteral("<title>%1</title>").arg(given)));
    QCOMPARE(svgDrawnTexts(svg).count(given), 1);
    const QString pdfPath = folder.filePath(QStringLiteral("close-up.pdf"));
    QVERIFY2(shown.view.saveImage(pdfPath, &error), qPrintable(error));
    QFile pdf(pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdfInformation(pdf.readAll(), "Title"), given);
    const QString pngPath = folder.filePath(QStringLiteral("close-up.png"));
    QVERIFY2(shown.view.saveImage(pngPath, &error), qPrintable(error));
    QCOMPARE(QImage(pngPath).text(QStringLiteral("Title")), given);

    // An empty one leaves the layout's.
    shown.view.setPictureTitle([] { return QString(); });
    QCOMPARE(shown.view.pictureTitle(), QStringLiteral("電子密度分布"));
  }

  // The caption goes in a strip under the chart; the chart itself is drawn as without one.
  void picturesCarryTheCaptionUnderTheChart() {
    ShownChart shown(ChartId::ChartFermiDiracDistributionFunctionElectronPage);  // the narrowest chart
    shown.view.showModel(densityModel());
    QTemporaryDir folder;
    QString error;
    const QString plainPath = folder.filePath(QStringLiteral("plain.png"));
    QVERIFY2(shown.view.saveImage(plainPath, &error), qPrintable(error));

    const QString caption = QStringLiteral("GaAs, T = 77.5 K, E_F = E_V + 0.75 eV");
    shown.view.setPictureCaption([&] { return caption; });
    const QSize pictureSize = shown.view.pictureSize();
    QCOMPARE(pictureSize.width(), kBandOccupationChartSize.width());
    QVERIFY(pictureSize.height() > kBandOccupationChartSize.height());
    const QString captionedPath = folder.filePath(QStringLiteral("captioned.png"));
    QVERIFY2(shown.view.saveImage(captionedPath, &error), qPrintable(error));
    const QImage plain(plainPath);
    const QImage captioned(captionedPath);
    QCOMPARE(captioned.size(), pictureSize * 2);
    QCOMPARE(captioned.copy(QRect(QPoint(0, 0), plain.size())), plain);

    // The strip holds the text: dark pixels on the chart's light ground, none at its edges.
    const QImage strip = captioned.copy(0, plain.height(), captioned.width(), captioned.height() - plain.height());
    int darkColumns = 0;
    for (int x = 0; x < strip.width(); ++x) {
      bool dark = false;
      for (int y = 0; y < strip.height(); ++y) dark = dark || qGray(strip.pixel(x, y)) < 128;
      darkColumns += dark;
    }
    QVERIFY2(darkColumns > strip.width() / 4, qPrintable(QString::number(darkColumns)));
    for (int y = 0; y < strip.height(); ++y) {
      QVERIFY(qGray(strip.pixel(0, y)) >= 128);
      QVERIFY(qGray(strip.pixel(strip.width() - 1, y)) >= 128);
    }

    const QString svgPath = folder.filePath(QStringLiteral("captioned.svg"));
    QVERIFY2(shown.view.saveImage(svgPath, &error), qPrintable(error));
    QFile svg(svgPath);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QString drawing = QString::fromUtf8(svg.readAll());
    for (const QString& word : caption.split(u' ')) QVERIFY2(drawing.contains(word), qPrintable(word));

    // The copy is the picture Save writes as PNG.
    QApplication::clipboard()->clear();
    shown.view.copyImage();
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(captioned.format()), captioned);
  }

  // A caption wider than the chart wraps in the chart's font instead of
  // shrinking until a long material name can no longer be read; a short
  // one keeps a single line.
  void longCaptionsWrapInTheirOwnFont() {
    ShownChart shown(ChartId::ChartFermiDiracDistributionFunctionElectronPage);  // the narrowest chart
    const int line = QFontMetrics(shown.view.font()).height();
    QString caption = QStringLiteral("Si");
    shown.view.setPictureCaption([&] { return caption; });
    const int oneLine = shown.view.pictureSize().height() - kBandOccupationChartSize.height();
    QVERIFY(oneLine > 0);
    caption = QStringLiteral("ガリウムヒ素アルミニウム混晶の試料番号十二号, T = 77.5 K, E_F = E_V + 0.75 eV");
    const int wrapped = shown.view.pictureSize().height() - kBandOccupationChartSize.height();
    QVERIFY2(wrapped >= oneLine + 2 * line, qPrintable(QStringLiteral("%1 against %2").arg(wrapped).arg(oneLine)));

    // Every line of the strip stays inside the picture: no dark pixel at its edges.
    QTemporaryDir folder;
    QString error;
    const QString path = folder.filePath(QStringLiteral("long.png"));
    QVERIFY2(shown.view.saveImage(path, &error), qPrintable(error));
    const QImage picture(path);
    // The caption's strip is the picture's foot below the chart (and the title above it).
    caption.clear();
    const int chartAndTitle = shown.view.pictureSize().height();
    const QImage strip = picture.copy(0, chartAndTitle * 2, picture.width(), picture.height() - chartAndTitle * 2);
    int darkRows = 0;
    for (int y = 0; y < strip.height(); ++y) {
      QVERIFY(qGray(strip.pixel(0, y)) >= 128 && qGray(strip.pixel(strip.width() - 1, y)) >= 128);
      bool dark = false;
      for (int x = 0; x < strip.width(); ++x) dark = dark || qGray(strip.pixel(x, y)) < 128;
      darkRows += dark;
    }
    QVERIFY2(darkRows > 2 * line, qPrintable(QString::number(darkRows)));
  }

  void unwritablePathsFailAndLeaveNoFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("csv") << QStringLiteral("out.csv");
    QTest::newRow("png") << QStringLiteral("out.png");
    QTest::newRow("svg") << QStringLiteral("out.svg");
    QTest::newRow("pdf") << QStringLiteral("out.pdf");
  }
  void unwritablePathsFailAndLeaveNoFile() {
    QFETCH(QString, name);
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    shown.view.showModel(densityModel());
    QTemporaryDir folder;
    // A plain file where a folder should be: unwritable even for root.
    const QString notAFolder = folder.filePath(QStringLiteral("plain"));
    QFile plain(notAFolder);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = notAFolder + u'/' + name;
    QString error;
    const bool saved = name.endsWith(u".csv") ? shown.view.saveCsv(path, &error) : shown.view.saveImage(path, &error);
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
  }

  // The reason in the error box is Japanese and names what is wrong with the path.
  void saveErrorsGiveTheReasonInJapanese_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pathInFolder");  // where the file is saved, inside the test's folder
    QTest::addColumn<QString>("reason");        // %1: the folder the test made
    QTest::newRow("csv, missing folder") << "out.csv"
                                         << "missing/out.csv"
                                         << "保存先のフォルダ「%1/missing」がありません。";
    QTest::newRow("png, missing folder") << "out.png"
                                         << "missing/out.png"
                                         << "保存先のフォルダ「%1/missing」がありません。";
    QTest::newRow("svg, a file for the folder") << "out.svg"
                                                << "plain/out.svg"
                                                << "「%1/plain」はフォルダではなくファイルです。";
    QTest::newRow("csv, a folder of that name") << "out.csv"
                                                << "folder.csv"
                                                << "「%1/folder.csv」はフォルダです。別のファイル名を選んでください。";
    QTest::newRow("pdf, a folder of that name") << "out.pdf"
                                                << "folder.pdf"
                                                << "「%1/folder.pdf」はフォルダです。別のファイル名を選んでください。";
  }
  void saveErrorsGiveTheReasonInJapanese() {
    QFETCH(QString, name);
    QFETCH(QString, pathInFolder);
    QFETCH(QString, reason);
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    shown.view.showModel(densityModel());
    QTemporaryDir folder;
    QFile plain(folder.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.csv")));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.pdf")));
    const QString path = folder.filePath(pathInFolder);
    QString error;
    const bool saved = name.endsWith(u".csv") ? shown.view.saveCsv(path, &error) : shown.view.saveImage(path, &error);
    QVERIFY(!saved);
    QCOMPARE(error, reason.arg(QDir::toNativeSeparators(folder.path())));
  }

  void unknownPictureSuffixIsRefused() {
    ShownChart shown(ChartId::ChartFermiDiracPage);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.bmp"));
    QString error;
    QVERIFY(!shown.view.saveImage(path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
  }

  void copyPutsThePictureOnTheClipboard() {
    ShownChart shown(ChartId::ChartFermiDiracDistributionFunctionElectronPage);
    QApplication::clipboard()->clear();
    shown.view.copyImage();
    // The chart with its title above it, at twice the size.
    QCOMPARE(QApplication::clipboard()->image().size(), shown.view.pictureSize() * 2);
    QCOMPARE(shown.view.pictureSize().width(), kBandOccupationChartSize.width());
  }

  void logarithmicAxisBothWays() {
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    ChartModel model = densityModel();
    shown.view.showModel(model);
    const double linearMinimum = shown.linearBottomAxis()->min();
    const double linearMaximum = shown.linearBottomAxis()->max();
    const QStringList linearLabels = shown.drawnLabels(Qt::Horizontal);

    QVERIFY(shown.view.offersLogarithmicBottomAxis());
    shown.view.setLogarithmicBottomAxis(true);
    auto* logarithmic = qobject_cast<QLogValueAxis*>(shown.bottomAxis());
    QVERIFY(logarithmic);
    QCOMPARE(logarithmic->labelFormat(), QStringLiteral("%.0E"));  // whole decades: 1E+21
    for (int index = 0; index < model.seriesCount(); ++index) {
      for (const QPointF& point : shown.series(index)->points()) QVERIFY(point.x() > 0);
      QCOMPARE(shown.series(index)->attachedAxes().size(), 2);
      QVERIFY(shown.series(index)->attachedAxes().contains(logarithmic));
    }
    QCOMPARE(logarithmic->min(), std::exp(-2.0) * 1e19 * 2);  // the smallest positive x, series 0 at -2 eV
    QCOMPARE(logarithmic->max(), 2e21);
    // The Fermi-level line has no end at x = 0 here: it starts at the axis' left end.
    QCOMPARE(shown.series(2)->points(), (QList<QPointF>{{logarithmic->min(), 0.5}, {4e19, 0.5}}));

    // The choice stays for the next run.
    model.append(3, 5e21, 2);
    shown.view.showModel(model);
    QVERIFY(qobject_cast<QLogValueAxis*>(shown.bottomAxis()));
    QCOMPARE(logarithmic->max(), 5e21);
    model.clear(3);

    shown.view.showModel(model);
    shown.view.setLogarithmicBottomAxis(false);
    QVERIFY(shown.linearBottomAxis());
    QCOMPARE(shown.linearBottomAxis()->min(), linearMinimum);
    QCOMPARE(shown.linearBottomAxis()->max(), linearMaximum);
    QCOMPARE(shown.drawnLabels(Qt::Horizontal), linearLabels);
    for (int index = 0; index < model.seriesCount(); ++index) {
      QCOMPARE(shown.series(index)->points(), pointsOf(model.series(index)));
    }
  }

  // The exponential tail of n(E) reaches some seventy decades below its peak.
  void logarithmicViewOfALongTail() {
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    ChartModel model(4);
    // One point per decade from 1E-49 up to the peak 2E+21, over the energy axis.
    for (int exponent = -49; exponent <= 21; ++exponent)
      model.append(0, 2 * std::pow(10.0, exponent), -2 + 0.1 * (exponent + 49));
    shown.view.showModel(model);
    shown.view.setLogarithmicBottomAxis(true);
    auto* logarithmic = qobject_cast<QLogValueAxis*>(shown.bottomAxis());
    QVERIFY(logarithmic);
    QCOMPARE(logarithmic->max(), 2e21);
    QCOMPARE(logarithmic->min(), 1e1);               // 2E+21 / 1E+20, down to a whole decade
    QCOMPARE(shown.view.drawnPoints(0).size(), 71);  // the plot area cuts off the tail, the series keeps it

    // Twenty decades on 288 pixels: each decade or every other one is labelled.
    const QStringList labels = shown.drawnLabels(Qt::Horizontal);
    QVERIFY2(labels.size() >= 10, qPrintable(labels.join(u' ')));
    const QRegularExpression wholeDecade(QStringLiteral("^1E([+-]\\d\\d)$"));
    QList<int> exponents;
    for (const QString& label : labels) {
      const QRegularExpressionMatch match = wholeDecade.match(label);
      QVERIFY2(match.hasMatch(), qPrintable(label));
      exponents << match.captured(1).toInt();
    }
    const int step = exponents[1] - exponents[0];
    QVERIFY2(QList<int>({1, 2}).contains(step), qPrintable(labels.join(u' ')));
    for (qsizetype index = 1; index < exponents.size(); ++index)
      QCOMPARE(exponents[index] - exponents[index - 1], step);
    // Upright, the labels stand apart.
    const QList<ShownChart::DrawnLabel> areas = shown.drawnLabelAreas(Qt::Horizontal);
    for (qsizetype index = 1; index < areas.size(); ++index)
      QVERIFY(!areas[index].area.intersects(areas[index - 1].area));
  }

  void logarithmicAxisOnlyForDensities() {
    ShownChart shown(ChartId::ChartFermiDiracDistributionFunctionElectronPage);
    QVERIFY(!shown.view.offersLogarithmicBottomAxis());
    shown.view.setLogarithmicBottomAxis(true);
    QVERIFY(!shown.view.logarithmicBottomAxis());
    QVERIFY(shown.linearBottomAxis());
  }

  // A logarithmic left axis: the positive values of the last 14 decades
  // below the largest, labelled on whole decades; zeros are not drawn.
  void logarithmicLeftAxisShowsThePositiveDecades() {
    ShownChart shown(ChartId::ChartCarrierDensityVsTemperature);
    const ChartModel model = arrheniusModel();
    shown.view.showModel(model);
    auto* left = qobject_cast<QLogValueAxis*>(shown.chart()->axes(Qt::Vertical).at(0));
    QVERIFY(left);
    // Two decades clear above the largest density, for the boundaries' names.
    QCOMPARE(left->max(), 1e22);
    QCOMPARE(left->min(), 1e6);
    QCOMPARE(shown.view.drawnPoints(kElectronDensitySeries).size(), 90);
    QCOMPARE(shown.view.drawnPoints(kHoleDensitySeries).size(), 10);
    const QStringList labels = shown.drawnLabels(Qt::Vertical);
    QVERIFY2(labels.size() >= 3, qPrintable(labels.join(u' ')));
    const QRegularExpression wholeDecade(QStringLiteral("^1E\\+\\d\\d$"));
    for (const QString& label : labels) QVERIFY2(wholeDecade.match(label).hasMatch(), qPrintable(label));
    const QList<ShownChart::DrawnLabel> areas = shown.drawnLabelAreas(Qt::Vertical);
    for (qsizetype index = 1; index < areas.size(); ++index)
      QVERIFY(!areas[index].area.intersects(areas[index - 1].area));
  }

  void pensFollowTheLayout_data() {
    QTest::addColumn<int>("chart");
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("style");
    QTest::newRow("E_C solid") << int(ChartId::ChartFermiLevelVsTemperature) << int(kConductionBandEdgeSeries)
                               << int(Qt::SolidLine);
    QTest::newRow("E_D dashed") << int(ChartId::ChartFermiLevelVsTemperature) << int(kDonorLevelSeries)
                                << int(Qt::DashLine);
    QTest::newRow("E_i dotted") << int(ChartId::ChartFermiLevelVsTemperature) << int(kIntrinsicLevelSeries)
                                << int(Qt::DotLine);
    QTest::newRow("Boltzmann n dashed") << int(ChartId::ChartCarrierDensityVsTemperature)
                                        << int(kBoltzmannElectronDensitySeries) << int(Qt::DashLine);
    QTest::newRow("n(E) unchanged") << int(ChartId::ChartElectronConcentrationDistributionElectronPage) << 1
                                    << int(Qt::SolidLine);
  }
  // Dashed and dotted lines keep their colour; the result, E_F, is drawn
  // wider than every other line of its chart.
  void pensFollowTheLayout() {
    QFETCH(int, chart);
    QFETCH(int, series);
    QFETCH(int, style);
    ShownChart shown(static_cast<ChartId>(chart));
    QCOMPARE(int(shown.series(series)->pen().style()), style);
    const SeriesLayout& layout = layoutOf(static_cast<ChartId>(chart)).series[static_cast<size_t>(series)];
    if (layout.colour != SeriesColour::Automatic)
      QCOMPARE(shown.series(series)->pen().color(), shown.series(series)->color());
    // A legend shows each name beside a piece of its line.
    if (shown.chart()->legend()->isVisible())
      QCOMPARE(shown.chart()->legend()->markerShape(), QLegend::MarkerShapeFromSeries);
    ShownChart levels(ChartId::ChartFermiLevelVsTemperature);
    for (int other = 0; other < kLevelSeriesCount; ++other)
      if (other != kFermiLevelSeries)
        QVERIFY(levels.series(kFermiLevelSeries)->pen().widthF() > levels.series(other)->pen().widthF());
  }

  // The bold n and the dashed n of the Boltzmann approximation, both blue,
  // differ in the legend as on the plot: each marker is a piece of its line.
  void legendMarkersShowTheLineStyles() {
    ShownChart shown(ChartId::ChartCarrierDensityVsTemperature);
    QPalette colours = shown.view.palette();
    colours.setColor(QPalette::Button, Qt::white);
    shown.view.setPalette(colours);
    ChartModel model = arrheniusModel();
    for (int step = 0; step <= 10; ++step) model.append(kBoltzmannElectronDensitySeries, 1 + step, 1e19 / (step + 1));
    shown.view.showModel(model);
    QCoreApplication::processEvents();
    const QImage picture = shown.view.grab().toImage();
    const QRect legend = shown.chart()->legend()->geometry().toAlignedRect() & picture.rect();
    QVERIFY(!legend.isEmpty());
    // The blue pixels of the legend, in groups of columns apart from each other.
    QList<QList<QPoint>> markers;  // each marker's pixels, from its first one
    QList<QPoint> origins;
    int lastBlueColumn = -100;
    for (int x = legend.left(); x <= legend.right(); ++x) {
      for (int y = legend.top(); y <= legend.bottom(); ++y) {
        const QColor pixel = picture.pixelColor(x, y);
        if (!(pixel.blue() > 150 && pixel.red() < 120 && pixel.green() < 120)) continue;
        if (x - lastBlueColumn > 6) {
          markers.append(QList<QPoint>());
          origins.append(QPoint(x, y));
        }
        lastBlueColumn = x;
        markers.last() << QPoint(x, y) - origins.last();
      }
    }
    QVERIFY2(markers.size() >= 2, qPrintable(QString::number(markers.size())));
    QVERIFY(markers[0] != markers[1]);
  }

  // The legend names every line drawn but those that carry their own label:
  // a series without points (no donors, say) leaves it, and comes back.
  void legendNamesTheLinesDrawnWithoutLabels() {
    ShownChart shown(ChartId::ChartCarrierDensityVsTemperature);
    ChartModel model = arrheniusModel();
    auto named = [&] {
      QStringList names;
      for (QLegendMarker* marker : shown.chart()->legend()->markers())
        if (marker->isVisible()) names << marker->label();
      return names;
    };
    shown.view.showModel(model);
    QVERIFY(shown.chart()->legend()->isVisible());
    QCOMPARE(named(), (QStringList{"n", "p"}));
    model.append(kIonizedDonorSeries, 2, 1e15);
    model.append(kIonizedDonorSeries, 3, 1e15);
    shown.view.showModel(model);
    QCOMPARE(named(), (QStringList{"n", "p", "N_D+"}));
    model.clear(kIonizedDonorSeries);
    shown.view.showModel(model);
    QCOMPARE(named(), (QStringList{"n", "p"}));
    ShownChart occupation(ChartId::ChartFermiDiracDistributionFunctionElectronPage);
    QVERIFY(!occupation.chart()->legend()->isVisible());
  }

  // A chart given its run before it is ever shown, as a batch run's
  // pictures are, names the same lines once drawn: not the boundaries,
  // which carry their own labels, nor a series without points.
  void legendOfAChartNeverShownNamesTheSameLines() {
    ChartView view(layoutOf(ChartId::ChartCarrierDensityVsTemperature));
    view.resize(sizeOf(ChartId::ChartCarrierDensityVsTemperature));
    view.showModel(arrheniusModel());
    const QTemporaryDir folder;
    QVERIFY(view.saveImage(folder.filePath(QStringLiteral("densities.png")), nullptr));
    QStringList named;
    for (QLegendMarker* marker : view.findChild<ChartPlot*>()->chart()->legend()->markers())
      if (marker->isVisible()) named << marker->label();
    QCOMPARE(named, (QStringList{"n", "p"}));
  }

  // Each boundary's label stands under the top of its line, inside the plot
  // area; two lines close together get labels that do not cover each other.
  // A boundary without points has no label.
  void lineLabelsStandAtTheirLinesApart() {
    ShownChart shown(ChartId::ChartCarrierDensityVsTemperature);
    shown.view.showModel(arrheniusModel());
    QCoreApplication::processEvents();
    auto* plot = shown.view.findChild<ChartPlot*>();
    const QRectF area = shown.plotArea();
    QList<QRectF> labels;
    for (int series : {kIntrinsicSaturationBoundarySeries, kSaturationFreezeOutBoundarySeries}) {
      QCOMPARE(plot->lineLabelText(series),
               QString::fromUtf8(
                   layoutOf(ChartId::ChartCarrierDensityVsTemperature).series[static_cast<size_t>(series)].lineLabel));
      const QRectF label = plot->lineLabelArea(series);
      QVERIFY(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(label));
      const double lineX =
          shown.screenPositionOf({series == kIntrinsicSaturationBoundarySeries ? 5.0 : 6.0, 1e20}, series).x();
      QVERIFY2(std::abs(label.center().x() - lineX) <= 1, qPrintable(QString::number(label.center().x())));
      labels << label;
    }
    QVERIFY(!labels[0].intersects(labels[1]));
    QVERIFY(plot->lineLabelText(kIntrinsicFreezeOutBoundarySeries).isEmpty());
    // The first name stands above every curve, in the room clear above the largest density.
    const double top = shown.screenPositionOf({1, 1e20}, kElectronDensitySeries).y();
    QVERIFY2(labels[0].bottom() <= top, qPrintable(QStringLiteral("%1 below %2").arg(labels[0].bottom()).arg(top)));
  }

  // A boundary zoomed out of sight takes its label along: zoomed in right
  // of the first line, only the second, still in sight, is named; zoomed in
  // on the densities above both lines' ends, neither.
  void lineLabelsLeaveWithTheirLines() {
    ShownChart shown(ChartId::ChartCarrierDensityVsTemperature);
    shown.view.showModel(arrheniusModel());
    QCoreApplication::processEvents();
    auto* plot = shown.view.findChild<ChartPlot*>();
    const QRectF area = shown.plotArea();
    const double first = shown.screenPositionOf({5.0, 1e20}, kIntrinsicSaturationBoundarySeries).x();
    const double second = shown.screenPositionOf({6.0, 1e20}, kSaturationFreezeOutBoundarySeries).x();
    shown.view.zoomTo(QRectF(QPointF((first + second) / 2, area.top()), area.bottomRight()));
    QCoreApplication::processEvents();
    QVERIFY(plot->lineLabelText(kIntrinsicSaturationBoundarySeries).isEmpty());
    QVERIFY(!plot->lineLabelText(kSaturationFreezeOutBoundarySeries).isEmpty());
    shown.view.showWholeRun();
    QCoreApplication::processEvents();
    const double aboveTheLines = shown.screenPositionOf({1, 1e21}, kElectronDensitySeries).y();
    shown.view.zoomTo(QRectF(area.topLeft(), QPointF(area.right(), aboveTheLines)));
    QCoreApplication::processEvents();
    QVERIFY(plot->lineLabelText(kIntrinsicSaturationBoundarySeries).isEmpty());
    QVERIFY(plot->lineLabelText(kSaturationFreezeOutBoundarySeries).isEmpty());
  }

  // A legend's chart writes its series by name and both axes' quantities.
  void csvOfALegendsChartNamesItsSeriesAndAxes() {
    ShownChart shown(ChartId::ChartCarrierDensityVsTemperature);
    shown.view.showModel(arrheniusModel());
    const QList<QByteArray> lines = savedCsvLines(shown.view);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines[0], QByteArray("\xEF\xBB\xBF") + QStringLiteral("系列,1000/T [1/K],密度 [cm-3]").toUtf8());
    QCOMPARE(QString::fromUtf8(lines[1]), QStringLiteral("n,1,1E20"));
    QVERIFY(lines.contains(QByteArray("真性｜飽和,5,1000000")));
  }

  void menuOpensFromTheKeyboardOnceTheChartHasFocus_data() {
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("Menu key") << QKeyCombination(Qt::Key_Menu);
    QTest::newRow("Shift+F10") << QKeyCombination(Qt::ShiftModifier, Qt::Key_F10);
  }
  void menuOpensFromTheKeyboardOnceTheChartHasFocus() {
    QFETCH(QKeyCombination, key);
    ShownChart shown(ChartId::ChartDensityOfStatesElectronPage);
    shown.view.showModel(densityModel());
    shown.view.activateWindow();
    QTest::mouseClick(&shown.view, Qt::LeftButton, {}, QPoint(100, 100));
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr && (focused == &shown.view || shown.view.isAncestorOf(focused)));

    QStringList seen;
    QPoint menuAt;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* action : menu->actions())
        if (!action->isSeparator()) seen << action->text();
      menuAt = menu->pos();
      menu->close();
    });
    QTest::keyClick(focused, key.key(), key.keyboardModifiers());
    QCOMPARE(seen.size(), 7);
    QCOMPARE(seen.front(), QStringLiteral("画像をコピー"));
    // Opened over the chart, not wherever the mouse happens to be.
    QVERIFY(QRect(shown.view.mapToGlobal(QPoint(0, 0)), shown.view.size()).contains(menuAt));
  }

  void contextMenu_data() {
    QTest::addColumn<int>("chart");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QStringList>("actions");
    const QStringList common{QStringLiteral("画像をコピー"),       QStringLiteral("画像を保存…"),
                             QStringLiteral("データをCSVで保存…"), QStringLiteral("データを表で表示…"),
                             QStringLiteral("全体を表示"),         QStringLiteral("計算後も拡大を保つ")};
    QTest::newRow("density, mouse") << int(ChartId::ChartDensityOfStatesHolePage) << int(QContextMenuEvent::Mouse)
                                    << common + QStringList{QStringLiteral("対数目盛")};
    QTest::newRow("density, Menu key") << int(ChartId::ChartHoleConcentrationDistributionHolePage)
                                       << int(QContextMenuEvent::Keyboard)
                                       << common + QStringList{QStringLiteral("対数目盛")};
    QTest::newRow("occupation, mouse") << int(ChartId::ChartFermiDiracPage) << int(QContextMenuEvent::Mouse) << common;
  }
  void contextMenu() {
    QFETCH(int, chart);
    QFETCH(int, reason);
    QFETCH(QStringList, actions);
    ShownChart shown(static_cast<ChartId>(chart));
    QWidget* receiver = &shown.view;
    const QPoint position(50, 50);
    QStringList seen;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) seen << action->text();
      }
      menu->close();
    });
    QContextMenuEvent event(static_cast<QContextMenuEvent::Reason>(reason), position, receiver->mapToGlobal(position));
    QApplication::sendEvent(receiver, &event);
    QCOMPARE(seen, actions);
  }

  // Ctrl+T on a chart shows its points as a table, the CSV export's columns
  // and numbers, and Copy puts that table on the clipboard.
  void dataTableHoldsTheExportedPoints() {
    ShownChart shown(ChartId::ChartElectronConcentrationDistributionElectronPage);
    shown.view.showModel(densityModel());
    shown.view.setAccessibleDescription(QStringLiteral("Si, T = 300 K"));
    shown.view.activateWindow();
    QTest::mouseClick(&shown.view, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(QApplication::focusWidget(), &shown.view);
    QTest::keyClick(&shown.view, Qt::Key_T, Qt::ControlModifier);
    auto* dialog = shown.view.findChild<ChartDataTable*>();
    QVERIFY(dialog != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* table = dialog->findChild<QTableWidget*>(QLatin1String(kChartDataTable));
    QCOMPARE(table->accessibleName(), shown.view.accessibleName());
    QCOMPARE(table->accessibleDescription(), QStringLiteral("Si, T = 300 K"));
    // The CSV's rows after its header, in the same order and digits.
    QList<QByteArray> csv = savedCsvLines(shown.view);
    csv.removeIf([](const QByteArray& line) {
      return line.isEmpty() || line.startsWith("\xEF\xBB\xBF#") || line.startsWith('#');
    });
    csv.removeFirst();  // the headings
    QCOMPARE(table->rowCount(), csv.size());
    QCOMPARE(table->rowCount(), 10);  // the model's points: five, three, two and none
    for (int row = 0; row < table->rowCount(); ++row) {
      const QList<QByteArray> fields = csv[row].split(',');
      for (int column = 0; column < 3; ++column)
        QCOMPARE(table->item(row, column)->text(), QString::fromUtf8(fields[column]));
    }
    QApplication::clipboard()->clear();
    dialog->findChild<QPushButton*>(QLatin1String(kButtonCopyChartData))->click();
    const QStringList copied = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(copied.size(), table->rowCount() + 1);
    QCOMPARE(copied.at(1), QString::fromUtf8(csv.front()).replace(u',', u'\t'));
    dialog->close();
  }

  // Under a dark palette the texts and lines of every chart still stand out
  // from its plot area, measured on the colours the plot draws with, and
  // the text as drawn, from the pixels of the bottom axis' title.
  void textAndLinesStandOutInEveryPalette_data() {
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(0xef, 0xef, 0xef) << QColor(Qt::black);
    QTest::newRow("dark") << QColor(0x42, 0x42, 0x45) << QColor(0xfc, 0xfc, 0xfc);
    QTest::newRow("grey text on light") << QColor(0xf5, 0xf5, 0xf5) << QColor(0xa0, 0xa0, 0xa0);
  }
  void textAndLinesStandOutInEveryPalette() {
    QFETCH(QColor, face);
    QFETCH(QColor, text);
    const QPalette original = QApplication::palette();
    QPalette palette = original;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base}) palette.setColor(role, face);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      palette.setColor(role, text);
    QApplication::setPalette(palette);
    for (const ChartLayout& layout : mainWindowCharts()) {
      ShownChart shown(layout.id);
      QChart* chart = shown.chart();
      const QColor background = chart->backgroundBrush().color();
      const auto verify = [&](const QColor& colour, double least, const QString& what) {
        QVERIFY2(contrastRatio(colour, background) >= least,
                 qPrintable(QStringLiteral("%1 of %2: %3 on %4")
                                .arg(what, QString::fromUtf8(layout.name), colour.name(), background.name())));
      };
      verify(chart->titleBrush().color(), 4.5, QStringLiteral("title"));
      verify(chart->legend()->labelColor(), 4.5, QStringLiteral("legend"));
      for (QAbstractAxis* axis : chart->axes()) {
        verify(axis->labelsColor(), 4.5, QStringLiteral("tick labels"));
        verify(axis->titleBrush().color(), 4.5, QStringLiteral("axis title"));
        verify(axis->linePenColor(), 3, QStringLiteral("axis line"));
        verify(axis->gridLineColor(), 3, QStringLiteral("grid"));
      }
      for (int series = 0; series < chart->series().size(); ++series)
        verify(shown.series(series)->color(), 3, QStringLiteral("series %1").arg(series));

      // The bottom axis' title as drawn: its darkest and lightest pixels.
      const QImage image = shown.view.grab().toImage();
      QRect strip;
      const QString title = shown.drawnTitle(Qt::Horizontal);
      for (QGraphicsItem* item : chart->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text != nullptr && text->isVisible() && ShownChart::spaced(text->toPlainText()) == title)
          strip = text->sceneBoundingRect().toAlignedRect() & image.rect();
      }
      QVERIFY2(!strip.isEmpty(), qPrintable(title));
      QColor darkest = background;
      QColor lightest = background;
      for (int y = strip.top(); y <= strip.bottom(); ++y) {
        for (int x = strip.left(); x <= strip.right(); ++x) {
          const QColor pixel = image.pixelColor(x, y);
          if (pixel.lightnessF() < darkest.lightnessF()) darkest = pixel;
          if (pixel.lightnessF() > lightest.lightnessF()) lightest = pixel;
        }
      }
      QVERIFY2(std::max(contrastRatio(darkest, background), contrastRatio(lightest, background)) >= 4.5,
               qPrintable(QString::fromUtf8(layout.name) + QStringLiteral(": ") + darkest.name() + u'/' +
                          lightest.name() + QStringLiteral(" on ") + background.name()));
    }
    QApplication::setPalette(original);
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ChartViewTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "chart_view_test.moc"
