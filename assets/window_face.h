#pragma once

#include <QString>

namespace carrierstats {

// Adds the window's face, the program's own cut of IPA P Gothic, to Qt's
// fonts, once, and gives its family name; an empty name if Qt refused it.
// Call after QGuiApplication exists.
QString addWindowFace();

}  // namespace carrierstats
