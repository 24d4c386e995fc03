#pragma once

#include <QString>

namespace carrierstats {

// The installed face the window's face is cut from (Debian package
// fonts-ipafont-gothic): it draws every character the cut lacks, and files
// that other programs read name it in the cut's place.
inline constexpr char kFullFaceFamily[] = "IPAPGothic";

// The family name of the window's face, the program's own cut of IPA P
// Gothic, which the first call adds to Qt's fonts; an empty name if Qt
// refused it. Call after QGuiApplication exists.
QString windowFaceFamily();

}  // namespace carrierstats
