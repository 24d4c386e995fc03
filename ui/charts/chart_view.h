#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "axis_level.h"
#include "chart_csv.h"
#include "chart_layout.h"
#include "chart_model.h"
#include "kept_lines.h"
#include "nearest_point.h"

class QAction;
class QLabel;
class QPainter;
class QTextLayout;

namespace carrierstats {

class ChartDataTable;
class ChartPlot;

// One chart of the main window: draws a ChartModel with the settings of its
// ChartLayout, and offers what people expect of a scientific chart: a
// context menu to copy or save the picture and the data, the value under the
// mouse and, for the densities, a logarithmic bottom axis. The plotting
// library stays behind ChartPlot; this class only asks it to draw. The plot
// is made when the chart is first drawn or first needed: the charts of the
// pages behind the one in front would otherwise be built at start-up for
// nobody to see, and the chart in front is built after its window is mapped.
class ChartView : public QWidget {
  Q_OBJECT

 public:
  ChartView(const ChartLayout& layout, QWidget* parent = nullptr);
  ~ChartView() override;

  // Redraws from the model if its revision differs from the last one shown:
  // one repaint per handler, not per point.
  void showModel(const ChartModel& model);
  // One small line of text in the plot area's free (upper right) corner; empty hides it.
  void setCornerText(const QString& text);
  // Levels of the left axis (the band edges and the Fermi level on an
  // energy axis) that the chart names at the plot area's edge, with an
  // arrow, while the range it shows leaves them out; and where it names
  // those above (or below) and how, empty where there are none. Makes the
  // plot if the chart was never shown.
  void setLeftAxisLevels(std::vector<AxisLevel> levels);
  // The energies a view of the run shows in place of the layout's fixed
  // range (a band's close-up); none shows the layout's range. A change
  // shows the new range whole, unless the user asked to keep the zoom.
  void setRunLeftRange(std::optional<AxisRange> range);
  QString levelsBeyondText(bool above);
  QRectF levelsBeyondArea(bool above);
  // Lines (each without the leading "# ") written as the CSV export's comment header.
  void setExportHeader(std::function<QStringList()> header);
  // The name the save dialogs suggest, without suffix; the chart's name by default.
  void setFileNameStem(std::function<QString()> stem);
  QString fileNameStem() const;
  // One line drawn under saved and copied pictures; none by default or when empty.
  void setPictureCaption(std::function<QString()> caption);
  // The title drawn above saved and copied pictures, which a PDF names as
  // its document's title too: where the function gives none, the chart's
  // own title or else the one its layout gives its pictures.
  void setPictureTitle(std::function<QString()> title);
  QString pictureTitle() const;
  // The size of a saved or copied picture in logical pixels: the chart,
  // above it the strip of its picture title when it has one, and below it
  // the caption's strip when there is a caption. A chart that draws its
  // title itself leaves it to the strip in a picture, so that every
  // picture's title has the same size and place.
  QSize pictureSize() const;
  // The charts of this chart's page that have data, which its menu saves
  // all at once; without it the menu offers no such item.
  void setPageCharts(std::function<QList<ChartView*>()> charts);
  // Whether any series has a point to export.
  bool hasData() const;

  // What the context menu runs, without its dialogs and message boxes.
  void copyImage();
  // PNG at twice the size, SVG or PDF, chosen by the path's suffix.
  bool saveImage(const QString& path, QString* error);
  // Every stored point of every series, whatever the axes show.
  bool saveCsv(const QString& path, QString* error);
  // The same points as a table in a dialog of its own (the menu's "データを表で表示",
  // Ctrl+T), which closes and deletes itself.
  ChartDataTable* showDataTable();

  // Grows every text of the plot, and the labels laid over the chart, by
  // this factor, 1 in the window; a projector's view of the chart asks for more.
  void setTextScale(double scale);
  double textScale() const { return textScale_; }
  // What the menu's "発表用の表示" shows (checked while on) and runs.
  void setPresentation(std::function<bool()> presenting, std::function<void()> toggle);

  // The curves kept from earlier runs, drawn beneath the model's and named
  // in a legend under the plot, in pictures, the CSV export and the readout too.
  void setKeptLines(std::vector<KeptLines> kept);
  const std::vector<KeptLines>& keptLines() const { return kept_; }
  // Names the run the chart shows, first in the kept sets' legend; none by default.
  void setRunLabel(const QString& label);
  // What the menu's "曲線を残す" and "残した曲線を消去" run; without them the menu offers neither.
  void setKeeping(std::function<void()> keep, std::function<void()> forget);

  // Only the charts with scientific bottom-axis labels (the densities) offer
  // a logarithmic bottom axis; the choice stays for later models.
  bool offersLogarithmicBottomAxis() const;
  bool logarithmicBottomAxis() const { return logarithmicBottomAxis_; }
  void setLogarithmicBottomAxis(bool logarithmic);

  // The zoom: the wheel zooms about the mouse, a rectangle dragged over the
  // plot area shows what lies in it, a double-click or the menu's
  // "全体を表示" shows the run's own ranges again. Pictures show what the
  // chart shows. A new run shows its own ranges unless the user asked
  // (the menu's "計算後も拡大を保つ") to keep the zoom.
  bool zoomed();
  // Shows what the chart draws in this rectangle of its own pixels.
  void zoomTo(const QRectF& area);
  // Zooms about position (the chart's pixels) by factor: below 1 in, above 1 out.
  void zoomAt(QPointF position, double factor);
  void showWholeRun();
  void setKeepsZoomAcrossRuns(bool keep) { keepsZoom_ = keep; }
  bool keepsZoomAcrossRuns() const { return keepsZoom_; }

  // The points the chart draws a series through, in the axes' quantities:
  // the stored ones, less those a logarithmic axis cannot show, and none of
  // a density that is 0 at every point. Makes the plot if the chart was never shown.
  QList<QPointF> drawnPoints(int series);
  QList<QPointF> drawnKeptPoints(int set, int series);
  // Where the kept sets' legend is drawn, in the chart's pixels; empty without kept sets.
  QRectF keptLegendArea();
  // Every text the chart's plot shows and where, in the chart's pixels, as
  // drawn: what lacked room is shortened with "...". Makes the plot.
  QList<QPair<QString, QRectF>> drawnTexts();

  // Where the chart draws, for what is laid over it: the plot area in the
  // chart's pixels, and the left axis' value (the energy) at a height in it
  // and back. Makes the plot if the chart was never shown.
  QRectF plotArea();
  // The plot area without the room set aside to line it up with other charts',
  // and that room (pixels above and below it); both need the plot made.
  bool hasPlot() const { return plot_ != nullptr; }
  QRectF unpaddedPlotArea();
  void setPlotPadding(double top, double bottom);
  double leftValueAt(double y);
  double heightOfLeftValue(double value);

 signals:
  // The plot area has moved or changed its size within the chart.
  void plotAreaChanged();

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The plot, at the chart's size; made now if the chart never needed it.
  ChartPlot& plot();
  QFont chartFont() const;
  void applyFont();
  void applyPalette();
  // The chart with the caption under it, into target, a rectangle of pictureSize() scaled.
  void renderPicture(QPainter& painter, const QRectF& target);
  void layOutCaption(QTextLayout& layout) const;
  int captionStripHeight(const QString& caption) const;
  QFont pictureTitleFont() const;
  // The strip above a picture that holds the chart's picture title; 0 without one.
  int titleStripHeight() const;
  // Where the picture title's text goes in its strip.
  QRect titleTextArea() const;
  // Where the plot draws what: its area and the ranges its axes show.
  PlotMapping mapping();
  void showReadout(QPoint position, QPoint globalPosition);
  void hideReadout();
  QPoint keyboardMenuPosition();
  void showContextMenu(QPoint globalPosition);
  // What the CSV export and the data table hold: the header lines, the
  // columns' headings and the series, the run's then each kept set's.
  struct ExportedData {
    QStringList headerLines;
    CsvColumns columns;
    std::vector<ChartSeries> series;
  };
  ExportedData exportedData() const;
  void saveImageWithDialog();
  void saveCsvWithDialog();
  void savePageFiguresWithDialog();
  void showWriteError(const QString& path, const QString& reason);
  // A line at the chart's foot saying what a save wrote, for a while.
  void showSavedStatus(const QString& text);

  const ChartLayout layout_;
  std::vector<ChartSeries> shownSeries_;  // what the chart was last given, kept for export and readout
  std::optional<std::uint64_t> shownRevision_;
  ChartPlot* plot_ = nullptr;  // a child; none until the chart is first drawn or needed
  QString cornerText_;
  std::vector<AxisLevel> leftAxisLevels_;
  std::optional<AxisRange> runLeftRange_;
  std::function<QStringList()> exportHeader_;
  std::function<QString()> fileNameStem_;
  std::function<QString()> pictureCaption_;
  std::function<QString()> pictureTitle_;
  std::function<QList<ChartView*>()> pageCharts_;
  std::vector<KeptLines> kept_;
  // The kept sets as drawn and read out: without the lines that mark where
  // their run stood (SeriesLayout::drawnWhenKept).
  std::vector<KeptLines> keptDrawn_;
  QString runLabel_;
  QAction* showDataTable_ = nullptr;  // in the menu, and its key while the chart has the focus
  std::function<void()> keep_;
  std::function<void()> forget_;
  std::function<bool()> presenting_;
  std::function<void()> togglePresentation_;
  double textScale_ = 1;
  // The labels laid over the chart, with their font size (pixels) and
  // place at a text scale of 1.
  struct LaidOverLabel {
    QPointer<QLabel> label;
    int pixelSize;
    QPoint position;
  };
  std::vector<LaidOverLabel> laidOverLabels_;
  bool logarithmicBottomAxis_ = false;
  bool readoutShown_ = false;
  bool keepsZoom_ = false;
  std::optional<QPoint> rubberBandStart_;  // where a drag over the plot area began
  QRect rubberBand_;                       // the rectangle dragged so far, in the chart's pixels
  QLabel* savedStatus_ = nullptr;          // made at the first save of every chart
  QTimer savedStatusTimer_;                // hides it again
};

}  // namespace carrierstats
