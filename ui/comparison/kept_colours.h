#pragma once

#include <QColor>

namespace carrierstats {

// The colour of a kept set by its place in the palette: Paul Tol's "muted"
// scheme, told apart with every common colour-vision deficiency, in an
// order that puts the most distinct colours first (a family of five
// densities takes the first five).
QColor keptColour(int index);

}  // namespace carrierstats
