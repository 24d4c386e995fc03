#pragma once

// Marks a text of the core that a user reads. The core writes it in
// Japanese, the program's own language, and the replay tool dumps it so,
// always. lupdate collects every marked text into the context "core" (it
// reads SHOWN_TEXT as QT_TRANSLATE_NOOP: -tr-function-alias
// QT_TRANSLATE_NOOP+=SHOWN_TEXT), and the window translates it where it
// shows it (coreText in ui/text/core_text.h). The context is written out
// because lupdate cannot tell it from a namespace reliably.
#define SHOWN_TEXT(context, text) text
