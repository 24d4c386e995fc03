#include "chart_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>
#include <QTransform>
#include <QValueAxis>

#include "chart_colours.h"
#include "core_text.h"
#include "line_simplification.h"

namespace carrierstats {

namespace {

constexpr double kCornerTextInset = 4;    // pixels between the corner text's box and the plot area's edges
constexpr double kCornerTextPadding = 2;  // pixels between the corner text and its box's edges
// The corner text's box lies above everything Qt Charts draws in the plot
// area (grid, series, axes), whose stacking values stay far below this.
constexpr double kCornerTextZ = 1000;
constexpr char kScientificFormat[] = "%.1E";  // "#.#E+##": 2.8E+21
// The logarithmic axes label whole decades only: "1E+21".
constexpr char kDecadeFormat[] = "%.0E";
constexpr double kUprightLabelAngle = -90;  // degrees: read from below, as a y-axis title
// The logarithmic view shows this many decades below the largest value: the
// exponential tail of a density would otherwise stretch the axis over some
// seventy decades and leave labels fifty decades apart.
constexpr double kMostLogarithmicDecades = 20;
constexpr double kLineLabelGap = 2;   // pixels between a line's end and its label
constexpr double kBoldLineWidth = 3;  // pixels; the thin lines keep Qt Charts' width of 2
// A series' line leaves out the points that lie closer than this to it
// (pixels): 1401 points on some 550 pixels of energy axis cost their time
// in every repaint, and a fifth of a pixel is below what antialiasing shows.
constexpr double kDrawingTolerance = 0.2;
// Kept curves: thinner than the run's own lines of 2 pixels, which stay in
// front. One pixel lets the painter draw a dashed line directly instead of
// outlining each dash, a tenth of the cost for the dashed sets of a family.
constexpr double kKeptLineWidth = 1;

bool samePoints(const QList<QPointF>& one, const QList<QPointF>& other) {
  return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                    [](QPointF a, QPointF b) { return a.x() == b.x() && a.y() == b.y(); });
}

// A layout text (a title, an axis title, a series name) as the window shows it.
QString textOf(std::string_view text) { return coreText(text); }

// Titles are drawn as rich text: markup characters are escaped, and every
// space after a space is made non-breaking so that a run of spaces keeps its width.
QString titleOf(std::string_view text) {
  QString title = textOf(text).toHtmlEscaped();
  for (qsizetype index = 1; index < title.size(); ++index) {
    if (title[index] == u' ' && (title[index - 1] == u' ' || title[index - 1] == QChar(0xA0)))
      title[index] = QChar(0xA0);
  }
  return title;
}

QColor colourOf(SeriesColour colour) {
  switch (colour) {
    case SeriesColour::Blue: return Qt::blue;
    case SeriesColour::Black: return Qt::black;
    case SeriesColour::Red: return Qt::red;
    case SeriesColour::Green: return QColor(0, 140, 0);
    case SeriesColour::Magenta: return Qt::magenta;
    case SeriesColour::Orange: return QColor(230, 120, 0);
    case SeriesColour::Grey: return Qt::darkGray;
    case SeriesColour::Automatic: break;
  }
  return {};
}

AxisRange logarithmicBottomRange(std::span<const ChartSeries> series) {
  return logarithmicRange(fittedRange(series, Coordinate::X, true), kMostLogarithmicDecades);
}

AxisRange logarithmicLeftRange(std::span<const ChartSeries> series, const AxisLayout& left) {
  const AxisRange range = logarithmicRange(fittedRange(series, Coordinate::Y, true), left.logarithmicDecades);
  return {range.minimum, range.maximum * std::pow(10.0, left.logarithmicHeadroom)};
}

void setPenOf(QLineSeries* line, SeriesPen style) {
  QPen pen = line->pen();
  switch (style) {
    case SeriesPen::Dashed: pen.setStyle(Qt::DashLine); break;
    case SeriesPen::Dotted: pen.setStyle(Qt::DotLine); break;
    case SeriesPen::Bold: pen.setWidthF(kBoldLineWidth); break;
    case SeriesPen::Solid: return;
  }
  line->setPen(pen);
}

QString labelText(double value, double step, bool scientific) {
  return scientific ? QString::number(value, 'E', 1) : QString::number(value, 'f', labelDecimals(step));
}

void setScale(QValueAxis* axis, const AxisLayout& axisLayout, AxisRange range, Qt::Orientation orientation,
              const QFont& font, const QRectF& plotArea) {
  const QFontMetricsF metrics(font);
  // Gaps that keep neighbouring labels apart at a glance: a line between
  // stacked labels, half a line between labels side by side.
  const double lineHeight = metrics.height();
  const bool scientific = axisLayout.scientificLabels;
  const auto labelPixels = [&](double step) {
    if (orientation == Qt::Vertical) return 2 * lineHeight;
    return std::max(metrics.horizontalAdvance(labelText(range.minimum, step, scientific)),
                    metrics.horizontalAdvance(labelText(range.maximum, step, scientific))) +
           lineHeight / 2;
  };
  const double step = fittingLabelStep(
      axisLayout.labelStep, range, orientation == Qt::Horizontal ? plotArea.width() : plotArea.height(), labelPixels);
  const QString format =
      scientific ? QString::fromLatin1(kScientificFormat) : QStringLiteral("%.%1f").arg(labelDecimals(step));
  // Setting an unchanged value would lay the chart out again for nothing.
  if (axis->labelFormat() != format) axis->setLabelFormat(format);

  // A range from one multiple of the step to another gets fixed ticks, whose
  // values the axis forms one by one; dynamic ticks add the step up from the
  // anchor, and a sum that crosses zero from below writes 0 as "-0.0".
  constexpr double kWholeTolerance = 1e-9;  // in steps; far above rounding, far below any real fraction of a step
  const auto isWhole = [](double steps) {
    return std::abs(steps - std::round(steps)) <= kWholeTolerance * std::max(1.0, std::abs(steps));
  };
  const double steps = (range.maximum - range.minimum) / step;
  if (isWhole(range.minimum / step) && isWhole(steps)) {
    if (axis->tickType() != QValueAxis::TicksFixed) axis->setTickType(QValueAxis::TicksFixed);
    const int tickCount = static_cast<int>(std::round(steps)) + 1;
    if (axis->tickCount() != tickCount) axis->setTickCount(tickCount);
    axis->setRange(range.minimum, range.maximum);
    return;
  }
  if (axis->tickAnchor() != 0) axis->setTickAnchor(0);
  // The axis makes every label of its range at once, so range and step
  // change in the order whose state in between has the fewer labels: a
  // range grown from 1 to 1E+21 before its step would ask for 1E+21 labels.
  const bool wasFixed = axis->tickType() == QValueAxis::TicksFixed;
  const double oldStep = axis->tickInterval();
  const double oldSpan = axis->max() - axis->min();
  const bool rangeFirst = !wasFixed && oldStep > 0 && (range.maximum - range.minimum) / oldStep <= oldSpan / step;
  if (rangeFirst) axis->setRange(range.minimum, range.maximum);
  if (axis->tickInterval() != step) axis->setTickInterval(step);
  if (!rangeFirst) axis->setRange(range.minimum, range.maximum);
  if (wasFixed) axis->setTickType(QValueAxis::TicksDynamic);
}

// A bottom axis over twenty decades has some ten pixels a decade: its
// labels stand upright, side by side a line and a half apart, so that each
// decade or every other one gets its label; stacked labels on a left axis
// keep a line between them, as on the linear axes.
void setLogarithmicBase(QLogValueAxis* axis, Qt::Orientation orientation, const QFont& font, const QRectF& plotArea) {
  const QFontMetricsF metrics(font);
  const AxisRange range{axis->min(), axis->max()};
  const double base = orientation == Qt::Horizontal
                          ? logarithmicLabelBase(range, plotArea.width(), 1.5 * metrics.height())
                          : logarithmicLabelBase(range, plotArea.height(), 2 * metrics.height());
  if (axis->base() != base) axis->setBase(base);
}

// The legend of the kept sets under the plot: each label beside a short
// piece of its set's line, in rows that wrap at the chart's width. Qt
// Charts' own legend keeps to one row and elides what does not fit, which
// on the narrow f(E) charts would leave no label readable.
class KeptLegend : public QGraphicsItem {
 public:
  struct Entry {
    QString label;
    QPen pen;
  };

  explicit KeptLegend(QGraphicsItem* parent) : QGraphicsItem(parent) {}

  // Lays the labels out in rows at most width wide and returns the height they take.
  double layOut(std::vector<Entry> entries, const QFont& font, double width) {
    prepareGeometryChange();
    entries_ = std::move(entries);
    places_.clear();
    font_ = font;
    const QFontMetricsF metrics(font);
    const double lineHeight = metrics.height();
    QPointF place(kSidePadding, kPadding);
    for (const Entry& entry : entries_) {
      const double entryWidth = kSwatchLength + kSwatchGap + metrics.horizontalAdvance(entry.label);
      if (place.x() > kSidePadding && place.x() + entryWidth > width - kSidePadding)
        place = QPointF(kSidePadding, place.y() + lineHeight);
      places_.push_back(place);
      place.rx() += entryWidth + kEntryGap;
    }
    size_ = QSizeF(width, entries_.empty() ? 0 : place.y() + lineHeight + kPadding);
    update();
    return size_.height();
  }
  void setTextColour(const QColor& colour) {
    textColour_ = colour;
    update();
  }
  QRectF boundingRect() const override { return QRectF(QPointF(0, 0), size_); }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    const QFontMetricsF metrics(font_);
    painter->setFont(font_);
    for (size_t index = 0; index < entries_.size(); ++index) {
      const QPointF place = places_[index];
      const double middle = place.y() + metrics.height() / 2;
      painter->setPen(entries_[index].pen);
      painter->drawLine(QPointF(place.x(), middle), QPointF(place.x() + kSwatchLength, middle));
      painter->setPen(textColour_);
      painter->drawText(QPointF(place.x() + kSwatchLength + kSwatchGap, place.y() + metrics.ascent()),
                        entries_[index].label);
    }
  }

 private:
  static constexpr double kSwatchLength = 18;  // pixels of line beside a label
  static constexpr double kSwatchGap = 4;      // pixels between the line and its label
  static constexpr double kEntryGap = 12;      // pixels between one label and the next line
  static constexpr double kPadding = 2;        // pixels above and below the rows
  // Pixels beside the rows, within the plot's margin: a picture's edge
  // stays as clear of the legend as of the caption under it.
  static constexpr double kSidePadding = 4;
  std::vector<Entry> entries_;
  std::vector<QPointF> places_;  // by entry, the top left corner of its line
  QFont font_;
  QSizeF size_;
  QColor textColour_;
};

// The kept sets' lines, drawn by hand beneath the run's series: as series of
// Qt Charts, eighty lines each laid out anew whenever the axes move cost a
// drag step several times its budget. The lines come in the chart's pixels,
// already thinned to what the pixels show.
class KeptCurvesItem : public QGraphicsItem {
 public:
  struct Line {
    QPen pen;
    QPolygonF points;
  };

  explicit KeptCurvesItem(QGraphicsItem* parent) : QGraphicsItem(parent) {
    // Above the grid and the axes, beneath the series (Qt Charts stacks its
    // grid at 2, its axes at 3 and its series at 4).
    setZValue(3.5);
  }
  void setLines(std::vector<Line> lines, const QRectF& plotArea) {
    prepareGeometryChange();
    lines_ = std::move(lines);
    plotArea_ = plotArea;
    cache_ = QImage();
    update();
  }
  QRectF boundingRect() const override { return plotArea_; }
  // On screen the lines come from a picture drawn once for each change of
  // them: a slider's step redraws the whole chart, and the dashed lines of
  // a dozen kept crystals cost it far more than its budget. Vector
  // exports (SVG, PDF) get the lines themselves.
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    // Nothing kept, no picture: a chart's worth of pixels at every start-up.
    if (lines_.empty()) return;
    // In the painter's world, which a widget's own offset in its window follows.
    const QTransform transform = painter->worldTransform();
    if (painter->paintEngine()->type() != QPaintEngine::Raster || !transform.isAffine() || transform.isRotating()) {
      drawLines(*painter);
      return;
    }
    const QRect deviceArea = transform.mapRect(plotArea_).toAlignedRect();
    if (cache_.isNull() || deviceArea != cacheArea_ || transform != cacheTransform_) {
      cache_ = QImage(deviceArea.size(), QImage::Format_ARGB32_Premultiplied);
      cache_.fill(Qt::transparent);
      QPainter cachePainter(&cache_);
      cachePainter.translate(-deviceArea.topLeft());
      cachePainter.setTransform(transform, true);
      drawLines(cachePainter);
      cacheArea_ = deviceArea;
      cacheTransform_ = transform;
    }
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawImage(deviceArea.topLeft(), cache_);
    painter->restore();
  }

 private:
  void drawLines(QPainter& painter) const {
    painter.setClipRect(plotArea_);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Line& line : lines_) {
      painter.setPen(line.pen);
      painter.drawPolyline(line.points);
    }
  }

  std::vector<Line> lines_;
  QRectF plotArea_;
  QImage cache_;  // the lines as last drawn on screen, covering cacheArea_ of the device
  QRect cacheArea_;
  QTransform cacheTransform_;
};

QPen keptPen(const KeptLines& set, SeriesPen style) {
  QPen pen(set.colour, kKeptLineWidth);
  if (set.dashed || style == SeriesPen::Dashed) pen.setStyle(Qt::DashLine);
  if (!set.dashed && style == SeriesPen::Dotted) pen.setStyle(Qt::DotLine);
  if (set.dashDotted) pen.setStyle(Qt::DashDotLine);
  return pen;
}

// Above and below the range shown: the sides where levels beyond it are named.
constexpr size_t kSidesBeyond = 2;
constexpr size_t kAbove = 0;

// A hidden rich text on an opaque box, above everything in the plot area:
// the corner text, and the levels beyond the range shown.
QGraphicsTextItem* addTextOnBox(QGraphicsItem* chart, QGraphicsRectItem*& box, const QFont& font) {
  box = new QGraphicsRectItem(chart);
  box->setPen(Qt::NoPen);
  box->setZValue(kCornerTextZ);
  box->hide();
  auto* text = new QGraphicsTextItem(box);
  text->document()->setDocumentMargin(kCornerTextPadding);
  text->setFont(font);
  return text;
}

}  // namespace

// The chart lives in a scene of its own, which no view shows: whoever draws
// the plot renders the scene.
struct ChartPlot::Chart {
  QGraphicsScene scene;
  QChart* chart;
  QValueAxis* bottomAxis;
  QValueAxis* leftAxis;
  QLogValueAxis* logarithmicBottomAxis = nullptr;  // on the density charts only, shown in the logarithmic view
  QLogValueAxis* logarithmicLeftAxis = nullptr;    // instead of leftAxis where the layout asks for it
  std::vector<QLineSeries*> series;
  // By series, the colour its layout names (or the chart picked), which
  // the palette's background may ask to draw darker.
  std::vector<QColor> seriesColours;
  KeptCurvesItem* keptCurves;
  KeptLegend* keptLegend;
  std::vector<QGraphicsSimpleTextItem*> lineLabels;  // by series; nullptr for a series without one
  // The corner text on an opaque box of the background's colour, so that no
  // grid line or curve crosses it: a line through "E−07" would hide its minus.
  QGraphicsRectItem* cornerBox;
  QGraphicsTextItem* cornerText;  // a child of cornerBox
  // The levels above and below the range shown, each side's on a box as the corner text's.
  std::array<QGraphicsRectItem*, 2> beyondBoxes;
  std::array<QGraphicsTextItem*, 2> beyondTexts;  // children of beyondBoxes

  QAbstractAxis* shownBottomAxis(bool logarithmic) const {
    return logarithmic ? static_cast<QAbstractAxis*>(logarithmicBottomAxis) : bottomAxis;
  }
  QAbstractAxis* shownLeftAxis() const {
    return logarithmicLeftAxis != nullptr ? static_cast<QAbstractAxis*>(logarithmicLeftAxis) : leftAxis;
  }
};

// The texts take their font before they join the chart, which lays each
// text out as it comes and would lay it out again for another font.
ChartPlot::ChartPlot(const ChartLayout& layout, std::span<const ChartSeries> series, const QFont& font,
                     bool logarithmicBottomAxis, QObject* parent)
    : QObject(parent), layout_(layout), series_(series), chart_(std::make_unique<Chart>()), font_(font) {
  logarithmicBottomAxis_ = logarithmicBottomAxis && layout_.bottomAxis.scientificLabels;
  auto* chart = new QChart;
  chart->setTitleFont(font);
  chart->legend()->setFont(font);
  const auto addAxis = [chart, &font](QAbstractAxis* axis, Qt::Alignment alignment) {
    axis->setLabelsFont(font);
    axis->setTitleFont(font);
    chart->addAxis(axis, alignment);
  };
  chart->legend()->setVisible(layout_.legend);
  chart->legend()->setAlignment(Qt::AlignBottom);
  // Each name beside a short piece of its line, so that the dashed n of the
  // Boltzmann approximation is told from the bold n in the legend too.
  chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  chart->setBackgroundRoundness(0);
  chart->setDropShadowEnabled(false);
  chart->setPlotAreaBackgroundVisible(false);
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  if (!layout_.title.empty()) chart->setTitle(titleOf(layout_.title));
  chart_->chart = chart;
  chart_->scene.addItem(chart);

  chart_->bottomAxis = new QValueAxis;
  chart_->bottomAxis->setTitleText(titleOf(layout_.bottomAxis.title));
  addAxis(chart_->bottomAxis, Qt::AlignBottom);
  if (layout_.leftAxis.logarithmicDecades > 0) {
    chart_->logarithmicLeftAxis = new QLogValueAxis;
    chart_->logarithmicLeftAxis->setTitleText(titleOf(layout_.leftAxis.title));
    chart_->logarithmicLeftAxis->setLabelFormat(QString::fromLatin1(kDecadeFormat));
    addAxis(chart_->logarithmicLeftAxis, Qt::AlignLeft);
  } else {
    chart_->leftAxis = new QValueAxis;
    chart_->leftAxis->setTitleText(titleOf(layout_.leftAxis.title));
    addAxis(chart_->leftAxis, Qt::AlignLeft);
  }

  // The logarithmic axis waits hidden beside the linear one; removing an axis
  // from the chart would leave its labels drawn until the event loop runs.
  if (layout_.bottomAxis.scientificLabels) {
    chart_->logarithmicBottomAxis = new QLogValueAxis;
    chart_->logarithmicBottomAxis->setTitleText(titleOf(layout_.bottomAxis.title));
    chart_->logarithmicBottomAxis->setLabelFormat(QString::fromLatin1(kDecadeFormat));
    chart_->logarithmicBottomAxis->setLabelsAngle(kUprightLabelAngle);
    addAxis(chart_->logarithmicBottomAxis, Qt::AlignBottom);
    chart_->shownBottomAxis(!logarithmicBottomAxis_)->hide();
  }

  for (const SeriesLayout& seriesLayout : layout_.series) {
    auto* line = new QLineSeries;
    line->setName(textOf(seriesLayout.name));
    chart->addSeries(line);
    // The chart picks the colour of an automatic series when it is added.
    if (seriesLayout.colour != SeriesColour::Automatic) line->setColor(colourOf(seriesLayout.colour));
    setPenOf(line, seriesLayout.pen);
    chart_->seriesColours.push_back(line->color());
    line->attachAxis(chart_->shownBottomAxis(logarithmicBottomAxis_));
    line->attachAxis(chart_->shownLeftAxis());
    chart_->series.push_back(line);
    QGraphicsSimpleTextItem* label = nullptr;
    if (!seriesLayout.lineLabel.empty()) {
      label = new QGraphicsSimpleTextItem(textOf(seriesLayout.lineLabel), chart);
      label->setFont(font);
      label->setZValue(1);  // above the series
      label->hide();
    }
    chart_->lineLabels.push_back(label);
  }

  chart_->keptCurves = new KeptCurvesItem(chart);
  chart_->keptLegend = new KeptLegend(chart);
  chart_->keptLegend->hide();

  chart_->cornerText = addTextOnBox(chart, chart_->cornerBox, font);
  for (size_t side = 0; side < kSidesBeyond; ++side)
    chart_->beyondTexts[side] = addTextOnBox(chart, chart_->beyondBoxes[side], font);

  // Qt Charts does not report every area that a new set of points or labels
  // leaves behind: redrawn piece by piece, the old curve and tick labels of
  // the close-up stayed on screen after the next run. A chart is small, so
  // whoever draws the plot draws the whole of it on every change.
  connect(&chart_->scene, &QGraphicsScene::changed, this, &ChartPlot::changed);
  connect(chart, &QChart::plotAreaChanged, this, [this] {
    updateAxes();
    placeCornerText();
    placeLineLabels();
    emit plotAreaChanged();
  });
  updatePoints();
}

ChartPlot::~ChartPlot() = default;

QChart* ChartPlot::chart() const { return chart_->chart; }

// A logarithmic axis cannot show x <= 0: such points of a curve are left
// out, and the Fermi-level line, whose x = 0 end is no value of the quantity,
// starts at the axis' left end instead. A logarithmic left axis leaves out
// the points with y <= 0 alike.
void ChartPlot::updatePoints() {
  const double logarithmicStart = logarithmicBottomAxis_ ? logarithmicBottomRange(fittedSeries()).minimum : 0;
  givenPoints_.resize(chart_->series.size());
  for (size_t index = 0; index < chart_->series.size(); ++index) {
    givenPoints_[index] = pointsToDraw(series_[index], layout_.series[index].fermiLevelMarker, logarithmicStart);
    showInLegend(index, !givenPoints_[index].isEmpty());
  }
  // Kept points change only with the sets, and with where a logarithmic
  // axis starts; a run leaves them alone.
  if (!keptPointsOutdated_ && logarithmicStart == keptLogarithmicStart_) {
    updateAxes();
    return;
  }
  keptPointsOutdated_ = false;
  keptLogarithmicStart_ = logarithmicStart;
  keptLinesOutdated_ = true;
  givenKeptPoints_.resize(kept_.size());
  for (size_t set = 0; set < kept_.size(); ++set) {
    givenKeptPoints_[set].resize(chart_->series.size());
    for (size_t index = 0; index < chart_->series.size(); ++index)
      givenKeptPoints_[set][index] =
          pointsToDraw(kept_[set].series[index], layout_.series[index].fermiLevelMarker, logarithmicStart);
  }
  updateAxes();
}

QList<QPointF> ChartPlot::pointsToDraw(const ChartSeries& series, bool fermiLevelMarker,
                                       double logarithmicStart) const {
  // A density naught at every energy it holds (AlN's conduction band, which
  // lies above all the energies computed) is no curve: its few points would
  // draw a stray dot on the axis.
  const bool density = layout_.bottomAxis.scientificLabels;
  if (density && !fermiLevelMarker &&
      std::ranges::all_of(series.points(), [](const ChartPoint& point) { return point.x == 0; }))
    return {};
  const bool logarithmicLeft = chart_->logarithmicLeftAxis != nullptr;
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(series.points().size()));
  for (const ChartPoint& point : series.points()) {
    if (logarithmicLeft && !(point.y > 0)) continue;
    if (!logarithmicBottomAxis_ || point.x > 0)
      points.append(QPointF(point.x, point.y));
    else if (fermiLevelMarker)
      points.append(QPointF(logarithmicStart, point.y));
  }
  return points;
}

// The axes fit the run's own series; only a chart that shows no run yet
// fits them to its kept sets, which would otherwise lie outside them.
std::span<const ChartSeries> ChartPlot::fittedSeries() const {
  const bool runShown =
      std::ranges::any_of(series_, [](const ChartSeries& series) { return !series.points().empty(); });
  return runShown ? series_ : std::span<const ChartSeries>(keptSeries_);
}

void ChartPlot::setKeptLines(std::span<const KeptLines> kept) {
  kept_ = kept;
  keptPointsOutdated_ = true;
  keptSeries_.clear();
  for (const KeptLines& set : kept_) keptSeries_.insert(keptSeries_.end(), set.series.begin(), set.series.end());
  applyMargins();
  updatePoints();
}

// The legend names a line only while it is drawn, and never one that
// carries its own label. The legend lays itself out anew only when told.
void ChartPlot::showInLegend(size_t series, bool drawn) {
  if (!layout_.legend) return;
  const bool named = drawn && layout_.series[series].lineLabel.empty();
  bool changed = false;
  for (QLegendMarker* marker : chart_->chart->legend()->markers(chart_->series[series])) {
    // Told even when it reads as told already: before the chart is first
    // laid out (a batch run's pictures) the legend is hidden, every marker
    // reads as hidden, and only one hidden on purpose stays so once it shows.
    changed = changed || marker->isVisible() != named;
    marker->setVisible(named);
  }
  if (changed) chart_->chart->legend()->layout()->invalidate();
}

// The lines through the points worth drawing at the plot's present size and
// ranges; a series whose line stays the same is left alone, so that neither
// its geometry nor the chart is made anew for nothing.
void ChartPlot::updateLines() {
  const QRectF area = plotArea();
  const AxisRange bottom = bottomRange();
  const AxisRange left = leftRange();
  // Until the plot is laid out there are no pixels to judge by: every point is drawn.
  const bool laidOut =
      area.width() >= 1 && area.height() >= 1 && bottom.maximum > bottom.minimum && left.maximum > left.minimum;
  const bool logarithmic = logarithmicBottomAxis_;
  const bool logarithmicLeft = logarithmicLeftAxis();
  const auto toPixels = [&](QPointF point) {
    const double across = logarithmic ? (std::log10(point.x()) - std::log10(bottom.minimum)) /
                                            (std::log10(bottom.maximum) - std::log10(bottom.minimum))
                                      : (point.x() - bottom.minimum) / (bottom.maximum - bottom.minimum);
    const double up = logarithmicLeft ? (std::log10(point.y()) - std::log10(left.minimum)) /
                                            (std::log10(left.maximum) - std::log10(left.minimum))
                                      : (point.y() - left.minimum) / (left.maximum - left.minimum);
    return QPointF(area.left() + across * area.width(), area.bottom() - up * area.height());
  };
  for (size_t index = 0; index < chart_->series.size() && index < givenPoints_.size(); ++index) {
    const QList<QPointF> line =
        laidOut ? pointsWorthDrawing(givenPoints_[index], toPixels, kDrawingTolerance) : givenPoints_[index];
    if (!samePoints(line, chart_->series[index]->points())) chart_->series[index]->replace(line);
  }
  const std::array<double, 8> mapping{area.left(),    area.top(),     area.width(), area.height(),
                                      bottom.minimum, bottom.maximum, left.minimum, left.maximum};
  if (!keptLinesOutdated_ && mapping == keptMapping_) return;
  keptLinesOutdated_ = false;
  keptMapping_ = mapping;
  std::vector<KeptCurvesItem::Line> keptLines;
  for (size_t set = 0; laidOut && set < kept_.size() && set < givenKeptPoints_.size(); ++set) {
    for (size_t index = 0; index < givenKeptPoints_[set].size(); ++index) {
      QPolygonF pixels;
      for (const QPointF& point : pointsWorthDrawing(givenKeptPoints_[set][index], toPixels, kDrawingTolerance))
        pixels << toPixels(point);
      if (!pixels.isEmpty()) keptLines.push_back({keptPen(kept_[set], layout_.series[index].pen), std::move(pixels)});
    }
  }
  chart_->keptCurves->setLines(std::move(keptLines), area);
}

void ChartPlot::setLogarithmicBottomAxis(bool logarithmic) {
  if (logarithmic == logarithmicBottomAxis_ || chart_->logarithmicBottomAxis == nullptr) return;
  QAbstractAxis* leaving = chart_->shownBottomAxis(logarithmicBottomAxis_);
  QAbstractAxis* coming = chart_->shownBottomAxis(logarithmic);
  logarithmicBottomAxis_ = logarithmic;
  keptPointsOutdated_ = true;
  // The logarithmic axis must never see x <= 0: the points leave before it
  // comes, and return after it went.
  if (logarithmic) {
    updatePoints();
    const AxisRange range = logarithmicBottomRange(fittedSeries());
    chart_->logarithmicBottomAxis->setRange(range.minimum, range.maximum);
  }
  // Attaching a line gives an axis the line's range at once. The linear
  // axis, still on the step of its last range, would make a label for each
  // step of that range: from a close-up's step, billions. With fixed ticks
  // it makes a few whatever the range, until updateAxes sets its step again.
  if (!logarithmic) chart_->bottomAxis->setTickType(QValueAxis::TicksFixed);
  for (QLineSeries* line : chart_->series) {
    line->detachAxis(leaving);
    line->attachAxis(coming);
  }
  leaving->hide();
  coming->show();
  if (!logarithmic) updatePoints();
  updateAxes();
}

void ChartPlot::setCornerText(const QString& text) {
  if (text == cornerText_) return;
  cornerText_ = text;
  chart_->cornerText->setHtml(text);
  chart_->cornerBox->setVisible(!text.isEmpty());
  placeCornerText();
}

void ChartPlot::setFontAndMargins(const QFont& font, const QMargins& margins) {
  font_ = font;
  margins_ = margins;
  applyMargins();
  for (QAbstractAxis* axis : chart_->chart->axes()) {
    axis->setLabelsFont(font);
    axis->setTitleFont(font);
  }
  chart_->chart->setTitleFont(font);
  chart_->chart->legend()->setFont(font);
  chart_->cornerText->setFont(font);
  for (QGraphicsTextItem* text : chart_->beyondTexts) text->setFont(font);
  for (QGraphicsSimpleTextItem* label : chart_->lineLabels)
    if (label != nullptr) label->setFont(font);
  placeCornerText();
  updateAxes();
}

void ChartPlot::setRunLabel(const QString& label) {
  if (label == runLabel_) return;
  runLabel_ = label;
  applyMargins();
}

QPen ChartPlot::runPen() const {
  std::optional<size_t> main;
  for (size_t index = 0; index < chart_->series.size(); ++index) {
    if (layout_.series[index].fermiLevelMarker || series_[index].points().empty()) continue;
    if (!main) main = index;
    if (layout_.series[index].pen == SeriesPen::Bold) {
      main = index;
      break;
    }
  }
  return main ? chart_->series[*main]->pen() : QPen(Qt::NoPen);
}

// The legend names the kept sets only while there are some, and the run
// before them once it has run.
void ChartPlot::applyMargins() {
  const QSizeF size = chart_->chart->size();
  std::vector<KeptLegend::Entry> entries;
  if (!kept_.empty() && !runLabel_.isEmpty()) entries.push_back({runLabel_, runPen()});
  for (const KeptLines& set : kept_) entries.push_back({set.label, keptPen(set, SeriesPen::Solid)});
  const double legendHeight =
      chart_->keptLegend->layOut(std::move(entries), font_, size.width() - margins_.left() - margins_.right());
  chart_->keptLegend->setVisible(!kept_.empty());
  chart_->keptLegend->setPos(margins_.left(), size.height() - margins_.bottom() - legendHeight);
  const QMargins margins = margins_ + QMargins(0, 0, 0, static_cast<int>(std::ceil(legendHeight)));
  if (chart_->chart->margins() == margins) return;
  chart_->chart->setMargins(margins);
  // The plot area shrinks for the legend now, not at the next paint: a
  // readout or a drag in between would read the old one.
  chart_->chart->layout()->activate();
}

QRectF ChartPlot::keptLegendArea() const {
  if (!chart_->keptLegend->isVisible()) return {};
  return chart_->keptLegend->mapRectToParent(chart_->keptLegend->boundingRect());
}

QList<QPointF> ChartPlot::drawnKeptPoints(int set, int series) const {
  return givenKeptPoints_.at(static_cast<size_t>(set)).at(static_cast<size_t>(series));
}

// Every text and line of the plot takes the chart's colours; a series'
// line keeps its colour where that stands out from the background, else is
// drawn in a darker shade of it.
void ChartPlot::setColours(const ChartColours& colours) {
  const QColor& text = colours.text;
  chart_->keptLegend->setTextColour(text);
  chart_->chart->setBackgroundBrush(colours.background);
  chart_->chart->setTitleBrush(text);
  chart_->chart->legend()->setLabelColor(text);
  for (QAbstractAxis* axis : chart_->chart->axes()) {
    axis->setLabelsColor(text);
    axis->setTitleBrush(text);
    axis->setLinePenColor(text);
    axis->setGridLineColor(colours.grid);
    axis->setMinorGridLineColor(colours.grid);
  }
  chart_->cornerBox->setBrush(colours.background);
  chart_->cornerText->setDefaultTextColor(text);
  for (size_t side = 0; side < kSidesBeyond; ++side) {
    chart_->beyondBoxes[side]->setBrush(colours.background);
    chart_->beyondTexts[side]->setDefaultTextColor(text);
  }
  for (QGraphicsSimpleTextItem* label : chart_->lineLabels)
    if (label != nullptr) label->setBrush(text);
  for (size_t index = 0; index < chart_->series.size(); ++index)
    chart_->series[index]->setColor(legibleOn(chart_->seriesColours[index], colours.background, kLineContrast));
}

void ChartPlot::resize(QSizeF size) {
  if (chart_->chart->size() == size) return;
  chart_->chart->resize(size);
  applyMargins();
}

void ChartPlot::render(QPainter& painter, const QRectF& target, OwnTitle ownTitle) {
  const QString title = chart_->chart->title();
  const bool leavesTitleOut = ownTitle == OwnTitle::LeftOut && !title.isEmpty();
  if (leavesTitleOut) chart_->chart->setTitle(QString());
  chart_->chart->layout()->activate();
  chart_->scene.render(&painter, target, QRectF(QPointF(0, 0), chart_->chart->size()), Qt::IgnoreAspectRatio);
  if (!leavesTitleOut) return;
  chart_->chart->setTitle(title);
  chart_->chart->layout()->activate();
}

QRectF ChartPlot::plotArea() const { return chart_->chart->plotArea(); }

// The room goes into the chart's layout, whose margins, unlike the
// chart's own, take fractions of a pixel: plot areas line up exactly.
// A change below a thousandth of a pixel is rounding, which must not lay
// the chart out again and again.
void ChartPlot::setPlotPadding(double top, double bottom) {
  constexpr double kUnseen = 1e-3;  // pixels
  if (std::abs(top - paddingTop_) < kUnseen && std::abs(bottom - paddingBottom_) < kUnseen) return;
  paddingTop_ = top;
  paddingBottom_ = bottom;
  chart_->chart->layout()->setContentsMargins(0, top, 0, bottom);
  chart_->chart->layout()->activate();
}

QRectF ChartPlot::unpaddedPlotArea() const { return plotArea().adjusted(0, -paddingTop_, 0, paddingBottom_); }

AxisRange ChartPlot::bottomRange() const {
  if (logarithmicBottomAxis_) return {chart_->logarithmicBottomAxis->min(), chart_->logarithmicBottomAxis->max()};
  return {chart_->bottomAxis->min(), chart_->bottomAxis->max()};
}

AxisRange ChartPlot::leftRange() const {
  if (chart_->logarithmicLeftAxis != nullptr)
    return {chart_->logarithmicLeftAxis->min(), chart_->logarithmicLeftAxis->max()};
  return {chart_->leftAxis->min(), chart_->leftAxis->max()};
}

bool ChartPlot::logarithmicLeftAxis() const { return chart_->logarithmicLeftAxis != nullptr; }

QString ChartPlot::lineLabelText(int series) const {
  const QGraphicsSimpleTextItem* label = chart_->lineLabels.at(static_cast<size_t>(series));
  return label != nullptr && label->isVisible() ? label->text() : QString();
}

QRectF ChartPlot::lineLabelArea(int series) const {
  const QGraphicsSimpleTextItem* label = chart_->lineLabels.at(static_cast<size_t>(series));
  if (label == nullptr || !label->isVisible()) return {};
  return QRectF(label->pos(), label->boundingRect().size());
}

QList<QPointF> ChartPlot::drawnPoints(int series) const { return givenPoints_.at(static_cast<size_t>(series)); }

// The one way the axes change. New labels change the room they take and so
// the plot area, whose change calls here again: that call only marks the
// labels outdated, and the pass repeats. A second pass settles every case
// seen; the cap keeps two label sets that call for each other from looping.
void ChartPlot::updateAxes() {
  if (updatingAxes_) {
    axesOutdated_ = true;
    return;
  }
  updatingAxes_ = true;
  constexpr int kMostPasses = 3;
  int pass = 0;
  do {
    axesOutdated_ = false;
    updateAxesOnce();
  } while (axesOutdated_ && ++pass < kMostPasses);
  updatingAxes_ = false;
  updateLines();
  placeLineLabels();
  placeLevelsBeyondRange();
}

// Fits the ranges to the points and the labels to the room the chart has.
void ChartPlot::updateAxesOnce() {
  const QRectF area = plotArea();
  // A zoomed axis labels the range shown in steps that suit it, not in the design's step.
  const auto shownLayout = [](AxisLayout axis, const std::optional<AxisRange>& zoom) {
    if (zoom) axis.labelStep = 0;
    return axis;
  };
  const AxisRange bottom = zoomBottom_.value_or(runBottomRange());
  if (logarithmicBottomAxis_) {
    chart_->logarithmicBottomAxis->setRange(bottom.minimum, bottom.maximum);
    setLogarithmicBase(chart_->logarithmicBottomAxis, Qt::Horizontal, font_, area);
  } else {
    setScale(chart_->bottomAxis, shownLayout(layout_.bottomAxis, zoomBottom_), bottom, Qt::Horizontal, font_, area);
  }
  const AxisRange left = zoomLeft_.value_or(runLeftRange());
  if (chart_->logarithmicLeftAxis != nullptr) {
    chart_->logarithmicLeftAxis->setRange(left.minimum, left.maximum);
    setLogarithmicBase(chart_->logarithmicLeftAxis, Qt::Vertical, font_, area);
    return;
  }
  setScale(chart_->leftAxis, shownLayout(layout_.leftAxis, zoomLeft_), left, Qt::Vertical, font_, area);
}

AxisRange ChartPlot::runBottomRange() const {
  const AxisLayout& bottom = layout_.bottomAxis;
  if (logarithmicBottomAxis_) return logarithmicBottomRange(fittedSeries());
  if (bottom.automatic) return fittedRange(fittedSeries(), Coordinate::X, false);
  if (bottom.nearestRightEnd <= 0) return {bottom.minimum, bottom.maximum};
  double farthestMark = 0;
  const std::span<const ChartSeries> series = fittedSeries();
  for (size_t index = 0; index < series.size() && index < layout_.series.size(); ++index) {
    if (layout_.series[index].lineLabel.empty()) continue;
    for (const ChartPoint& point : series[index].points())
      if (std::isfinite(point.x)) farthestMark = std::max(farthestMark, point.x);
  }
  constexpr double kRoomBeyondMarks = 1.5;  // the last regime as wide again as what lies before it
  const double step = bottom.labelStep > 0 ? bottom.labelStep : 1;
  const double rightEnd = std::ceil(farthestMark * kRoomBeyondMarks / step) * step;
  return {bottom.minimum, std::clamp(rightEnd, bottom.nearestRightEnd, bottom.maximum)};
}

AxisRange ChartPlot::runLeftRange() const {
  const AxisLayout& left = layout_.leftAxis;
  if (chart_->logarithmicLeftAxis != nullptr) return logarithmicLeftRange(fittedSeries(), left);
  if (runLeftRange_) return *runLeftRange_;
  return left.automatic ? fittedRange(fittedSeries(), Coordinate::Y, false) : AxisRange{left.minimum, left.maximum};
}

void ChartPlot::setRunLeftRange(std::optional<AxisRange> range) {
  if (range == runLeftRange_) return;
  runLeftRange_ = range;
  updateAxes();
}

void ChartPlot::setZoom(std::optional<AxisRange> bottom, std::optional<AxisRange> left) {
  zoomBottom_ = bottom;
  zoomLeft_ = left;
  updateAxes();
}

// Each label sits centred just above the last point its line is drawn
// through, where the axis leaves room clear of the curves (under it where
// there is none), kept inside the plot area and half a line clear of its
// sides, beyond which the axes' labels stand: a name at the very edge read
// as one word with the tick label beside it ("1E+18intrinsic"). A line
// without points shows no label.
void ChartPlot::placeLineLabels() {
  const QRectF area = plotArea();
  const double inset = QFontMetricsF(font_).height() / 2;
  std::vector<QRectF> placed;  // a label that would cover an earlier one moves down below it
  for (size_t index = 0; index < chart_->lineLabels.size(); ++index) {
    QGraphicsSimpleTextItem* label = chart_->lineLabels[index];
    if (label == nullptr) continue;
    QLineSeries* line = chart_->series[index];
    if (line->count() == 0) {
      label->hide();
      continue;
    }
    const QPointF start = chart_->chart->mapToPosition(line->at(0), line);
    const QPointF end = chart_->chart->mapToPosition(line->at(line->count() - 1), line);
    // A line zoomed out of sight takes its name along, rather than leave it
    // at the plot's edge as if the boundary stood there.
    const bool inSight = std::max(start.x(), end.x()) >= area.left() && std::min(start.x(), end.x()) <= area.right() &&
                         std::max(start.y(), end.y()) >= area.top() && std::min(start.y(), end.y()) <= area.bottom();
    if (!inSight) {
      label->hide();
      continue;
    }
    const QSizeF size = label->boundingRect().size();
    const double left = std::clamp(end.x() - size.width() / 2, area.left() + inset,
                                   std::max(area.left() + inset, area.right() - inset - size.width()));
    const double above = end.y() - kLineLabelGap - size.height();
    QRectF spot(QPointF(left, above >= area.top() ? above : std::max(area.top(), end.y() + kLineLabelGap)), size);
    for (bool moved = true; moved;) {
      moved = false;
      for (const QRectF& other : placed) {
        if (!spot.intersects(other)) continue;
        spot.moveTop(other.bottom());
        moved = true;
      }
    }
    placed.push_back(spot);
    label->setPos(spot.topLeft());
    label->show();
  }
}

void ChartPlot::placeCornerText() {
  const QRectF area = plotArea();
  const QRectF text = chart_->cornerText->boundingRect();
  chart_->cornerBox->setRect(QRectF(QPointF(0, 0), text.size()));
  chart_->cornerBox->setPos(area.right() - text.width() - kCornerTextInset, area.top() + kCornerTextInset);
  placeLevelsBeyondRange();  // which keeps clear of the corner text
}

void ChartPlot::setLeftAxisLevels(std::vector<AxisLevel> levels) {
  leftAxisLevels_ = std::move(levels);
  placeLevelsBeyondRange();
}

// The levels above the range shown are named in the plot area's upper left
// corner, under the corner text where the two would meet; those below it in
// the lower left corner.
void ChartPlot::placeLevelsBeyondRange() {
  const AxisRange shown = leftRange();
  std::array<QStringList, kSidesBeyond> lines;
  for (const AxisLevel& level : leftAxisLevels_) {
    if (level.value > shown.maximum) lines[kAbove] << level.text + QStringLiteral(" ↑");
    if (level.value < shown.minimum) lines[1 - kAbove] << level.text + QStringLiteral(" ↓");
  }
  const QRectF area = plotArea();
  for (size_t side = 0; side < kSidesBeyond; ++side) {
    QGraphicsRectItem* box = chart_->beyondBoxes[side];
    QGraphicsTextItem* text = chart_->beyondTexts[side];
    const QString html = lines[side].join(QStringLiteral("<br>"));
    if (html != levelsBeyondHtml_[side]) {
      levelsBeyondHtml_[side] = html;
      text->setHtml(html);
    }
    box->setVisible(!html.isEmpty());
    const QSizeF size = text->boundingRect().size();
    box->setRect(QRectF(QPointF(0, 0), size));
    QRectF spot(
        QPointF(area.left() + kCornerTextInset,
                side == kAbove ? area.top() + kCornerTextInset : area.bottom() - kCornerTextInset - size.height()),
        size);
    const QRectF corner = cornerTextArea();
    if (side == kAbove && spot.intersects(corner)) spot.moveTop(corner.bottom() + kCornerTextInset);
    box->setPos(spot.topLeft());
  }
}

QRectF ChartPlot::levelsBeyondArea(bool above) const {
  const QGraphicsRectItem* box = chart_->beyondBoxes[above ? kAbove : 1 - kAbove];
  return box->isVisible() ? box->mapRectToParent(box->rect()) : QRectF();
}

QString ChartPlot::levelsBeyondText(bool above) const {
  const QGraphicsTextItem* text = chart_->beyondTexts[above ? kAbove : 1 - kAbove];
  return chart_->beyondBoxes[above ? kAbove : 1 - kAbove]->isVisible() ? text->toPlainText() : QString();
}

QList<QPair<QString, QRectF>> ChartPlot::drawnTexts() const {
  QList<QPair<QString, QRectF>> texts;
  for (const QGraphicsItem* item : chart_->scene.items()) {
    if (!item->isVisible()) continue;
    QString text;
    if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item))
      text = rich->toPlainText();
    else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
      text = simple->text();
    if (!text.isEmpty()) texts.append({text, chart_->chart->mapRectFromScene(item->sceneBoundingRect())});
  }
  return texts;
}

QRectF ChartPlot::cornerTextArea() const {
  if (!chart_->cornerBox->isVisible()) return {};
  return chart_->cornerBox->mapRectToParent(chart_->cornerBox->rect());
}

}  // namespace carrierstats
