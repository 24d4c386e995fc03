#include "control_texts.h"

#include <string>

#include <QCoreApplication>

namespace carrierstats {

QString windowText(std::string_view text) {
  return QCoreApplication::translate("carrierstats::MainWindow", std::string(text).c_str());
}

}  // namespace carrierstats
