#pragma once

#include <QString>

class QWidget;

namespace carrierstats {

struct ControlLayout;

// Creates the main window's controls inside `window`, each at its design
// position, size, text and font height, in the layout's tab order; each
// control's objectName is its design name. The controls outside the pages
// and the pages themselves are made at once; a page's controls when the page
// is first shown or looked up (see DeferredPage and findControl). Page
// controls show their first page, the nested one its active page; handlers
// are bound by the caller.
void buildMainWindowControls(QWidget* window);

// The text a control shows when it is made.
QString initialText(const ControlLayout& control);

}  // namespace carrierstats
