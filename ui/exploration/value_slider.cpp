#include "value_slider.h"

#include <utility>

#include <QLineEdit>
#include <QSignalBlocker>

namespace carrierstats {

ValueSlider::ValueSlider(Qt::Orientation orientation, Binding binding, QWidget* parent)
    : QSlider(orientation, parent),
      binding_(std::move(binding)),
      coalescer_([this](int position) { runAt(position); }) {
  setFocusPolicy(Qt::StrongFocus);
  setTracking(true);
  connect(this, &QSlider::valueChanged, &coalescer_, &RunCoalescer::request);
}

void ValueSlider::showPosition(int position) {
  const QSignalBlocker quiet(this);
  setValue(position);
}

void ValueSlider::runAt(int position) {
  const QString text = binding_.textOfPosition(position);
  binding_.box->setText(text);
  emit runsWith(text);
  binding_.runPage();
}

}  // namespace carrierstats
