#include "window_font.h"

#include <QStringList>

#include "window_face.h"
#include "window_layout.h"

namespace carrierstats {

namespace {
QString designFamily() { return QString::fromUtf8(mainWindowSettings().fontFamily); }
}  // namespace

void installDesignFontSubstitute() {
  QStringList substitutes{QString::fromLatin1(kFullFaceFamily)};
  if (const QString windowFace = windowFaceFamily(); !windowFace.isEmpty()) substitutes.prepend(windowFace);
  QFont::insertSubstitutions(designFamily(), substitutes);
}

QFont designFont(int pixelHeight) {
  QFont font(designFamily());
  font.setPixelSize(pixelHeight);
  return font;
}

}  // namespace carrierstats
