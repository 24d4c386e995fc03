#pragma once

#include <QString>
#include <QUrl>

namespace carrierstats {

// Where the viewer takes an address.
enum class LinkDestination {
  Viewer,       // a page built into the program (qrc:) or a local file (file:)
  UserProgram,  // a web page (http:, https:) or an e-mail address (mailto:):
                // the user's browser or mail program opens it, never the viewer
  Nowhere,      // any other kind of address, or a relative one
};

LinkDestination destinationOf(const QUrl& address);

// The environment variable that overrides the laboratory page's address
// chosen at build time.
inline constexpr char kLaboratoryPageVariable[] = "CARRIERSTATS_LABORATORY_PAGE_URL";

struct LaboratoryAddress {
  QUrl url;                 // the page the laboratory button opens
  QString rejectedSetting;  // the variable's value when it was set aside, else empty
};

// The variable's address when it is set to an absolute address of a kind the
// viewer opens; otherwise the address chosen at build time, with the value
// that was set aside so that the user can be told.
LaboratoryAddress chooseLaboratoryAddress();

}  // namespace carrierstats
