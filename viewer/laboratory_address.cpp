#include "laboratory_address.h"

#include <QtGlobal>

#include "laboratory_page_url.h"

namespace carrierstats {

LinkDestination destinationOf(const QUrl& address) {
  if (!address.isValid() || address.isRelative()) return LinkDestination::Nowhere;
  const QString scheme = address.scheme().toLower();
  if (scheme == QLatin1String("qrc") || scheme == QLatin1String("file")) return LinkDestination::Viewer;
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
    return LinkDestination::UserProgram;
  return LinkDestination::Nowhere;
}

LaboratoryAddress chooseLaboratoryAddress() {
  const QUrl built(QString::fromUtf8(kLaboratoryPageUrl), QUrl::StrictMode);
  const QString setting = qEnvironmentVariable(kLaboratoryPageVariable).trimmed();
  if (setting.isEmpty()) return {built, QString()};
  const QUrl chosen(setting, QUrl::StrictMode);
  if (destinationOf(chosen) == LinkDestination::Nowhere) return {built, setting};
  return {chosen, QString()};
}

}  // namespace carrierstats
