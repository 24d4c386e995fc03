#pragma once

#include <QFont>

namespace carrierstats {

// The window's design face at a character height in pixels. The design face
// is a Windows font; where it is missing, the window draws with IPA P Gothic,
// which has the same metrics, so that the texts keep the widths the layout
// was made for: first from the program's own cut of it, which holds every
// character the program writes, then from the full face for any other
// character. Call after QApplication exists.
QFont designFont(int pixelHeight);

}  // namespace carrierstats
