#include "chart_view.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineF>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include "chart_colours.h"
#include "chart_csv.h"
#include "chart_data_table.h"
#include "chart_figures.h"
#include "chart_layout.h"
#include "chart_picture.h"
#include "chart_plot.h"
#include "chart_readout.h"
#include "core_text.h"

namespace carrierstats {

namespace {

constexpr int kFontPixels = 12;  // axis labels and titles, as the window's design gives them
constexpr int kChartMargin = 2;  // pixels; the narrow f(E) charts need every pixel for the curve
// The window puts a label of this size (pixels) at the top of some charts,
// and keeps this many pixels (a hairline and a bit) between it and the top axis label.
constexpr int kTopLabelPixels = 16;
constexpr int kTopLabelGap = 2;
constexpr int kCaptionPadding = 4;  // pixels above and below a picture's caption, and beside it at least
// How near (pixels) the hand must be to a line for the readout to read it:
// a point read off a curve far from the hand says nothing of where it points.
constexpr double kReadoutReach = 6;

// The folder of the last export, so that a series of exports lands together;
// it lasts until the program ends, as everything else does.
QString& exportFolder() {
  static QString folder;
  return folder;
}

struct PictureFilter {
  const char* text;  // translated where shown
  const char* suffix;
};
constexpr PictureFilter kPictureFilters[] = {
    {QT_TRANSLATE_NOOP("carrierstats::ChartView", "PNG 画像、2 倍の大きさ (*.png)"), "png"},
    {QT_TRANSLATE_NOOP("carrierstats::ChartView", "SVG 画像 (*.svg)"), "svg"},
    {QT_TRANSLATE_NOOP("carrierstats::ChartView", "PDF 文書 (*.pdf)"), "pdf"},
};

}  // namespace

ChartView::ChartView(const ChartLayout& layout, QWidget* parent)
    : QWidget(parent), layout_(layout), shownSeries_(layout.series.size()) {
  setObjectName(QString::fromUtf8(layout.name));
  // Tab reaches a chart too, so that its menu (Menu key, Shift+F10) and
  // export need no mouse; a frame shows where the focus is.
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // A screen reader calls the chart by its title; what it shows, the
  // window writes into its description after each run.
  setAccessibleName(coreText(chartName(layout.id)));
  showDataTable_ = new QAction(tr("データを表で表示…"), this);
  showDataTable_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  showDataTable_->setShortcutContext(Qt::WidgetShortcut);
  connect(showDataTable_, &QAction::triggered, this, &ChartView::showDataTable);
  addAction(showDataTable_);
}

ChartView::~ChartView() = default;

ChartPlot& ChartView::plot() {
  if (plot_ == nullptr) {
    plot_ = new ChartPlot(layout_, shownSeries_, chartFont(), logarithmicBottomAxis_, this);
    plot_->setCornerText(cornerText_);
    plot_->setLeftAxisLevels(leftAxisLevels_);
    plot_->setRunLeftRange(runLeftRange_);
    applyFont();
    plot_->setRunLabel(runLabel_);
    if (!keptDrawn_.empty()) plot_->setKeptLines(keptDrawn_);
    applyPalette();
    connect(plot_, &ChartPlot::changed, this, qOverload<>(&QWidget::update));
    connect(plot_, &ChartPlot::plotAreaChanged, this, &ChartView::plotAreaChanged);
  }
  // A chart resized out of sight hears of it only when shown again: the plot
  // takes the chart's size whenever it is asked for.
  plot_->resize(size());
  return *plot_;
}

void ChartView::resizeEvent(QResizeEvent* event) {
  if (plot_ != nullptr) plot_->resize(size());
  QWidget::resizeEvent(event);
}

// The chart draws its plot itself, so a chart that was never shown draws
// alike into a picture of a page behind the one in front.
void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  plot().render(painter, rect());
  if (!rubberBand_.isEmpty()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rubberBand_);
  }
  if (!hasFocus()) return;
  constexpr int kFocusFrameWidth = 2;  // pixels, inside the chart's edges
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrameWidth, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void ChartView::showModel(const ChartModel& model) {
  if (shownRevision_ == model.revision()) return;
  for (size_t index = 0; index < shownSeries_.size(); ++index)
    shownSeries_[index] = model.series(static_cast<int>(index));
  shownRevision_ = model.revision();
  if (plot_ == nullptr) return;
  // A new run shows its own ranges, unless the user asked to keep the zoom.
  if (!keepsZoom_ && plot_->zoomed()) plot_->setZoom(std::nullopt, std::nullopt);
  plot_->updatePoints();
}

void ChartView::setKeptLines(std::vector<KeptLines> kept) {
  kept_ = std::move(kept);
  keptDrawn_ = kept_;
  for (KeptLines& set : keptDrawn_)
    for (size_t series = 0; series < set.series.size(); ++series)
      if (!layout_.series[series].drawnWhenKept) set.series[series].clear();
  if (plot_ != nullptr) plot_->setKeptLines(keptDrawn_);
}

void ChartView::setRunLabel(const QString& label) {
  if (label == runLabel_) return;
  runLabel_ = label;
  if (plot_ != nullptr) plot_->setRunLabel(label);
}

void ChartView::setKeeping(std::function<void()> keep, std::function<void()> forget) {
  keep_ = std::move(keep);
  forget_ = std::move(forget);
}

void ChartView::setCornerText(const QString& text) {
  cornerText_ = text;
  if (plot_ != nullptr) plot_->setCornerText(text);
}

void ChartView::setLeftAxisLevels(std::vector<AxisLevel> levels) {
  leftAxisLevels_ = std::move(levels);
  if (plot_ != nullptr) plot_->setLeftAxisLevels(leftAxisLevels_);
}

void ChartView::setRunLeftRange(std::optional<AxisRange> range) {
  if (range == runLeftRange_) return;
  runLeftRange_ = range;
  if (plot_ == nullptr) return;
  if (!keepsZoom_ && plot_->zoomed()) plot_->setZoom(std::nullopt, std::nullopt);
  plot_->setRunLeftRange(range);
}

QString ChartView::levelsBeyondText(bool above) { return plot().levelsBeyondText(above); }

QRectF ChartView::levelsBeyondArea(bool above) { return plot().levelsBeyondArea(above); }

void ChartView::setExportHeader(std::function<QStringList()> header) { exportHeader_ = std::move(header); }

void ChartView::setFileNameStem(std::function<QString()> stem) { fileNameStem_ = std::move(stem); }

QString ChartView::fileNameStem() const { return fileNameStem_ ? fileNameStem_() : objectName(); }

void ChartView::setPictureCaption(std::function<QString()> caption) { pictureCaption_ = std::move(caption); }

void ChartView::setPictureTitle(std::function<QString()> title) { pictureTitle_ = std::move(title); }

QString ChartView::pictureTitle() const {
  const QString given = pictureTitle_ ? pictureTitle_() : QString();
  if (!given.isEmpty()) return given;
  return coreText(layout_.title.empty() ? layout_.pictureTitle : layout_.title);
}

void ChartView::setPageCharts(std::function<QList<ChartView*>()> charts) { pageCharts_ = std::move(charts); }

bool ChartView::hasData() const {
  return std::ranges::any_of(shownSeries_, [](const ChartSeries& series) { return !series.points().empty(); });
}

// A caption wider than the chart wraps, at a space where it can and
// anywhere in a long name, in the chart's own font: shrunk to fit, a long
// material name under a narrow chart could no longer be read.
void ChartView::layOutCaption(QTextLayout& layout) const {
  QTextOption option(Qt::AlignHCenter);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setFont(chartFont());
  layout.setTextOption(option);
  layout.beginLayout();
  double height = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width() - 2.0 * kCaptionPadding);
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
}

int ChartView::captionStripHeight(const QString& caption) const {
  if (caption.isEmpty()) return 0;
  QTextLayout layout(caption);
  layOutCaption(layout);
  return static_cast<int>(std::ceil(layout.boundingRect().height())) + 2 * kCaptionPadding;
}

QSize ChartView::pictureSize() const {
  return size() + QSize(0, titleStripHeight() + captionStripHeight(pictureCaption_ ? pictureCaption_() : QString()));
}

QFont ChartView::pictureTitleFont() const {
  QFont font = this->font();
  font.setPixelSize(static_cast<int>(std::lround(kTopLabelPixels * textScale_)));
  return font;
}

// The title wraps where the chart is narrower than it (the f(E) chart beside
// Z(E) in English), as the caption does.
QRect ChartView::titleTextArea() const {
  const QRect room(kCaptionPadding, kCaptionPadding, width() - 2 * kCaptionPadding, height());
  return QFontMetrics(pictureTitleFont()).boundingRect(room, Qt::AlignHCenter | Qt::TextWordWrap, pictureTitle());
}

int ChartView::titleStripHeight() const {
  if (pictureTitle().isEmpty()) return 0;
  return titleTextArea().height() + 2 * kCaptionPadding;
}

bool ChartView::offersLogarithmicBottomAxis() const { return layout_.bottomAxis.scientificLabels; }

void ChartView::setLogarithmicBottomAxis(bool logarithmic) {
  if (logarithmic == logarithmicBottomAxis_ || !offersLogarithmicBottomAxis()) return;
  logarithmicBottomAxis_ = logarithmic;
  if (plot_ == nullptr) return;
  // A zoom of the other scale means nothing on this one.
  if (plot_->zoomed()) plot_->setZoom(std::nullopt, std::nullopt);
  plot_->setLogarithmicBottomAxis(logarithmic);
}

QList<QPointF> ChartView::drawnPoints(int series) { return plot().drawnPoints(series); }

QList<QPointF> ChartView::drawnKeptPoints(int set, int series) { return plot().drawnKeptPoints(set, series); }

QRectF ChartView::keptLegendArea() { return plot().keptLegendArea(); }

QList<QPair<QString, QRectF>> ChartView::drawnTexts() { return plot().drawnTexts(); }

QRectF ChartView::plotArea() { return plot().plotArea(); }

QRectF ChartView::unpaddedPlotArea() { return plot().unpaddedPlotArea(); }

void ChartView::setPlotPadding(double top, double bottom) { plot().setPlotPadding(top, bottom); }

double ChartView::leftValueAt(double y) {
  const QRectF area = plot().plotArea();
  const AxisRange range = plot().leftRange();
  return range.maximum - (y - area.top()) / area.height() * (range.maximum - range.minimum);
}

double ChartView::heightOfLeftValue(double value) {
  const QRectF area = plot().plotArea();
  const AxisRange range = plot().leftRange();
  return area.top() + (range.maximum - value) / (range.maximum - range.minimum) * area.height();
}

QFont ChartView::chartFont() const {
  QFont font = this->font();
  font.setPixelSize(static_cast<int>(std::lround(kFontPixels * textScale_)));
  return font;
}

void ChartView::setTextScale(double scale) {
  if (scale == textScale_) return;
  if (textScale_ == 1) {
    laidOverLabels_.clear();
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      if (label != savedStatus_) laidOverLabels_.push_back({label, label->font().pixelSize(), label->pos()});
  }
  textScale_ = scale;
  // The labels the window lays over the chart (a view's heading) grow with
  // its texts, from their places in the window's proportions, and come back
  // to their own size and place.
  for (const LaidOverLabel& laidOver : laidOverLabels_) {
    if (laidOver.label == nullptr) continue;
    QFont font = laidOver.label->font();
    font.setPixelSize(static_cast<int>(std::lround(laidOver.pixelSize * scale)));
    laidOver.label->setFont(font);
    laidOver.label->move((QPointF(laidOver.position) * scale).toPoint());
    laidOver.label->adjustSize();
  }
  if (plot_ != nullptr) applyFont();
}

void ChartView::setPresentation(std::function<bool()> presenting, std::function<void()> toggle) {
  presenting_ = std::move(presenting);
  togglePresentation_ = std::move(toggle);
}

// Every chart without a title leaves room for the label at the top, not only
// those that carry one, so that the energy axes of the charts side by side
// line up. A chart with a title has its title there instead, and the window
// aims a picture at its 0 eV line: it keeps the narrow margin.
void ChartView::applyFont() {
  QFont topLabelFont = this->font();
  topLabelFont.setPixelSize(static_cast<int>(std::lround(kTopLabelPixels * textScale_)));
  const int topMargin = layout_.title.empty() ? QFontMetrics(topLabelFont).height() + kTopLabelGap : kChartMargin;
  plot_->setFontAndMargins(chartFont(), QMargins(kChartMargin, topMargin, kChartMargin, kChartMargin));
}

void ChartView::applyPalette() { plot_->setColours(chartColours(palette())); }

// A plot made later takes the font and palette of that moment.
void ChartView::changeEvent(QEvent* event) {
  if (plot_ != nullptr && event->type() == QEvent::FontChange)
    applyFont();
  else if (plot_ != nullptr && event->type() == QEvent::PaletteChange)
    applyPalette();
  QWidget::changeEvent(event);
}

void ChartView::contextMenuEvent(QContextMenuEvent* event) {
  hideReadout();
  showContextMenu(event->reason() == QContextMenuEvent::Keyboard ? keyboardMenuPosition() : event->globalPos());
}

// Not every platform turns the Menu key into a menu request, and none
// Shift+F10, which Windows users reach for: a focused chart opens its menu
// for both.
void ChartView::keyPressEvent(QKeyEvent* event) {
  const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
  const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
  if (!menuKey && !shiftF10) {
    QWidget::keyPressEvent(event);
    return;
  }
  hideReadout();
  showContextMenu(keyboardMenuPosition());
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
  if (rubberBandStart_ && (event->buttons() & Qt::LeftButton)) {
    hideReadout();
    rubberBand_ = QRect(*rubberBandStart_, event->position().toPoint())
                      .normalized()
                      .intersected(plot().plotArea().toAlignedRect());
    update();
    return;
  }
  showReadout(event->position().toPoint(), event->globalPosition().toPoint());
  QWidget::mouseMoveEvent(event);
}

void ChartView::leaveEvent(QEvent* event) {
  hideReadout();
  QWidget::leaveEvent(event);
}

PlotMapping ChartView::mapping() {
  ChartPlot& shown = plot();
  PlotMapping mapping;
  mapping.plotArea = shown.plotArea();
  mapping.logarithmicBottom = logarithmicBottomAxis_;
  mapping.logarithmicLeft = shown.logarithmicLeftAxis();
  mapping.bottomRange = shown.bottomRange();
  mapping.leftRange = shown.leftRange();
  return mapping;
}

bool ChartView::zoomed() { return plot().zoomed(); }

void ChartView::zoomTo(const QRectF& area) {
  const PlotMapping shown = mapping();
  const QRectF inside = area.normalized().intersected(shown.plotArea);
  if (inside.isEmpty()) return;
  const ChartPoint lowerLeft = shown.fromScreen(inside.bottomLeft());
  const ChartPoint upperRight = shown.fromScreen(inside.topRight());
  plot().setZoom(AxisRange{lowerLeft.x, upperRight.x}, AxisRange{lowerLeft.y, upperRight.y});
}

void ChartView::zoomAt(QPointF position, double factor) {
  const PlotMapping shown = mapping();
  const QRectF area = shown.plotArea;
  // The point under the mouse stays where it is.
  const QPointF centre(std::clamp(position.x(), area.left(), area.right()),
                       std::clamp(position.y(), area.top(), area.bottom()));
  const QRectF zoomedArea(centre + (area.topLeft() - centre) * factor, centre + (area.bottomRight() - centre) * factor);
  // Zoomed out as far as the run's own ranges or farther: the run's own ranges.
  const ChartPoint lowerLeft = shown.fromScreen(zoomedArea.bottomLeft());
  const ChartPoint upperRight = shown.fromScreen(zoomedArea.topRight());
  const auto covers = [](double low, double high, AxisRange range) {
    return low <= range.minimum && high >= range.maximum;
  };
  if (covers(lowerLeft.x, upperRight.x, plot().runBottomRange()) &&
      covers(lowerLeft.y, upperRight.y, plot().runLeftRange())) {
    showWholeRun();
    return;
  }
  plot().setZoom(AxisRange{lowerLeft.x, upperRight.x}, AxisRange{lowerLeft.y, upperRight.y});
}

void ChartView::showWholeRun() {
  if (plot().zoomed()) plot().setZoom(std::nullopt, std::nullopt);
}

void ChartView::wheelEvent(QWheelEvent* event) {
  constexpr double kZoomPerNotch = 0.8;  // of the range shown, for one notch of a common wheel
  constexpr double kNotch = 120;         // angle delta of one notch (eighths of a degree)
  const double notches = event->angleDelta().y() / kNotch;
  if (notches == 0 || !plot().plotArea().contains(event->position())) {
    QWidget::wheelEvent(event);
    return;
  }
  hideReadout();
  zoomAt(event->position(), std::pow(kZoomPerNotch, notches));
  event->accept();
}

// A press that nothing else took (the Fermi-level line takes its own)
// starts a rectangle over the plot area.
void ChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !plot().plotArea().contains(event->position())) {
    QWidget::mousePressEvent(event);
    return;
  }
  rubberBandStart_ = event->position().toPoint();
  rubberBand_ = QRect();
  event->accept();
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !rubberBandStart_) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  // A rectangle too small to mean anything is a click.
  constexpr int kSmallestRectangle = 5;  // pixels each way
  const QRect dragged = QRect(*rubberBandStart_, event->position().toPoint()).normalized();
  rubberBandStart_.reset();
  rubberBand_ = QRect();
  update();
  if (dragged.width() >= kSmallestRectangle && dragged.height() >= kSmallestRectangle) zoomTo(dragged);
  event->accept();
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseDoubleClickEvent(event);
    return;
  }
  rubberBandStart_.reset();
  showWholeRun();
  event->accept();
}

void ChartView::showReadout(QPoint position, QPoint globalPosition) {
  const PlotMapping mapping = this->mapping();

  std::vector<bool> fermiLevelMarkers;
  for (const SeriesLayout& series : layout_.series) fermiLevelMarkers.push_back(series.fermiLevelMarker);
  // Lines drawn thicker for a projector are found as far off.
  const double reach = kReadoutReach * std::max(1.0, textScale_);
  if (!mapping.plotArea.contains(position)) {
    hideReadout();
    return;
  }
  // The nearest point of the run's lines or of a kept set's, which the
  // readout then names; the run's own win a tie, as they are drawn in front.
  const KeptLines* nearestSet = nullptr;
  std::optional<PointLocation> nearest = nearestPoint(shownSeries_, mapping, position, reach, fermiLevelMarkers);
  const auto distance = [&](std::span<const ChartSeries> series, const PointLocation& location) {
    const ChartPoint& point =
        series[static_cast<size_t>(location.series)].points()[static_cast<size_t>(location.index)];
    const std::optional<QPointF> shown = mapping.toScreen(point);
    return shown ? QLineF(*shown, position).length() : std::numeric_limits<double>::infinity();
  };
  double nearestDistance = nearest ? distance(shownSeries_, *nearest) : std::numeric_limits<double>::infinity();
  for (const KeptLines& set : keptDrawn_) {
    const std::optional<PointLocation> found = nearestPoint(set.series, mapping, position, reach, fermiLevelMarkers);
    if (!found || distance(set.series, *found) >= nearestDistance) continue;
    nearest = found;
    nearestSet = &set;
    nearestDistance = distance(set.series, *found);
  }
  if (!nearest) {
    hideReadout();
    return;
  }
  const std::vector<ChartSeries>& series = nearestSet != nullptr ? nearestSet->series : shownSeries_;
  const ChartPoint& point = series[static_cast<size_t>(nearest->series)].points()[static_cast<size_t>(nearest->index)];
  const SeriesLayout& seriesLayout = layout_.series[static_cast<size_t>(nearest->series)];
  QString text = seriesLayout.fermiLevelMarker ? fermiLevelReadoutText(point.y)
                 : layout_.legend ? namedSeriesReadoutText(seriesLayout, point, layout_.bottomAxis, layout_.leftAxis)
                                  : readoutText(point, layout_.bottomAxis);
  // Which line was read: the kept set, and the band where a chart without
  // a legend draws more than one curve.
  QStringList names;
  if (nearestSet != nullptr) names << nearestSet->label;
  const auto curves =
      std::ranges::count_if(layout_.series, [](const SeriesLayout& each) { return !each.fermiLevelMarker; });
  if (!layout_.legend && !seriesLayout.fermiLevelMarker && curves > 1) names << coreText(seriesLayout.exportName);
  if (!names.isEmpty()) text = names.join(QStringLiteral(", ")) + QStringLiteral(": ") + text;
  QToolTip::showText(globalPosition, text, this);
  readoutShown_ = true;
}

void ChartView::hideReadout() {
  if (!readoutShown_) return;
  QToolTip::hideText();
  readoutShown_ = false;
}

// A menu asked for from the keyboard opens at the middle of the plot, which
// is where the chart has its focus, not wherever the mouse was left.
QPoint ChartView::keyboardMenuPosition() { return mapToGlobal(plot().plotArea().center().toPoint()); }

void ChartView::showContextMenu(QPoint globalPosition) {
  QMenu menu(this);
  menu.addAction(tr("画像をコピー"), this, &ChartView::copyImage);
  menu.addAction(tr("画像を保存…"), this, &ChartView::saveImageWithDialog);
  menu.addAction(tr("データをCSVで保存…"), this, &ChartView::saveCsvWithDialog);
  menu.addAction(showDataTable_);
  if (pageCharts_)
    menu.addAction(tr("このページの図をすべて保存…"), this, &ChartView::savePageFiguresWithDialog)
        ->setEnabled(!pageCharts_().isEmpty());
  if (keep_) {
    menu.addSeparator();
    menu.addAction(tr("曲線を残す"), this, keep_)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    menu.addAction(tr("残した曲線を消去"), this, forget_)->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
  }
  menu.addSeparator();
  menu.addAction(tr("全体を表示"), this, &ChartView::showWholeRun)->setEnabled(plot().zoomed());
  QAction* keepZoom = menu.addAction(tr("計算後も拡大を保つ"));
  keepZoom->setCheckable(true);
  keepZoom->setChecked(keepsZoom_);
  connect(keepZoom, &QAction::toggled, this, &ChartView::setKeepsZoomAcrossRuns);
  if (offersLogarithmicBottomAxis()) {
    menu.addSeparator();
    QAction* logarithmic = menu.addAction(tr("対数目盛"));
    logarithmic->setCheckable(true);
    logarithmic->setChecked(logarithmicBottomAxis_);
    connect(logarithmic, &QAction::toggled, this, &ChartView::setLogarithmicBottomAxis);
  }
  if (togglePresentation_) {
    menu.addSeparator();
    QAction* presentation = menu.addAction(tr("発表用の表示"));
    presentation->setCheckable(true);
    presentation->setChecked(presenting_ && presenting_());
    presentation->setShortcut(QKeySequence(Qt::Key_F11));  // said in the menu; the window owns the key
    // The menu goes before the view changes the chart's window.
    connect(presentation, &QAction::triggered, this,
            [this, toggle = togglePresentation_] { QMetaObject::invokeMethod(this, toggle, Qt::QueuedConnection); });
  }
  menu.exec(globalPosition);
}

// A chart that the window names by a label beside it carries that name
// above it in a picture, which leaves the label behind.
void ChartView::renderPicture(QPainter& painter, const QRectF& target) {
  const QString caption = pictureCaption_ ? pictureCaption_() : QString();
  const int stripHeight = captionStripHeight(caption);
  const double scale = target.width() / width();
  const int titleHeight = titleStripHeight();
  // Whatever the drawing names a face for, it names the one in use.
  painter.setFont(chartFont());
  if (titleHeight > 0) {
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    const QRectF strip(0, 0, width(), titleHeight);
    painter.fillRect(strip, palette().color(QPalette::Button));
    painter.setFont(pictureTitleFont());
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(titleTextArea(), Qt::AlignHCenter | Qt::TextWordWrap, pictureTitle());
    painter.restore();
  }
  const QRectF chartArea(target.topLeft() + QPointF(0, titleHeight * scale), QSizeF(size()) * scale);
  painter.setFont(chartFont());
  plot().render(painter, chartArea, ChartPlot::OwnTitle::LeftOut);
  if (stripHeight == 0) return;

  painter.save();
  painter.translate(chartArea.bottomLeft());
  painter.scale(scale, scale);
  const QRectF strip(0, 0, width(), stripHeight);
  const ChartColours colours = chartColours(palette());
  painter.fillRect(strip, colours.background);
  QTextLayout layout(caption);
  layOutCaption(layout);
  painter.setPen(colours.text);
  layout.draw(&painter, QPointF(kCaptionPadding, kCaptionPadding));
  painter.restore();
}

// The copy is the picture that Save writes as PNG, at the same scale: a
// copy pasted beside a saved one matches it.
void ChartView::copyImage() {
  QImage image(pictureSize() * kPngScale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  renderPicture(painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
  painter.end();
  QApplication::clipboard()->setImage(image);
}

bool ChartView::saveImage(const QString& path, QString* error) {
  return savePicture(
      path, pictureSize(), pictureTitle(),
      [this](QPainter& painter, const QRectF& target) { renderPicture(painter, target); }, error);
}

bool ChartView::saveCsv(const QString& path, QString* error) {
  const ExportedData data = exportedData();
  return writeChartCsv(path, data.headerLines, data.columns, data.series, error);
}

ChartDataTable* ChartView::showDataTable() {
  hideReadout();
  const ExportedData data = exportedData();
  auto* table = new ChartDataTable(accessibleName(), accessibleDescription(), data.columns, data.series, this);
  table->setAttribute(Qt::WA_DeleteOnClose);
  table->open();
  return table;
}

ChartView::ExportedData ChartView::exportedData() const {
  const QStringList header = exportHeader_ ? exportHeader_() : QStringList();
  // A chart whose legend names its lines names them in the file too, and
  // its left axis names the second quantity; the others plot against E and
  // name their lines by what they are (価電子帯, ...).
  CsvColumns columns{columnTitleOfAxisTitle(layout_.bottomAxis.title), QStringLiteral("E [eV]"), {}};
  if (layout_.legend) columns.leftQuantity = columnTitleOfAxisTitle(layout_.leftAxis.title);
  columns.leftIsGridEnergy = !layout_.legend;
  QStringList seriesNames;
  for (const SeriesLayout& series : layout_.series) {
    seriesNames << coreText(layout_.legend ? series.name : series.exportName);
  }
  // Each kept set's series follow the run's, named after the set, which a
  // header line describes.
  QStringList lines = header;
  columns.seriesNames = seriesNames;
  std::vector<ChartSeries> series = shownSeries_;
  for (size_t set = 0; set < kept_.size(); ++set) {
    const KeptLines& kept = kept_[set];
    lines << tr("残した曲線 %1: %2 (%3)").arg(set + 1).arg(kept.label, kept.description);
    for (const QString& name : seriesNames) columns.seriesNames << kept.label + QStringLiteral(" / ") + name;
    series.insert(series.end(), kept.series.begin(), kept.series.end());
  }
  return {lines, columns, series};
}

void ChartView::saveImageWithDialog() {
  QStringList filters;
  for (const PictureFilter& filter : kPictureFilters) filters << tr(filter.text);
  QString chosenFilter = filters.front();
  const QString suggestion = QFileInfo(exportFolder(), fileNameStem() + QStringLiteral(".png")).filePath();
  QString path = QFileDialog::getSaveFileName(this, tr("画像を保存"), suggestion, filters.join(QStringLiteral(";;")),
                                              &chosenFilter);
  if (path.isEmpty()) return;
  if (!pictureFormatOfPath(path)) {
    const auto chosen = std::find_if(std::begin(kPictureFilters), std::end(kPictureFilters),
                                     [&](const PictureFilter& filter) { return tr(filter.text) == chosenFilter; });
    path +=
        u'.' + QString::fromLatin1(chosen != std::end(kPictureFilters) ? chosen->suffix : kPictureFilters[0].suffix);
  }
  exportFolder() = QFileInfo(path).absolutePath();
  QString error;
  if (!saveImage(path, &error)) showWriteError(path, error);
}

void ChartView::saveCsvWithDialog() {
  const QString suggestion = QFileInfo(exportFolder(), fileNameStem() + QStringLiteral(".csv")).filePath();
  QString path = QFileDialog::getSaveFileName(this, tr("データをCSVで保存"), suggestion, tr("CSV ファイル (*.csv)"));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
  exportFolder() = QFileInfo(path).absolutePath();
  QString error;
  if (!saveCsv(path, &error)) showWriteError(path, error);
}

// Every chart of the page that has data, as PNG, SVG and CSV under the
// names the single saves suggest; files already there are replaced only
// when the user agrees.
void ChartView::savePageFiguresWithDialog() {
  const QString folderPath = QFileDialog::getExistingDirectory(this, tr("このページの図をすべて保存"), exportFolder());
  if (folderPath.isEmpty()) return;
  exportFolder() = folderPath;
  const QDir folder(folderPath);
  const QList<ChartView*> charts = pageCharts_();
  QStringList existing;
  for (const ChartView* chart : charts)
    for (const QString& name : figureFileNames(*chart, QString()))
      if (QFileInfo::exists(folder.filePath(name))) existing << name;
  if (!existing.isEmpty()) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                    tr("%1 には同じ名前のファイルが %2 個あります。置き換えますか？")
                        .arg(QDir::toNativeSeparators(folderPath))
                        .arg(existing.size()),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("ReplaceFiguresBox"));
    box.setInformativeText(existing.join(QLatin1Char('\n')));
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Yes) return;
  }
  const FigureSaving saving = saveFigures(charts, folder, QString());
  if (!saving.succeeded()) {
    showWriteError(saving.failedPath, saving.error);
    return;
  }
  showSavedStatus(tr("%1 個のファイルを %2 に保存しました。")
                      .arg(saving.written.size())
                      .arg(QDir::toNativeSeparators(folder.absolutePath())));
}

void ChartView::showSavedStatus(const QString& text) {
  // Long enough to read a folder's path, short enough not to stay in the way.
  constexpr int kShownMilliseconds = 10000;
  if (savedStatus_ == nullptr) {
    savedStatus_ = new QLabel(this);
    savedStatus_->setObjectName(QStringLiteral("SavedFiguresStatus"));
    savedStatus_->setTextFormat(Qt::PlainText);
    savedStatus_->setWordWrap(true);
    savedStatus_->setAutoFillBackground(true);
    savedStatus_->setFrameShape(QFrame::Box);
    savedStatus_->setMargin(kCaptionPadding);
    savedStatus_->setAttribute(Qt::WA_TransparentForMouseEvents);
    savedStatusTimer_.setSingleShot(true);
    connect(&savedStatusTimer_, &QTimer::timeout, savedStatus_, &QWidget::hide);
  }
  savedStatus_->setText(text);
  const int height = savedStatus_->heightForWidth(width());
  savedStatus_->setGeometry(0, std::max(0, this->height() - height), width(), height);
  savedStatus_->show();
  savedStatus_->raise();
  savedStatusTimer_.start(kShownMilliseconds);
}

void ChartView::showWriteError(const QString& path, const QString& reason) {
  QMessageBox::critical(this, QApplication::applicationDisplayName(),
                        tr("%1 を保存できませんでした。\n%2").arg(QDir::toNativeSeparators(path), reason));
}

}  // namespace carrierstats
