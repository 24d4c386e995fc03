#pragma once

#include <QFont>

namespace carrierstats {

// The window's design face is a Windows font; where it is missing, Qt is told
// to draw it with IPA P Gothic, which has the same metrics, so that the texts
// keep the widths the layout was made for. Call once after QApplication exists.
void installDesignFontSubstitute();

// The design face at a character height in pixels.
QFont designFont(int pixelHeight);

}  // namespace carrierstats
