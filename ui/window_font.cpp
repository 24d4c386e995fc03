#include "window_font.h"

#include "window_layout.h"

namespace carrierstats {

namespace {
constexpr char kSubstituteFamily[] = "IPAPGothic";  // Debian package fonts-ipafont-gothic

QString designFamily() { return QString::fromUtf8(mainWindowSettings().fontFamily); }
}  // namespace

void installDesignFontSubstitute() {
  QFont::insertSubstitution(designFamily(), QString::fromLatin1(kSubstituteFamily));
}

QFont designFont(int pixelHeight) {
  QFont font(designFamily());
  font.setPixelSize(pixelHeight);
  return font;
}

}  // namespace carrierstats
