#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <QObject>
#include <QString>

#include "page_table.h"

class QLabel;
class QPushButton;
class QWidget;

namespace carrierstats {

class Simulation;

// Comparing runs: "残す" keeps the curves of the page in front, "消去"
// forgets what that page kept (also in the charts' menu, Ctrl+K and
// Ctrl+Shift+K), and a line under the buttons says what was kept. The
// simulation holds the kept sets; this class only asks it to keep and
// forget, and hands every chart of a page its kept sets when they change.
class CurveKeeping : public QObject {
  Q_OBJECT

 public:
  // clientArea holds the window's controls and becomes the parent of the
  // buttons; frontPage names the page in front.
  CurveKeeping(QWidget* clientArea, Simulation& simulation, std::function<const PageDescription&()> frontPage);

  void keep();
  void forget();
  // Gives the charts of each page whose kept sets changed since the last
  // call their new sets, and brings the buttons and the line up to date;
  // a change that a handler made (the impurity page's family) is said there.
  void showKeptCurves();
  // The page in front changed: the buttons and the line speak of it.
  void showFrontPage();

 private:
  void showStatus(const QString& action);

  QWidget* clientArea_;
  Simulation& simulation_;
  std::function<const PageDescription&()> frontPage_;
  QPushButton* keepButton_;
  QPushButton* forgetButton_;
  QLabel* status_;
  std::array<std::uint64_t, kPageCount> shownRevisions_{};  // by pageIndex; a page starts with none kept
  bool keeping_ = false;                                    // within keep() or forget(), which say what they did
};

}  // namespace carrierstats
