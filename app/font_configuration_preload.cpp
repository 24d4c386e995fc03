#include "font_configuration_preload.h"

#include <fontconfig/fontconfig.h>

namespace carrierstats {

FontConfigurationPreload::FontConfigurationPreload() : loader_([] { FcInit(); }) {}

FontConfigurationPreload::~FontConfigurationPreload() { wait(); }

void FontConfigurationPreload::wait() {
  if (loader_.joinable()) loader_.join();
}

}  // namespace carrierstats
