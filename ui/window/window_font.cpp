#include "window_font.h"

#include <QFontDatabase>
#include <QStringList>

#include "window_face.h"
#include "window_layout.h"

namespace carrierstats {

namespace {

// The faces are asked for by their own names. Asking for the design name and
// letting Qt substitute would cost every font Qt loads a search through
// fontconfig's aliases and fallbacks for a name that no installed face has:
// a third of the time the window takes to build.
QStringList drawingFamilies() {
  static const QStringList families = [] {
    const QString design = QString::fromUtf8(mainWindowSettings().fontFamily);
    if (QFontDatabase::families().contains(design)) return QStringList{design};
    QStringList faces{QString::fromLatin1(kFullFaceFamily)};
    if (const QString windowFace = windowFaceFamily(); !windowFace.isEmpty()) faces.prepend(windowFace);
    return faces;
  }();
  return families;
}

}  // namespace

QFont designFont(int pixelHeight) {
  QFont font;
  font.setFamilies(drawingFamilies());
  font.setPixelSize(pixelHeight);
  return font;
}

}  // namespace carrierstats
