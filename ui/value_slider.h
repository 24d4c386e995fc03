#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QMetaObject>
#include <QPointer>
#include <QSlider>
#include <QString>

#include "run_coalescer.h"

class QLabel;
class QLineEdit;

namespace carrierstats {

// A slider beside a number box: moving it writes its value into the box as
// the text a user could have typed, then runs the box's page as its "計算"
// would. Moves faster than the runs are coalesced, the latest winning. A
// run's error is shown once in a small message beside the boxes, not in an
// error box per step; when it comes from the text of another box the page
// reads, the slider runs nothing more until that text changes.
class ValueSlider : public QSlider {
  Q_OBJECT

 public:
  struct Binding {
    QLineEdit* box;                                       // the box the slider writes
    std::function<QString(int)> textOfPosition;           // the box's text for a position
    std::function<std::optional<QString>()> runPage;      // runs the page; the error box's text of a failure
    std::function<std::vector<QLineEdit*>()> otherBoxes;  // the other boxes the run reads now
  };

  // message is the label where the errors are shown; several sliders may share it.
  ValueSlider(Qt::Orientation orientation, Binding binding, QLabel* message, QWidget* parent);

  // Moves to position, to show what a run used, without running anything.
  void showPosition(int position);
  // Waiting for the other box's text to be mended.
  bool blocked() const { return !blockingBox_.isNull(); }

 private:
  void runAt(int position);
  // The first of the other boxes whose text a run could not read as a number.
  QLineEdit* firstUnreadableBox() const;
  void showMessage(const QString& text);
  void clearMessage();
  void blockUntilMended(QLineEdit* box);
  void unblock();

  Binding binding_;
  QLabel* message_;
  RunCoalescer coalescer_;
  QPointer<QLineEdit> blockingBox_;
  QMetaObject::Connection mended_;
};

}  // namespace carrierstats
