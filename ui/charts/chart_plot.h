#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QColor>
#include <QFont>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "axis_level.h"
#include "axis_scale.h"
#include "chart_colours.h"
#include "chart_layout.h"
#include "chart_model.h"
#include "kept_lines.h"

class QChart;
class QPainter;

namespace carrierstats {

// The plotting library behind ChartView: a chart of Qt Charts, drawn by
// whoever asks into a painter, with no widget of its own. chart_plot.cpp is
// the only file that includes Qt Charts, so that swapping the plotting
// library touches it and its test alone.
//
// The plot draws the series it is given with the settings of its layout:
// titles, colours, the axes' ranges (fixed or fitted to the points) and label
// steps that fit the room the labels have, and one line of text in the upper
// right corner of the plot area. Coordinates are the plot's own pixels, with
// (0, 0) at its top left corner.
class ChartPlot : public QObject {
  Q_OBJECT

 public:
  // The plot draws series, which must outlive it, with one ChartSeries for
  // each series of the layout, its texts in font; on the density charts its
  // bottom axis is logarithmic from the start if asked.
  ChartPlot(const ChartLayout& layout, std::span<const ChartSeries> series, const QFont& font,
            bool logarithmicBottomAxis, QObject* parent = nullptr);
  ~ChartPlot() override;

  // The series hold other points: the plot takes them and fits its axes.
  void updatePoints();
  // Draws these kept sets, which must outlive the plot or the next call,
  // beneath the series in their own colours, with a legend of their labels
  // under the plot; the axes stay fitted to the series (to the kept sets
  // while no series has points).
  void setKeptLines(std::span<const KeptLines> kept);
  // The run's name, which the kept sets' legend puts first beside a piece of
  // the run's main line (its first bold series); empty leaves it out.
  void setRunLabel(const QString& label);
  // A logarithmic bottom axis, which leaves out the points with x <= 0, or a
  // linear one.
  void setLogarithmicBottomAxis(bool logarithmic);
  // Shows these ranges (the zoom) in place of the run's own, each axis
  // whose range is given; none shows the run's own range again. Label steps
  // then follow the range shown.
  void setZoom(std::optional<AxisRange> bottom, std::optional<AxisRange> left);
  bool zoomed() const { return zoomBottom_.has_value() || zoomLeft_.has_value(); }
  // The left axis' own range in place of the layout's, which a view of the
  // run may narrow to where its data lie; none is the layout's again.
  void setRunLeftRange(std::optional<AxisRange> range);
  // The ranges the run's points give the axes, whatever the zoom shows.
  AxisRange runBottomRange() const;
  AxisRange runLeftRange() const;
  // Rich text (sub- and superscripts) in the plot area's upper right
  // corner, on a box of the background's colour above every line; empty hides it.
  void setCornerText(const QString& text);
  // Levels of the left axis that the plot names at the plot area's top or
  // bottom edge, with an arrow, while they lie above or below the range shown.
  void setLeftAxisLevels(std::vector<AxisLevel> levels);
  // Where the levels above (or below) the range shown are named, in the
  // plot's pixels, and their text; empty while none lies there.
  QRectF levelsBeyondArea(bool above) const;
  QString levelsBeyondText(bool above) const;
  // Room (pixels) added above and below the plot area, which shrinks by it:
  // charts side by side line their plot areas up so.
  void setPlotPadding(double top, double bottom);
  // The plot area as it would be without that room.
  QRectF unpaddedPlotArea() const;
  // The font of every text of the plot, and the room around it (pixels).
  void setFontAndMargins(const QFont& font, const QMargins& margins);
  void setColours(const ChartColours& colours);
  void resize(QSizeF size);

  // Draws the plot, laid out at its size, into target, a rectangle of the
  // painter's device; a plot changed since the event loop last ran is laid
  // out first, so that a picture taken right after a change shows it. A
  // picture that puts the title above the plot itself asks to leave the
  // plot's own out: the plot then takes its room while it is drawn.
  enum class OwnTitle { Drawn, LeftOut };
  void render(QPainter& painter, const QRectF& target, OwnTitle ownTitle = OwnTitle::Drawn);

  // What the plot shows, for readouts and menus: the plot area in the plot's
  // pixels and the ranges of its axes.
  QRectF plotArea() const;
  AxisRange bottomRange() const;
  AxisRange leftRange() const;
  // Whether the left axis is logarithmic, as the layout decides once.
  bool logarithmicLeftAxis() const;
  // The label drawn beside a series' line and where it is drawn (the plot's
  // pixels); empty where the series has no label or no points.
  QString lineLabelText(int series) const;
  QRectF lineLabelArea(int series) const;
  // Every text the plot shows (titles, tick labels, legend entries, line
  // labels, the corner text) with where it is drawn, in the plot's pixels,
  // as the plotting library has laid it out: shortened where it lacked room.
  QList<QPair<QString, QRectF>> drawnTexts() const;
  // The corner text's box in the plot's pixels; empty while it is hidden.
  QRectF cornerTextArea() const;
  // The points a series is drawn through, in the axes' quantities: every
  // one the plot was given, though its line leaves out those that lie within
  // a fraction of a pixel of it.
  QList<QPointF> drawnPoints(int series) const;

  // Where the legend of the kept sets is drawn; empty without kept sets.
  QRectF keptLegendArea() const;
  // The points a kept set's series is drawn through, as drawnPoints.
  QList<QPointF> drawnKeptPoints(int set, int series) const;

  // The chart of Qt Charts itself, for the plot's own test.
  QChart* chart() const;

 signals:
  // Something the plot draws has changed: the plot wants to be drawn again.
  void changed();
  // The plot area has moved or changed its size.
  void plotAreaChanged();

 private:
  struct Chart;

  void updateAxes();
  void updateAxesOnce();
  void updateLines();
  void placeCornerText();
  void placeLevelsBeyondRange();
  void placeLineLabels();
  void showInLegend(size_t series, bool drawn);
  // The points of a series that the axes can show, in the axes' quantities;
  // none of a density that is 0 at every point.
  QList<QPointF> pointsToDraw(const ChartSeries& series, bool fermiLevelMarker, double logarithmicStart) const;
  std::span<const ChartSeries> fittedSeries() const;
  // The chart's margins with room at the bottom for the kept sets' legend.
  void applyMargins();
  // The pen of the line that stands for the run in the kept sets' legend.
  QPen runPen() const;

  const ChartLayout layout_;
  const std::span<const ChartSeries> series_;
  std::vector<QList<QPointF>> givenPoints_;  // per series: the points to draw, in the axes' quantities
  std::span<const KeptLines> kept_;
  QString runLabel_;
  std::vector<ChartSeries> keptSeries_;  // every kept set's series in one list, for the axes of a chart without a run
  std::vector<std::vector<QList<QPointF>>> givenKeptPoints_;  // per kept set and series, as givenPoints_
  // What the kept lines were last drawn from, so that a run redraws them
  // only when the sets, the logarithmic start or the axes moved.
  bool keptPointsOutdated_ = true;
  bool keptLinesOutdated_ = true;
  double keptLogarithmicStart_ = 0;
  std::array<double, 8> keptMapping_{};  // the plot area and the axes' ranges
  QMargins margins_;
  std::unique_ptr<Chart> chart_;
  QFont font_;
  QString cornerText_;
  double paddingTop_ = 0, paddingBottom_ = 0;  // pixels, as setPlotPadding
  std::vector<AxisLevel> leftAxisLevels_;
  std::array<QString, 2> levelsBeyondHtml_;  // what each side's text was last set to, above then below
  bool logarithmicBottomAxis_ = false;
  bool updatingAxes_ = false;
  bool axesOutdated_ = false;
  std::optional<AxisRange> zoomBottom_;
  std::optional<AxisRange> zoomLeft_;
  std::optional<AxisRange> runLeftRange_;
};

}  // namespace carrierstats
