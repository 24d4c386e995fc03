#pragma once

#include <string_view>

#include <QRect>
#include <QScrollArea>
#include <QString>

class QLabel;
class QWidget;

namespace carrierstats {

// A label for notes of any number of lines in a fixed place of the page: the
// text wraps to the place's width, and a scroll bar reaches the lines that
// its height cannot show. The scroll area, named by noteAreaName, holds the
// place; the label returned is the control, which the page writes. The area
// takes the focus, so that the window can give it its place in the tab
// order; showNoteText then makes it a tab stop only while it holds notes.
QLabel* makeNoteArea(std::string_view control, const QString& text, const QRect& place, QWidget* parent);

// The objectName of the scroll area that holds a note label.
inline QString noteAreaName(std::string_view control) { return QString::fromUtf8(control) + QStringLiteral("Area"); }

// The scroll area of a note label made by makeNoteArea, which takes the
// focus for it: Tab reaches it, and the arrow and page keys scroll it.
QScrollArea* noteAreaOf(QWidget* label);

// Brings the area up to a new text of its label: the tooltip shows the
// whole text, a screen reader hears it as the area's description, and the
// area is a tab stop only while it has something to read.
void showNoteText(QLabel* label);

}  // namespace carrierstats
