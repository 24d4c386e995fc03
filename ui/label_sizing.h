#pragma once

class QLabel;

namespace carrierstats {

// Sizes a label to its text. A label out of sight is sized when it is next
// shown instead: a handler writes labels on pages behind the one in front
// (a new material writes the impurity page's dopants), and a page is built
// just before it is first shown. Laying out texts that nobody sees would cost
// every such run and every page build their time, and what is not seen needs
// no size yet.
void sizeToText(QLabel* label);

}  // namespace carrierstats
