#pragma once

#include <string_view>

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace carrierstats {

// A label for notes of any number of lines in a fixed place of the page: the
// text wraps to the place's width, and a scroll bar reaches the lines that
// its height cannot show. The scroll area, named by noteAreaName, holds the
// place; the label returned is the control, which the page writes.
QLabel* makeNoteArea(std::string_view control, const QString& text, const QRect& place, QWidget* parent);

// The objectName of the scroll area that holds a note label.
inline QString noteAreaName(std::string_view control) { return QString::fromUtf8(control) + QStringLiteral("Area"); }

}  // namespace carrierstats
