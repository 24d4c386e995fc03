#include "value_slider.h"

#include <utility>

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "real_text.h"
#include "simulation_error.h"

namespace carrierstats {

namespace {

// The label remembers which slider's message it shows, so that one slider's
// good run does not wipe another's standing message.
constexpr char kMessageOwner[] = "carrierstatsMessageOwner";

// Whether a run could read the text as a number, by the same rules.
bool convertsToNumber(const QString& text) {
  try {
    storeAsDouble(parseReal(text.toStdString()));
    return true;
  } catch (const SimulationError&) {
    return false;
  }
}

}  // namespace

ValueSlider::ValueSlider(Qt::Orientation orientation, Binding binding, QLabel* message, QWidget* parent)
    : QSlider(orientation, parent),
      binding_(std::move(binding)),
      message_(message),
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
  binding_.box->setText(binding_.textOfPosition(position));
  QLineEdit* unreadable = firstUnreadableBox();
  // The page in front may have changed to one that reads other boxes, or none.
  if (blocked() && blockingBox_ != unreadable) unblock();
  if (blocked()) return;
  const std::optional<QString> error = binding_.runPage();
  if (!error) {
    clearMessage();
    return;
  }
  showMessage(*error);
  if (unreadable != nullptr) blockUntilMended(unreadable);
}

QLineEdit* ValueSlider::firstUnreadableBox() const {
  if (!binding_.otherBoxes) return nullptr;
  for (QLineEdit* box : binding_.otherBoxes())
    if (!convertsToNumber(box->text())) return box;
  return nullptr;
}

void ValueSlider::showMessage(const QString& text) {
  message_->setText(text);
  message_->setProperty(kMessageOwner, QVariant::fromValue<QObject*>(this));
  message_->show();
}

void ValueSlider::clearMessage() {
  if (message_->property(kMessageOwner).value<QObject*>() != this) return;
  message_->setProperty(kMessageOwner, QVariant());
  message_->clear();
  message_->hide();
}

void ValueSlider::blockUntilMended(QLineEdit* box) {
  blockingBox_ = box;
  mended_ = connect(box, &QLineEdit::textChanged, this, &ValueSlider::unblock);
}

void ValueSlider::unblock() {
  disconnect(std::exchange(mended_, {}));
  blockingBox_.clear();
  clearMessage();
}

}  // namespace carrierstats
