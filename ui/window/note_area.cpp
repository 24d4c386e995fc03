#include "note_area.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPen>

namespace carrierstats {

namespace {

// A frame around the notes while they have the focus, as a chart draws one,
// so that a keyboard user sees what the keys now scroll.
class NoteArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;

 protected:
  bool event(QEvent* event) override {
    const bool handled = QScrollArea::event(event);
    // The viewport leaves its ground unpainted: the frame shows through it.
    if (event->type() == QEvent::Paint && hasFocus()) {
      QPainter painter(this);
      painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    return handled;
  }
  void focusInEvent(QFocusEvent* event) override {
    QScrollArea::focusInEvent(event);
    update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QScrollArea::focusOutEvent(event);
    update();
  }
};

constexpr int kFocusFrameRoom = 2;  // pixels between the focus frame and the text

}  // namespace

QLabel* makeNoteArea(std::string_view control, const QString& text, const QRect& place, QWidget* parent) {
  auto* area = new NoteArea(parent);
  area->setObjectName(noteAreaName(control));
  area->setGeometry(place);
  // The notes read as part of the page: no frame, the page's own ground.
  area->setFrameShape(QFrame::NoFrame);
  area->viewport()->setAutoFillBackground(false);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setWidgetResizable(true);
  area->setAccessibleName(QCoreApplication::translate("NoteArea", "計算の注記"));
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setMargin(kFocusFrameRoom);
  area->setWidget(label);
  label->setAutoFillBackground(false);  // which setWidget turns on
  // Qt puts a widget in the tab order only while it takes the focus: the
  // area takes it until the window has its tab order, then showNoteText.
  area->setFocusPolicy(Qt::StrongFocus);
  return label;
}

QScrollArea* noteAreaOf(QWidget* label) {
  // The label lies in the area's viewport.
  return qobject_cast<QScrollArea*>(label->parentWidget()->parentWidget());
}

void showNoteText(QLabel* label) {
  label->setToolTip(label->text());
  QScrollArea* area = noteAreaOf(label);
  area->setAccessibleDescription(label->text());
  area->setFocusPolicy(label->text().isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

}  // namespace carrierstats
