#include "fermi_line_drag.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include "chart_view.h"

namespace carrierstats {

namespace {

constexpr double kGrabPixels = 4;  // how far above or below the line a press still takes it

}  // namespace

// The line on a chart that draws none: a see-through child over the chart,
// which lets every mouse event through to the chart.
class FermiLineDrag::Line : public QWidget {
 public:
  Line(ChartView* chart, const FermiLineDrag& drag) : QWidget(chart), chart_(chart), drag_(drag) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(chart->rect());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const std::optional<double> energy = drag_.fermiLevel_();
    if (!energy) return;
    const QRectF area = chart_->plotArea();
    const double y = chart_->heightOfLeftValue(*energy);
    if (y < area.top() || y > area.bottom()) return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  }

 private:
  ChartView* chart_;
  const FermiLineDrag& drag_;
};

FermiLineDrag::FermiLineDrag(ChartView* chart, std::function<std::optional<double>()> fermiLevel,
                             std::function<void(double)> moveTo, bool drawsLine)
    : QObject(chart), chart_(chart), fermiLevel_(std::move(fermiLevel)), moveTo_(std::move(moveTo)) {
  if (drawsLine) line_ = new Line(chart, *this);
  chart->installEventFilter(this);
}

void FermiLineDrag::refresh() {
  if (line_ != nullptr) line_->update();
}

bool FermiLineDrag::nearLine(QPointF position) const {
  const std::optional<double> energy = fermiLevel_();
  if (!energy) return false;
  const QRectF area = chart_->plotArea();
  if (position.x() < area.left() || position.x() > area.right()) return false;
  return std::abs(position.y() - chart_->heightOfLeftValue(*energy)) <= kGrabPixels;
}

void FermiLineDrag::moveLine(const QMouseEvent* event) {
  const QRectF area = chart_->plotArea();
  const double y = std::clamp(event->position().y(), area.top(), area.bottom());
  moveTo_(chart_->leftValueAt(y));
}

bool FermiLineDrag::eventFilter(QObject* watched, QEvent* event) {
  if (watched != chart_) return false;
  switch (event->type()) {
    case QEvent::Resize:
      if (line_ != nullptr) line_->setGeometry(chart_->rect());
      return false;
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton || !nearLine(mouse->position())) return false;
      dragging_ = true;
      chart_->setCursor(Qt::SizeVerCursor);
      return true;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (dragging_) {
        moveLine(mouse);
        return true;
      }
      if (nearLine(mouse->position()))
        chart_->setCursor(Qt::SizeVerCursor);
      else
        chart_->unsetCursor();
      return false;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (!dragging_ || mouse->button() != Qt::LeftButton) return false;
      moveLine(mouse);
      dragging_ = false;
      if (!nearLine(mouse->position())) chart_->unsetCursor();
      return true;
    }
    default: return false;
  }
}

}  // namespace carrierstats
