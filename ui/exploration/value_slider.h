#pragma once

#include <functional>

#include <QSlider>
#include <QString>

#include "run_coalescer.h"

class QLineEdit;

namespace carrierstats {

// A slider beside a number box: moving it writes its value into the box as
// the text a user could have typed, then runs the box's page as its "計算"
// would. Moves faster than the runs are coalesced, the latest winning.
class ValueSlider : public QSlider {
  Q_OBJECT

 public:
  struct Binding {
    QLineEdit* box;                              // the box the slider writes
    std::function<QString(int)> textOfPosition;  // the box's text for a position
    std::function<void()> runPage;               // runs the page as its "計算" would
  };

  ValueSlider(Qt::Orientation orientation, Binding binding, QWidget* parent);

  // Moves to position, to show what a run used, without running anything.
  void showPosition(int position);

 signals:
  // The slider has written this text into its box and runs the page now:
  // once per run, after the moves that coalesced into it.
  void runsWith(const QString& boxText);

 private:
  void runAt(int position);

  Binding binding_;
  RunCoalescer coalescer_;
};

}  // namespace carrierstats
