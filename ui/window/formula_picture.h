#pragma once

#include <QPicture>
#include <QSizeF>
#include <QString>
#include <QWidget>

namespace carrierstats {

// A formula or symbol drawing of the window: the build's recording of the
// drawing, replayed stretched to the widget, as an SVG widget would draw it.
// It reads its recording when it is first shown, so that the pages behind
// the front one cost nothing at start-up.
class FormulaPicture : public QWidget {
  Q_OBJECT

 public:
  FormulaPicture(QString recordingPath, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString recordingPath_;  // empty once read
  QSizeF viewSize_;        // of the drawing's view box, in its own units
  QPicture picture_;
};

}  // namespace carrierstats
