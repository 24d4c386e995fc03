#include "window_font.h"

#include "window_layout.h"

namespace carrierstats {

namespace {
constexpr char kSubstituteFamily[] = "IPAPGothic";  // Debian package fonts-ipafont-gothic

QString DesignFamily() { return QString::fromUtf8(MainWindowSettings().fontFamily); }
}  // namespace

void InstallDesignFontSubstitute() { QFont::insertSubstitution(DesignFamily(), QString::fromLatin1(kSubstituteFamily)); }

QFont DesignFont(int pixelHeight) {
  QFont font(DesignFamily());
  font.setPixelSize(pixelHeight);
  return font;
}

}  // namespace carrierstats
