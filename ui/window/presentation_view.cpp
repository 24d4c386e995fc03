#include "presentation_view.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "chart_view.h"
#include "concentration_page.h"
#include "control_lookup.h"
#include "control_names.h"
#include "core_text.h"
#include "note_area.h"
#include "window_layout.h"

namespace carrierstats {

namespace {

constexpr int kStripWidth = 240;          // pixels: the inputs' column left of the charts
constexpr int kStripMargin = 12;          // pixels around and between the strip's widgets
constexpr int kDesignScreenHeight = 540;  // pixels of screen height that the window's chart texts are made for
constexpr int kStripFontPixels = 18;      // the strip's captions, read from the front rows

// The slider that moves a box, where it has one.
std::string_view sliderOfBox(std::string_view box) {
  if (box == kEditAbsoluteTemperature) return kSliderAbsoluteTemperature;
  if (box == kEditFermiLevelElectronPage) return kSliderFermiLevelElectronPage;
  if (box == kEditFermiLevelHolePage) return kSliderFermiLevelHolePage;
  if (box == kEditDonorDensity) return kSliderDonorDensity;
  if (box == kEditAcceptorDensity) return kSliderAcceptorDensity;
  return {};
}

}  // namespace

PresentationView::PresentationView(QWidget* clientArea) : QWidget(clientArea, Qt::Window), clientArea_(clientArea) {
  setObjectName(QStringLiteral("PresentationView"));
  setWindowTitle(tr("発表用の表示"));
  setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  strip_ = new QWidget(this);
  strip_->setFixedWidth(kStripWidth);
  stripLayout_ = new QVBoxLayout(strip_);
  stripLayout_->setContentsMargins(kStripMargin, kStripMargin, kStripMargin, kStripMargin);
  stripLayout_->setSpacing(kStripMargin / 2);
  layout->addWidget(strip_);
  chartArea_ = new QWidget(this);
  layout->addWidget(chartArea_, 1);
  for (const QKeySequence& key : {QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_Escape)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, &PresentationView::end);
  hide();
}

PresentationView::~PresentationView() = default;

double PresentationView::textScaleFor(int screenHeight) {
  return std::max(1.0, static_cast<double>(screenHeight) / kDesignScreenHeight);
}

void PresentationView::borrow(QWidget* widget, QWidget* into) {
  Borrowed borrowed{widget, widget->parentWidget(), widget->geometry(), nullptr};
  const QObjectList& siblings = widget->parentWidget()->children();
  for (qsizetype index = siblings.indexOf(widget) + 1; index < siblings.size(); ++index) {
    if (siblings[index]->isWidgetType()) {
      borrowed.nextSibling = static_cast<QWidget*>(siblings[index]);
      break;
    }
  }
  const bool hidden = widget->isHidden();
  widget->setParent(into);
  widget->setVisible(!hidden);
  borrowed_.push_back(borrowed);
}

void PresentationView::addToStrip(std::string_view control, const QString& caption) {
  if (!caption.isEmpty()) {
    auto* label = new QLabel(caption, strip_);
    // A caption longer than the strip is wide (English) goes on over a second line.
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(kStripFontPixels);
    label->setFont(font);
    captions_.push_back(label);
    stripLayout_->addWidget(label);
  }
  QWidget* widget = findControl(clientArea_, control);
  borrow(widget, strip_);
  stripLayout_->addWidget(widget);
  const std::string_view slider = sliderOfBox(control);
  if (slider.empty()) return;
  QWidget* sliderWidget = findControl(clientArea_, slider);
  borrow(sliderWidget, strip_);
  // An upright slider takes the room the strip has left; a level one its width.
  const bool upright = sliderWidget->height() > sliderWidget->width();
  stripLayout_->addWidget(sliderWidget, upright ? 1 : 0, upright ? Qt::AlignHCenter : Qt::Alignment());
}

// The page's notes on its run go last, in the strip's font, and take the
// room the strip has left, their scroll bar reaching what it cannot show.
bool PresentationView::addNotesToStrip(const PageDescription& page) {
  bool added = false;
  for (const ControlLayout& control : mainWindowControls()) {
    if (control.flow != TextFlow::Wrapped || pageHolding(control.name) != page.tabSheet) continue;
    auto* label = findControl<QLabel>(clientArea_, control.name);
    QScrollArea* area = noteAreaOf(label);
    borrow(area, strip_);
    stripLayout_->addWidget(area, 1);
    grownFonts_.push_back({label, label->font()});
    QFont font = label->font();
    font.setPixelSize(kStripFontPixels);
    label->setFont(font);
    added = true;
  }
  return added;
}

void PresentationView::present(const PageDescription& page, QScreen* screen) {
  if (presenting()) return;
  // The window's tab order, to be set again once every widget is back.
  focusBefore_ = QApplication::focusWidget();
  focusChain_.clear();
  QWidget* first = clientArea_->window();
  for (QWidget* widget = first->nextInFocusChain(); widget != first; widget = widget->nextInFocusChain())
    focusChain_.emplace_back(widget);

  runCaption_ = new QLabel(strip_);
  runCaption_->setObjectName(QStringLiteral("PresentationRunCaption"));
  runCaption_->setTextFormat(Qt::RichText);
  runCaption_->setWordWrap(true);
  runCaption_->setFrameShape(QFrame::StyledPanel);
  runCaption_->setMargin(kStripMargin / 2);
  QFont captionFont = runCaption_->font();
  captionFont.setPixelSize(kStripFontPixels);
  runCaption_->setFont(captionFont);
  captions_.push_back(runCaption_);
  stripLayout_->addWidget(runCaption_);
  addToStrip(kComboBoxName, tr("半導体"));
  addToStrip(kEditAbsoluteTemperature, tr("温度 T [K]"));
  for (size_t box = 0; box < page.boxes.size(); ++box) addToStrip(page.boxes[box], coreText(page.boxCaptions[box]));
  addToStrip(page.runButton, QString());
  if (const ConcentrationPage* concentration = concentrationPageOf(page))
    addToStrip(concentration->toggleButton, QString());
  addToStrip(kLabelSliderMessage, QString());
  const bool notes = addNotesToStrip(page);
  if (page.boxes.size() != 1 && !notes) stripLayout_->addStretch(1);  // no upright slider takes the rest

  const double scale = textScaleFor(screen->geometry().height());
  for (ChartId id : page.charts) {
    auto* chart = findControl<ChartView>(clientArea_, layoutOf(id).name);
    charts_.push_back({chart, chart->geometry()});
    borrow(chart, chartArea_);
    chart->setTextScale(scale);
  }

  setScreen(screen);
  setGeometry(screen->geometry());
  showFullScreen();
  raise();
  activateWindow();
  layOutCharts();
  if (!charts_.empty()) charts_.front().chart->setFocus();
}

// The charts keep the proportions and places they have on the page, stretched
// over the area right of the strip.
void PresentationView::layOutCharts() {
  if (charts_.empty()) return;
  QRect page = charts_.front().pagePlace;
  for (const PresentedChart& chart : charts_) page |= chart.pagePlace;
  const QRect area = chartArea_->rect();
  const double across = static_cast<double>(area.width()) / page.width();
  const double down = static_cast<double>(area.height()) / page.height();
  for (const PresentedChart& chart : charts_) {
    const QRect place = chart.pagePlace.translated(-page.topLeft());
    const int left = static_cast<int>(std::lround(place.left() * across));
    const int top = static_cast<int>(std::lround(place.top() * down));
    const int right = static_cast<int>(std::lround((place.right() + 1) * across));
    const int bottom = static_cast<int>(std::lround((place.bottom() + 1) * down));
    chart.chart->setGeometry(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
  }
}

void PresentationView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layout()->activate();
  layOutCharts();
}

// Each widget goes back in the reverse order it came, under the widget it
// lay under, so that the stacking is as before; then the tab order.
void PresentationView::end() {
  if (!presenting()) return;
  for (const PresentedChart& chart : charts_) chart.chart->setTextScale(1);
  charts_.clear();
  for (auto borrowed = borrowed_.rbegin(); borrowed != borrowed_.rend(); ++borrowed) {
    QWidget* widget = borrowed->widget;
    if (widget == nullptr) continue;
    stripLayout_->removeWidget(widget);
    const bool hidden = widget->isHidden();
    widget->setParent(borrowed->parent);
    widget->setGeometry(borrowed->geometry);
    if (borrowed->nextSibling != nullptr && borrowed->nextSibling->parentWidget() == borrowed->parent)
      widget->stackUnder(borrowed->nextSibling);
    widget->setVisible(!hidden);
  }
  borrowed_.clear();
  for (const auto& [widget, font] : grownFonts_)
    if (widget != nullptr) widget->setFont(font);
  grownFonts_.clear();
  for (QLabel* caption : captions_) delete caption;
  captions_.clear();
  runCaption_ = nullptr;
  while (stripLayout_->count() > 0) delete stripLayout_->takeAt(0);
  // Qt links only widgets that take the focus; those that take none now
  // (notes not yet written) take it while their places are set, so that
  // they have them when they do. A widget whose focus goes to another
  // would pass the policy on to it: it keeps its own.
  std::vector<std::pair<QWidget*, Qt::FocusPolicy>> policies;
  for (const QPointer<QWidget>& widget : focusChain_) {
    if (widget == nullptr) continue;
    policies.emplace_back(widget, widget->focusPolicy());
    if (widget->focusProxy() == nullptr) widget->setFocusPolicy(Qt::StrongFocus);
  }
  QWidget* previous = nullptr;
  for (const auto& [widget, policy] : policies) {
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
  for (const auto& [widget, policy] : policies)
    if (widget->focusProxy() == nullptr) widget->setFocusPolicy(policy);
  focusChain_.clear();
  hide();
  clientArea_->window()->activateWindow();
  if (focusBefore_ != nullptr) focusBefore_->setFocus();
  emit ended();
}

void PresentationView::showRun(const QString& caption) {
  if (runCaption_ != nullptr) runCaption_->setText(caption);
}

void PresentationView::closeEvent(QCloseEvent* event) {
  end();
  event->accept();
}

}  // namespace carrierstats
