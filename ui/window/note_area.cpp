#include "note_area.h"

#include <QLabel>
#include <QScrollArea>

namespace carrierstats {

QLabel* makeNoteArea(std::string_view control, const QString& text, const QRect& place, QWidget* parent) {
  auto* area = new QScrollArea(parent);
  area->setObjectName(noteAreaName(control));
  area->setGeometry(place);
  // The notes read as part of the page: no frame, the page's own ground.
  area->setFrameShape(QFrame::NoFrame);
  area->viewport()->setAutoFillBackground(false);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setWidgetResizable(true);
  // The wheel scrolls it; the keyboard's Tab passes it by, as it passes a label
  // (a screen reader reads the label's whole text).
  area->setFocusPolicy(Qt::NoFocus);
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  area->setWidget(label);
  label->setAutoFillBackground(false);  // which setWidget turns on
  return label;
}

}  // namespace carrierstats
