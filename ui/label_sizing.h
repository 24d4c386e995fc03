#pragma once

class QLabel;

namespace carrierstats {

// Sizes a label to its text. A label out of sight is sized when it is next
// shown instead: a run writes labels on pages behind the one in front (the
// material on both concentration pages), and a page is built just before it
// is first shown; laying out texts that nobody sees would cost every run and
// every page build their time, and what is not seen needs no size yet.
void sizeToText(QLabel* label);

}  // namespace carrierstats
