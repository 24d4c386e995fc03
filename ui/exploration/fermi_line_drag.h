#pragma once

#include <functional>
#include <optional>

#include <QObject>

class QMouseEvent;

namespace carrierstats {

class ChartView;

// Lets the mouse grab a chart's horizontal Fermi-level line and drag it up
// and down. It watches the chart's mouse events from outside: a press within
// a few pixels of the line starts a drag, and each move hands the energy
// under the mouse to moveTo, which moves the page's Fermi-level slider; the
// hover readout and the context menu of the chart stay as they are. On a
// chart whose model draws no such line (f(E)), it draws one of its own over
// the chart, which is no part of the chart's data.
class FermiLineDrag : public QObject {
  Q_OBJECT

 public:
  // fermiLevel gives the energy of the line (eV), or nothing while the chart shows none.
  FermiLineDrag(ChartView* chart, std::function<std::optional<double>()> fermiLevel,
                std::function<void(double energy)> moveTo, bool drawsLine);

  // The Fermi level changed: the drawn line follows.
  void refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Line;

  bool nearLine(QPointF position) const;
  void moveLine(const QMouseEvent* event);

  ChartView* chart_;
  std::function<std::optional<double>()> fermiLevel_;
  std::function<void(double)> moveTo_;
  Line* line_ = nullptr;  // a child of the chart, on the charts that need it drawn
  bool dragging_ = false;
};

}  // namespace carrierstats
