#include "formula_picture.h"

#include <QDataStream>
#include <QFile>
#include <QPainter>

#include <utility>

namespace carrierstats {

FormulaPicture::FormulaPicture(QString recordingPath, QWidget* parent)
    : QWidget(parent), recordingPath_(std::move(recordingPath)) {}

void FormulaPicture::showEvent(QShowEvent* event) {
  if (!recordingPath_.isEmpty()) {
    QFile recording(recordingPath_);
    if (recording.open(QIODevice::ReadOnly)) {
      QDataStream stream(&recording);
      stream >> viewSize_ >> picture_;
      if (stream.status() != QDataStream::Ok) viewSize_ = {};
    }
    recordingPath_.clear();
  }
  QWidget::showEvent(event);
}

void FormulaPicture::paintEvent(QPaintEvent*) {
  if (viewSize_.isEmpty()) return;
  QPainter painter(this);
  painter.scale(width() / viewSize_.width(), height() / viewSize_.height());
  painter.drawPicture(0, 0, picture_);
}

}  // namespace carrierstats
