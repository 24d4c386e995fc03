#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

class QPainter;

#include "chart_layout.h"
#include "chart_model.h"

namespace carrierstats {

// One chart of the main window: draws a ChartModel with the settings of its
// ChartLayout, and offers what people expect of a scientific chart: a
// context menu to copy or save the picture and the data, the value under the
// mouse and, for the densities, a logarithmic bottom axis. The plotting
// library is used in chart_view.cpp only, so that it can be replaced there.
// The plot itself is made when the chart is first shown or first needed: the
// charts of the pages behind the one in front would otherwise be built and
// laid out at start-up for nobody to see.
class ChartView : public QWidget {
  Q_OBJECT

 public:
  ChartView(const ChartLayout& layout, QWidget* parent = nullptr);
  ~ChartView() override;

  // Redraws from the model if its revision() differs from the last one shown: one repaint per handler, not per point.
  void showModel(const ChartModel& model);
  // One small line of text in the plot area's free (upper right) corner; empty hides it.
  void setCornerText(const QString& text);
  // Lines (each without the leading "# ") written as the CSV export's comment header.
  void setExportHeader(std::function<QStringList()> header);
  // The name the save dialogs suggest, without suffix; the chart's name by default.
  void setFileNameStem(std::function<QString()> stem);
  QString fileNameStem() const;
  // One line drawn under saved and copied pictures; none by default or when empty.
  void setPictureCaption(std::function<QString()> caption);
  // The size of a saved or copied picture in logical pixels: the chart, and
  // below it the caption's strip when there is a caption.
  QSize pictureSize() const;

  // What the context menu runs, without its dialogs and message boxes.
  void copyImage();
  // PNG at twice the size, SVG or PDF, chosen by the path's suffix.
  bool saveImage(const QString& path, QString* error);
  // Every stored point of every series, whatever the axes show.
  bool saveCsv(const QString& path, QString* error);

  // Only the charts with scientific bottom-axis labels (the densities) offer
  // a logarithmic bottom axis; the choice stays for later models.
  bool offersLogarithmicBottomAxis() const;
  bool logarithmicBottomAxis() const { return logarithmicBottomAxis_; }
  void setLogarithmicBottomAxis(bool logarithmic);

  // The widget that draws the plot, made now if the chart was never shown;
  // for whoever looks inside the plot, such as tests.
  QWidget* plotWidget();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Plot;

  Plot& ensurePlot();
  void buildPlot();
  // Gives the plot the size a first show would give it, so that a chart
  // never shown can still be drawn into a picture.
  void sizePlotAsIfShown();
  void replacePoints();
  // Fits the ranges to the points and the labels to the room the chart has.
  void applyScales();
  void applyScalesOnce();
  QFont chartFont() const;
  void applyFonts();
  void applyPalette();
  void placeCornerText();
  void renderChart(QPainter& painter, const QRectF& target);
  // The chart with the caption under it, into target, a rectangle of pictureSize() scaled.
  void renderPicture(QPainter& painter, const QRectF& target);
  int captionStripHeight(const QString& caption) const;
  void showReadout(QPoint viewportPosition, QPoint globalPosition);
  void hideReadout();
  QPoint keyboardMenuPosition() const;
  void showContextMenu(QPoint globalPosition);
  void saveImageWithDialog();
  void saveCsvWithDialog();
  void showWriteError(const QString& path, const QString& reason);

  const ChartLayout layout_;
  std::unique_ptr<Plot> plot_;  // none until the chart is first shown or needed
  std::vector<ChartSeries> shownSeries_;  // what the chart was last given, kept for export and readout
  std::optional<std::uint64_t> shownRevision_;
  QString cornerText_;
  std::function<QStringList()> exportHeader_;
  std::function<QString()> fileNameStem_;
  std::function<QString()> pictureCaption_;
  bool logarithmicBottomAxis_ = false;
  bool readoutShown_ = false;
  bool applyingScales_ = false;
  bool scalesOutdated_ = false;
};

}  // namespace carrierstats
