#include "window_face.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

// The face is compiled into a static library, whose resource object the
// linker would drop and Qt would never register without this call.
// Q_INIT_RESOURCE must be used outside any namespace.
static void registerWindowFaceResource() { Q_INIT_RESOURCE(window_face); }

namespace carrierstats {

QString windowFaceFamily() {
  static const QString family = [] {
    registerWindowFaceResource();
    const QResource face(QStringLiteral(":/fonts/window_gothic.ttf"));
    // The resource is stored uncompressed: FreeType reads the glyphs where
    // they lie in the program, and only the pages of glyphs drawn are loaded.
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size()));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
  }();
  return family;
}

}  // namespace carrierstats
