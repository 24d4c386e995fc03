#include "chart_view.h"

#include <algorithm>
#include <span>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QToolTip>
#include <QValueAxis>

#include "axis_scale.h"
#include "chart_csv.h"
#include "chart_picture.h"
#include "chart_readout.h"
#include "nearest_point.h"

namespace carrierstats {

namespace {

constexpr int kFontPixels = 12;            // axis labels and titles, as the window's design gives them
constexpr int kChartMargin = 2;            // pixels; the narrow f(E) charts need every pixel for the curve
// The window puts a label of this size (pixels) at the top of some charts,
// and keeps this many pixels (a hairline and a bit) between it and the top axis label.
constexpr int kTopLabelPixels = 16;
constexpr int kTopLabelGap = 2;
constexpr double kCornerTextInset = 4;     // pixels between the corner text and the plot area's edges
constexpr int kCaptionPadding = 4;         // pixels above and below a picture's caption, and beside it at least
constexpr char kScientificFormat[] = "%.1E";  // "#.#E+##": 2.8E+21
// The logarithmic view shows this many decades below the largest value: the
// exponential tail of a density would otherwise stretch the axis over some
// seventy decades and leave labels fifty decades apart.
constexpr double kMostLogarithmicDecades = 20;

QString textOf(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Titles are drawn as rich text: markup characters are escaped, and every
// space after a space is made non-breaking so that a run of spaces keeps its width.
QString titleOf(std::string_view text) {
  QString title = textOf(text).toHtmlEscaped();
  for (qsizetype index = 1; index < title.size(); ++index) {
    if (title[index] == u' ' && (title[index - 1] == u' ' || title[index - 1] == QChar(0xA0))) title[index] = QChar(0xA0);
  }
  return title;
}

QColor colourOf(SeriesColour colour) {
  switch (colour) {
    case SeriesColour::Blue: return Qt::blue;
    case SeriesColour::Black: return Qt::black;
    case SeriesColour::Red: return Qt::red;
    case SeriesColour::Automatic: break;
  }
  return {};
}

AxisRange logarithmicBottomRange(std::span<const ChartSeries> series) {
  return logarithmicRange(fittedRange(series, Coordinate::X, true), kMostLogarithmicDecades);
}

QString labelText(double value, double step, bool scientific) {
  return scientific ? QString::number(value, 'E', 1) : QString::number(value, 'f', labelDecimals(step));
}

// The folder of the last export, so that a series of exports lands together;
// it lasts until the program ends, as everything else does.
QString& exportFolder() {
  static QString folder;
  return folder;
}

struct PictureFilter {
  const char* text;
  const char* suffix;
};
constexpr PictureFilter kPictureFilters[] = {
    {"PNG 画像、2 倍の大きさ (*.png)", "png"},
    {"SVG 画像 (*.svg)", "svg"},
    {"PDF 文書 (*.pdf)", "pdf"},
};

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
  const double step = fittingLabelStep(axisLayout.labelStep, range,
                                       orientation == Qt::Horizontal ? plotArea.width() : plotArea.height(), labelPixels);
  const QString format =
      scientific ? QString::fromLatin1(kScientificFormat) : QStringLiteral("%.%1f").arg(labelDecimals(step));
  // Setting an unchanged value would lay the chart out again for nothing.
  if (axis->labelFormat() != format) axis->setLabelFormat(format);

  // A range from one multiple of the step to another gets fixed ticks, whose
  // values the axis forms one by one; dynamic ticks add the step up from the
  // anchor, and a sum that crosses zero from below writes 0 as "-0.0".
  constexpr double kWholeTolerance = 1e-9;  // in steps; far above rounding, far below any real fraction of a step
  const auto isWhole = [](double steps) { return std::abs(steps - std::round(steps)) <= kWholeTolerance * std::max(1.0, std::abs(steps)); };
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

void setLogarithmicBase(QLogValueAxis* axis, const QFont& font, const QRectF& plotArea) {
  const QFontMetricsF metrics(font);
  const AxisRange range{axis->min(), axis->max()};
  const double labelWidth = std::max(metrics.horizontalAdvance(labelText(range.minimum, 0, true)),
                                     metrics.horizontalAdvance(labelText(range.maximum, 0, true)));
  const double base = logarithmicLabelBase(range, plotArea.width(), labelWidth + metrics.height() / 2);
  if (axis->base() != base) axis->setBase(base);
}

}  // namespace

struct ChartView::Plot {
  QChartView* view;
  QChart* chart;
  QValueAxis* bottomAxis;
  QValueAxis* leftAxis;
  QLogValueAxis* logarithmicBottomAxis = nullptr;  // on the density charts only, shown in the logarithmic view
  std::vector<QLineSeries*> series;
  QGraphicsSimpleTextItem* cornerText;
};

ChartView::ChartView(const ChartLayout& layout, QWidget* parent)
    : QWidget(parent), layout_(layout), shownSeries_(layout.series.size()) {
  setObjectName(textOf(layout.name));
}

ChartView::~ChartView() {
  if (!plot_) return;
  // The view outlives plot_ by a moment, as a child widget; no event may reach the filter then.
  plot_->view->viewport()->removeEventFilter(this);
  plot_->view->removeEventFilter(this);
}

ChartView::Plot& ChartView::ensurePlot() {
  if (!plot_) buildPlot();
  return *plot_;
}

QWidget* ChartView::plotWidget() { return ensurePlot().view; }

void ChartView::buildPlot() {
  plot_ = std::make_unique<Plot>();
  auto* chart = new QChart;
  chart->legend()->hide();
  chart->setBackgroundRoundness(0);
  chart->setDropShadowEnabled(false);
  chart->setPlotAreaBackgroundVisible(false);
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  if (!layout_.title.empty()) chart->setTitle(titleOf(layout_.title));
  plot_->chart = chart;

  plot_->bottomAxis = new QValueAxis;
  plot_->bottomAxis->setTitleText(titleOf(layout_.bottomAxis.title));
  chart->addAxis(plot_->bottomAxis, Qt::AlignBottom);
  plot_->leftAxis = new QValueAxis;
  plot_->leftAxis->setTitleText(titleOf(layout_.leftAxis.title));
  chart->addAxis(plot_->leftAxis, Qt::AlignLeft);

  // The logarithmic axis waits hidden beside the linear one; removing an axis
  // from the chart would leave its labels drawn until the event loop runs.
  if (offersLogarithmicBottomAxis()) {
    plot_->logarithmicBottomAxis = new QLogValueAxis;
    plot_->logarithmicBottomAxis->setTitleText(titleOf(layout_.bottomAxis.title));
    plot_->logarithmicBottomAxis->setLabelFormat(QString::fromLatin1(kScientificFormat));
    chart->addAxis(plot_->logarithmicBottomAxis, Qt::AlignBottom);
    // A logarithmic view chosen before the plot existed is shown from the start.
    (logarithmicBottomAxis_ ? static_cast<QAbstractAxis*>(plot_->bottomAxis) : plot_->logarithmicBottomAxis)->hide();
  }
  QAbstractAxis* bottomAxis =
      logarithmicBottomAxis_ ? static_cast<QAbstractAxis*>(plot_->logarithmicBottomAxis) : plot_->bottomAxis;

  for (const SeriesLayout& seriesLayout : layout_.series) {
    auto* series = new QLineSeries;
    series->setName(textOf(seriesLayout.name));
    chart->addSeries(series);
    // The chart picks the colour of an automatic series when it is added.
    if (seriesLayout.colour != SeriesColour::Automatic) series->setColor(colourOf(seriesLayout.colour));
    series->attachAxis(bottomAxis);
    series->attachAxis(plot_->leftAxis);
    plot_->series.push_back(series);
  }

  plot_->cornerText = new QGraphicsSimpleTextItem(chart);
  plot_->cornerText->setZValue(1);  // above the series
  plot_->cornerText->setText(cornerText_);
  plot_->cornerText->setVisible(!cornerText_.isEmpty());

  plot_->view = new QChartView(chart, this);
  plot_->view->setRenderHint(QPainter::Antialiasing);
  plot_->view->setFrameShape(QFrame::NoFrame);
  // Qt Charts does not report every area that a new set of points or labels
  // leaves behind: repainted piece by piece, the old curve and tick labels of
  // the close-up stayed on screen after the next run. A chart is small, so
  // the whole of it is repainted on every change.
  plot_->view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
  // Focus by click only, so that the Menu key works on a chart without the
  // charts joining the window's tab order.
  plot_->view->setFocusPolicy(Qt::ClickFocus);
  plot_->view->viewport()->setMouseTracking(true);
  plot_->view->installEventFilter(this);
  plot_->view->viewport()->installEventFilter(this);
  setFocusProxy(plot_->view);
  plot_->view->setGeometry(rect());
  // Labels the window placed on the chart came first and must stay in front of the plot.
  plot_->view->lower();

  connect(chart, &QChart::plotAreaChanged, this, [this] {
    applyScales();
    placeCornerText();
  });

  applyFonts();
  applyPalette();
  replacePoints();
  applyScales();
  plot_->view->show();
}

void ChartView::sizePlotAsIfShown() {
  // A hidden chart hears of its own resizing only when shown. The view sizes
  // its viewport on its own resize, and the chart on the viewport's.
  const Plot& plot = ensurePlot();
  plot.view->setGeometry(rect());
  for (QWidget* widget : {static_cast<QWidget*>(plot.view), plot.view->viewport()}) {
    if (!widget->testAttribute(Qt::WA_PendingResizeEvent)) continue;
    widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent resize(widget->size(), QSize());
    QCoreApplication::sendEvent(widget, &resize);
  }
}

void ChartView::showEvent(QShowEvent* event) {
  ensurePlot();
  QWidget::showEvent(event);
}

void ChartView::resizeEvent(QResizeEvent* event) {
  if (plot_) plot_->view->setGeometry(rect());
  QWidget::resizeEvent(event);
}

// Only a picture taken of a chart never shown (grab() of a page behind) paints
// the chart itself: the plot is made then, and painted as the chart's child.
void ChartView::paintEvent(QPaintEvent* event) {
  if (!plot_) {
    sizePlotAsIfShown();
    plot_->chart->layout()->activate();
  }
  QWidget::paintEvent(event);
}

void ChartView::showModel(const ChartModel& model) {
  if (shownRevision_ == model.revision()) return;
  for (size_t index = 0; index < shownSeries_.size(); ++index) shownSeries_[index] = model.series(static_cast<int>(index));
  shownRevision_ = model.revision();
  if (!plot_) return;
  replacePoints();
  applyScales();
}

void ChartView::setCornerText(const QString& text) {
  cornerText_ = text;
  if (!plot_) return;
  plot_->cornerText->setText(text);
  plot_->cornerText->setVisible(!text.isEmpty());
  placeCornerText();
}

void ChartView::setExportHeader(std::function<QStringList()> header) { exportHeader_ = std::move(header); }

void ChartView::setFileNameStem(std::function<QString()> stem) { fileNameStem_ = std::move(stem); }

QString ChartView::fileNameStem() const { return fileNameStem_ ? fileNameStem_() : objectName(); }

void ChartView::setPictureCaption(std::function<QString()> caption) { pictureCaption_ = std::move(caption); }

int ChartView::captionStripHeight(const QString& caption) const {
  if (caption.isEmpty()) return 0;
  return QFontMetrics(chartFont()).height() + 2 * kCaptionPadding;
}

QSize ChartView::pictureSize() const {
  return size() + QSize(0, captionStripHeight(pictureCaption_ ? pictureCaption_() : QString()));
}

bool ChartView::offersLogarithmicBottomAxis() const { return layout_.bottomAxis.scientificLabels; }

void ChartView::setLogarithmicBottomAxis(bool logarithmic) {
  if (logarithmic == logarithmicBottomAxis_ || !offersLogarithmicBottomAxis()) return;
  logarithmicBottomAxis_ = logarithmic;
  if (!plot_) return;
  QAbstractAxis* leaving = logarithmic ? static_cast<QAbstractAxis*>(plot_->bottomAxis) : plot_->logarithmicBottomAxis;
  QAbstractAxis* coming = logarithmic ? static_cast<QAbstractAxis*>(plot_->logarithmicBottomAxis) : plot_->bottomAxis;
  // The logarithmic axis must never see x <= 0: the points leave before it comes and return after it went.
  if (logarithmic) {
    replacePoints();
    const AxisRange range = logarithmicBottomRange(shownSeries_);
    plot_->logarithmicBottomAxis->setRange(range.minimum, range.maximum);
  }
  for (QLineSeries* series : plot_->series) {
    series->detachAxis(leaving);
    series->attachAxis(coming);
  }
  leaving->hide();
  coming->show();
  if (!logarithmic) replacePoints();
  applyScales();
}

// A logarithmic axis cannot show x <= 0: such points of a curve are left
// out, and the Fermi-level line, whose x = 0 end is no value of the quantity,
// starts at the axis' left end instead.
void ChartView::replacePoints() {
  const double logarithmicStart = logarithmicBottomAxis_ ? logarithmicBottomRange(shownSeries_).minimum : 0;
  for (size_t index = 0; index < plot_->series.size(); ++index) {
    const std::vector<ChartPoint>& stored = shownSeries_[index].points();
    const bool fermiLevelMarker = layout_.series[index].fermiLevelMarker;
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(stored.size()));
    for (const ChartPoint& point : stored) {
      if (!logarithmicBottomAxis_ || point.x > 0)
        points.append(QPointF(point.x, point.y));
      else if (fermiLevelMarker)
        points.append(QPointF(logarithmicStart, point.y));
    }
    plot_->series[index]->replace(points);
  }
}

void ChartView::applyScales() {
  if (applyingScales_) {
    scalesOutdated_ = true;  // the plot area moved under the labels being set
    return;
  }
  applyingScales_ = true;
  // New labels change the room they take and so the plot area, which may ask
  // for other labels in turn; a second pass settles every case seen, and the
  // cap keeps two label sets that call for each other from looping.
  constexpr int kMostPasses = 3;
  int pass = 0;
  do {
    scalesOutdated_ = false;
    applyScalesOnce();
  } while (scalesOutdated_ && ++pass < kMostPasses);
  applyingScales_ = false;
}

void ChartView::applyScalesOnce() {
  const AxisLayout& bottom = layout_.bottomAxis;
  const AxisLayout& left = layout_.leftAxis;
  const QFont font = chartFont();
  const QRectF plotArea = plot_->chart->plotArea();
  if (logarithmicBottomAxis_) {
    const AxisRange range = logarithmicBottomRange(shownSeries_);
    plot_->logarithmicBottomAxis->setRange(range.minimum, range.maximum);
    setLogarithmicBase(plot_->logarithmicBottomAxis, font, plotArea);
  } else {
    setScale(plot_->bottomAxis, bottom,
             bottom.automatic ? fittedRange(shownSeries_, Coordinate::X, false) : AxisRange{bottom.minimum, bottom.maximum},
             Qt::Horizontal, font, plotArea);
  }
  setScale(plot_->leftAxis, left,
           left.automatic ? fittedRange(shownSeries_, Coordinate::Y, false) : AxisRange{left.minimum, left.maximum},
           Qt::Vertical, font, plotArea);
}

// The face is named as it was found, not by the design name that only Qt's
// substitution leads to it: a saved SVG names it, and another renderer given
// a face it lacks lays the text out wider, so that "[" overprints "エネルギー".
QFont ChartView::chartFont() const {
  QFont font = this->font();
  font.setPixelSize(kFontPixels);
  font.setFamily(QFontInfo(font).family());
  return font;
}

// Every chart without a title leaves room for the label at the top, not only
// those that carry one, so that the energy axes of the charts side by side
// line up. A chart with a title has its title there instead, and the window
// aims a picture at its 0 eV line: it keeps the narrow margin.
void ChartView::applyFonts() {
  QFont topLabelFont = this->font();
  topLabelFont.setPixelSize(kTopLabelPixels);
  const int topMargin = layout_.title.empty() ? QFontMetrics(topLabelFont).height() + kTopLabelGap : kChartMargin;
  plot_->chart->setMargins(QMargins(kChartMargin, topMargin, kChartMargin, kChartMargin));

  const QFont font = chartFont();
  for (QAbstractAxis* axis : plot_->chart->axes()) {
    axis->setLabelsFont(font);
    axis->setTitleFont(font);
  }
  plot_->chart->setTitleFont(font);
  plot_->cornerText->setFont(font);
  placeCornerText();
}

void ChartView::applyPalette() {
  plot_->chart->setBackgroundBrush(palette().color(QPalette::Button));
  plot_->cornerText->setBrush(palette().color(QPalette::ButtonText));
}

void ChartView::placeCornerText() {
  const QRectF area = plot_->chart->plotArea();
  const QRectF text = plot_->cornerText->boundingRect();
  plot_->cornerText->setPos(area.right() - text.width() - kCornerTextInset, area.top() + kCornerTextInset);
}

// A plot made later takes the font and palette of that moment.
void ChartView::changeEvent(QEvent* event) {
  if (plot_ && event->type() == QEvent::FontChange) {
    applyFonts();
    applyScales();
  } else if (plot_ && event->type() == QEvent::PaletteChange) {
    applyPalette();
  }
  QWidget::changeEvent(event);
}

bool ChartView::eventFilter(QObject* watched, QEvent* event) {
  const bool onView = watched == plot_->view || watched == plot_->view->viewport();
  if (onView && event->type() == QEvent::ContextMenu) {
    const auto* request = static_cast<QContextMenuEvent*>(event);
    hideReadout();
    showContextMenu(request->reason() == QContextMenuEvent::Keyboard ? keyboardMenuPosition() : request->globalPos());
    return true;
  }
  // Not every platform turns the Menu key into a menu request, and none
  // Shift+F10, which Windows users reach for: a focused chart opens its menu
  // for both.
  if (onView && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
    const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
      hideReadout();
      showContextMenu(keyboardMenuPosition());
      return true;
    }
  }
  if (watched == plot_->view->viewport()) {
    if (event->type() == QEvent::MouseMove) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      showReadout(mouse->position().toPoint(), mouse->globalPosition().toPoint());
    } else if (event->type() == QEvent::Leave) {
      hideReadout();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ChartView::showReadout(QPoint viewportPosition, QPoint globalPosition) {
  PlotMapping mapping;
  mapping.plotArea = plot_->view->viewportTransform().mapRect(plot_->chart->mapRectToScene(plot_->chart->plotArea()));
  mapping.logarithmicBottom = logarithmicBottomAxis_;
  mapping.bottomRange = logarithmicBottomAxis_
                            ? AxisRange{plot_->logarithmicBottomAxis->min(), plot_->logarithmicBottomAxis->max()}
                            : AxisRange{plot_->bottomAxis->min(), plot_->bottomAxis->max()};
  mapping.leftRange = {plot_->leftAxis->min(), plot_->leftAxis->max()};

  std::vector<bool> fermiLevelMarkers;
  for (const SeriesLayout& series : layout_.series) fermiLevelMarkers.push_back(series.fermiLevelMarker);
  const std::optional<PointLocation> nearest = mapping.plotArea.contains(viewportPosition)
                                                   ? nearestPoint(shownSeries_, mapping, viewportPosition, fermiLevelMarkers)
                                                   : std::nullopt;
  if (!nearest) {
    hideReadout();
    return;
  }
  const ChartPoint& point = shownSeries_[static_cast<size_t>(nearest->series)].points()[static_cast<size_t>(nearest->index)];
  const QString text = fermiLevelMarkers[static_cast<size_t>(nearest->series)] ? fermiLevelReadoutText(point.y)
                                                                               : readoutText(point, layout_.bottomAxis);
  QToolTip::showText(globalPosition, text, plot_->view->viewport());
  readoutShown_ = true;
}

void ChartView::hideReadout() {
  if (!readoutShown_) return;
  QToolTip::hideText();
  readoutShown_ = false;
}

// A menu asked for from the keyboard opens at the middle of the plot, which
// is where the chart has its focus, not wherever the mouse was left.
QPoint ChartView::keyboardMenuPosition() const {
  const QRectF plotArea = plot_->view->mapFromScene(plot_->chart->mapRectToScene(plot_->chart->plotArea())).boundingRect();
  return plot_->view->viewport()->mapToGlobal(plotArea.center().toPoint());
}

void ChartView::showContextMenu(QPoint globalPosition) {
  QMenu menu(this);
  menu.addAction(QStringLiteral("画像をコピー"), this, &ChartView::copyImage);
  menu.addAction(QStringLiteral("画像を保存…"), this, &ChartView::saveImageWithDialog);
  menu.addAction(QStringLiteral("データをCSVで保存…"), this, &ChartView::saveCsvWithDialog);
  if (offersLogarithmicBottomAxis()) {
    menu.addSeparator();
    QAction* logarithmic = menu.addAction(QStringLiteral("対数目盛"));
    logarithmic->setCheckable(true);
    logarithmic->setChecked(logarithmicBottomAxis_);
    connect(logarithmic, &QAction::toggled, this, &ChartView::setLogarithmicBottomAxis);
  }
  menu.exec(globalPosition);
}

void ChartView::renderChart(QPainter& painter, const QRectF& target) {
  sizePlotAsIfShown();
  // A picture taken right after a change, before the event loop has laid
  // the chart out, must still show the new axes.
  plot_->chart->layout()->activate();
  plot_->view->render(&painter, target, plot_->view->viewport()->rect(), Qt::IgnoreAspectRatio);
}

void ChartView::renderPicture(QPainter& painter, const QRectF& target) {
  const QString caption = pictureCaption_ ? pictureCaption_() : QString();
  const int stripHeight = captionStripHeight(caption);
  const double scale = target.width() / width();
  const QRectF chartArea(target.topLeft(), QSizeF(size()) * scale);
  // Whatever the drawing names a face for, it names the one in use.
  painter.setFont(chartFont());
  renderChart(painter, chartArea);
  if (stripHeight == 0) return;

  painter.save();
  painter.translate(chartArea.bottomLeft());
  painter.scale(scale, scale);
  const QRectF strip(0, 0, width(), stripHeight);
  painter.fillRect(strip, palette().color(QPalette::Button));
  // A long caption on a narrow chart gets a smaller font rather than a cut.
  QFont font = chartFont();
  const double room = width() - 2.0 * kCaptionPadding;
  const double needed = QFontMetricsF(font).horizontalAdvance(caption);
  if (needed > room) font.setPixelSize(std::max(1, static_cast<int>(kFontPixels * room / needed)));
  painter.setFont(font);
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(strip, Qt::AlignCenter, caption);
  painter.restore();
}

void ChartView::copyImage() {
  const double scale = devicePixelRatioF();
  QImage image(pictureSize() * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  renderPicture(painter, QRectF(QPointF(0, 0), QSizeF(pictureSize())));
  painter.end();
  QApplication::clipboard()->setImage(image);
}

bool ChartView::saveImage(const QString& path, QString* error) {
  return savePicture(
      path, pictureSize(), [this](QPainter& painter, const QRectF& target) { renderPicture(painter, target); }, error);
}

bool ChartView::saveCsv(const QString& path, QString* error) {
  const QStringList header = exportHeader_ ? exportHeader_() : QStringList();
  return writeChartCsv(path, header, columnTitleOfAxisTitle(layout_.bottomAxis.title), shownSeries_, error);
}

void ChartView::saveImageWithDialog() {
  QStringList filters;
  for (const PictureFilter& filter : kPictureFilters) filters << QString::fromUtf8(filter.text);
  QString chosenFilter = filters.front();
  const QString suggestion = QFileInfo(exportFolder(), fileNameStem() + QStringLiteral(".png")).filePath();
  QString path = QFileDialog::getSaveFileName(this, QStringLiteral("画像を保存"), suggestion,
                                              filters.join(QStringLiteral(";;")), &chosenFilter);
  if (path.isEmpty()) return;
  if (!pictureFormatOfPath(path)) {
    const auto chosen = std::find_if(std::begin(kPictureFilters), std::end(kPictureFilters),
                                     [&](const PictureFilter& filter) { return QString::fromUtf8(filter.text) == chosenFilter; });
    path += u'.' + QString::fromLatin1(chosen != std::end(kPictureFilters) ? chosen->suffix : kPictureFilters[0].suffix);
  }
  exportFolder() = QFileInfo(path).absolutePath();
  QString error;
  if (!saveImage(path, &error)) showWriteError(path, error);
}

void ChartView::saveCsvWithDialog() {
  const QString suggestion = QFileInfo(exportFolder(), fileNameStem() + QStringLiteral(".csv")).filePath();
  QString path = QFileDialog::getSaveFileName(this, QStringLiteral("データをCSVで保存"), suggestion,
                                              QStringLiteral("CSV ファイル (*.csv)"));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
  exportFolder() = QFileInfo(path).absolutePath();
  QString error;
  if (!saveCsv(path, &error)) showWriteError(path, error);
}

void ChartView::showWriteError(const QString& path, const QString& reason) {
  QMessageBox::critical(this, QApplication::applicationDisplayName(),
                        QStringLiteral("%1 を保存できませんでした。\n%2").arg(QDir::toNativeSeparators(path), reason));
}

}  // namespace carrierstats
