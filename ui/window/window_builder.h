#pragma once

class QWidget;

namespace carrierstats {

// Creates the main window's controls inside `window`, each at its design
// position, size, text and font height, in the layout's tab order; each
// control's objectName is its design name. Page controls show their first
// page, the nested one its active page; handlers are bound by the caller.
void buildMainWindowControls(QWidget* window);

}  // namespace carrierstats
