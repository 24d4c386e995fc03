#pragma once

#include <utility>
#include <vector>

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "page_table.h"

class QLabel;
class QScreen;
class QVBoxLayout;

namespace carrierstats {

class ChartView;

// The page in front, large, for a projector: its charts share the whole
// screen in the proportions they have on the page, their texts grown to be
// read from the back of a room, beside a strip with the page's inputs, their
// sliders, its "計算" and its notes on the run. The view borrows the window's own widgets, so
// that everything works there as on the page (runs, readouts, the drag of
// the Fermi-level line, the menus), and gives them back, each to its place,
// stacking and tab order, when it ends: the window is then exactly as it
// was. It lives in the window's client area, as a window of its own, so
// that the window still finds every control by name while it is shown.
class PresentationView : public QWidget {
  Q_OBJECT

 public:
  explicit PresentationView(QWidget* clientArea);
  ~PresentationView() override;

  // Shows the page full screen on the given screen.
  void present(const PageDescription& page, QScreen* screen);
  // Gives every widget back; nothing when the view is not shown.
  void end();
  bool presenting() const { return !borrowed_.empty(); }
  // States the run the charts show (rich text), above the boxes for the next one.
  void showRun(const QString& caption);

 signals:
  void ended();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Borrowed {
    QPointer<QWidget> widget;
    QWidget* parent;
    QRect geometry;
    QPointer<QWidget> nextSibling;  // the widget drawn just above it, if any
  };
  struct PresentedChart {
    ChartView* chart;
    QRect pagePlace;  // where the page shows it, in its parent's pixels
  };

  void borrow(QWidget* widget, QWidget* into);
  void addToStrip(std::string_view control, const QString& caption);
  // Whether the page has notes, which then take the rest of the strip.
  bool addNotesToStrip(const PageDescription& page);
  void layOutCharts();
  // The text scale that suits a screen of this height (pixels).
  static double textScaleFor(int screenHeight);

  QWidget* clientArea_;
  QWidget* strip_;
  QVBoxLayout* stripLayout_;
  QWidget* chartArea_;
  std::vector<Borrowed> borrowed_;
  std::vector<PresentedChart> charts_;
  std::vector<std::pair<QPointer<QWidget>, QFont>> grownFonts_;  // widgets shown in the strip's font, with their own
  std::vector<QLabel*> captions_;                                // the strip's own labels, made for each showing
  QLabel* runCaption_ = nullptr;                                 // the run shown, at the strip's top while presenting
  std::vector<QPointer<QWidget>> focusChain_;                    // the window's tab order before the view took anything
  QPointer<QWidget> focusBefore_;
};

}  // namespace carrierstats
