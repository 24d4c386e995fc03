#pragma once

class QLabel;

namespace carrierstats {

// Sizes a label to its text. A label on a page out of sight is sized when it
// is next shown instead: laying out the texts of every hidden page would
// cost the start-up their time, and what is not seen needs no size yet.
void sizeToText(QLabel* label);

}  // namespace carrierstats
