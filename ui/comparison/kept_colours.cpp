#include "kept_colours.h"

#include <array>

#include "kept_curves.h"

namespace carrierstats {

QColor keptColour(int index) {
  static constexpr std::array<QRgb, KeptCurves::kColourCount> kPalette{
      0x332288,  // indigo
      0xCC6677,  // rose
      0x44AA99,  // teal
      0x999933,  // olive
      0x882255,  // wine
      0x88CCEE,  // cyan
      0x117733,  // green
      0xDDCC77,  // sand
  };
  return QColor(kPalette[static_cast<size_t>(index) % kPalette.size()]);
}

}  // namespace carrierstats
