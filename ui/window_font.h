#pragma once

#include <QFont>

namespace carrierstats {

// The window's design face is a Windows font; where it is missing, Qt is told
// to draw it with IPA P Gothic, which has the same metrics, so that the texts
// keep the widths the layout was made for: first with the program's own cut
// of it, which holds every character the program writes, then with the full
// face for any other character. Call after QApplication exists.
void installDesignFontSubstitute();

// The design face at a character height in pixels.
QFont designFont(int pixelHeight);

}  // namespace carrierstats
