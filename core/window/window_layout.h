#pragma once

#include <span>
#include <string_view>

namespace carrierstats {

// The main window as plain data: the Qt window builds itself from it and the
// headless model of the replay tool takes its design-time texts from it, so
// the two can never disagree. Positions are pixels at 96 dpi in the parent's
// client area.

enum class ControlKind { Label, LineEdit, PushButton, ComboBox, Picture, TabWidget, Page, Chart, CheckBox };

// Which edges of its parent a control keeps its distance to.
enum AnchorEdges : unsigned { AnchorLeft = 1, AnchorTop = 2, AnchorRight = 4, AnchorBottom = 8 };
inline constexpr unsigned kAnchorLeftTop = AnchorLeft | AnchorTop;
inline constexpr unsigned kAnchorAllSides = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom;

inline constexpr int kNoTabStop = -1;
inline constexpr int kAutomaticSize = 0;  // a label that sizes itself to its text

// How a label lays out its text.
enum class TextFlow {
  OneLine,  // each line as written, the label as wide as its longest
  Wrapped   // wrapped to the label's fixed width; a scroll bar reaches the lines its height cannot show
};

struct ControlLayout {
  std::string_view name;
  ControlKind kind;
  std::string_view parent;       // empty: the window's client area
  int left, top, width, height;  // pixels
  std::string_view text;         // design-time text; a picture's is empty
  int fontHeight;                // pixels; 0 inherits the parent's font
  int tabOrder;                  // kNoTabStop for controls that take no focus
  unsigned anchors = kAnchorLeftTop;
  TextFlow flow = TextFlow::OneLine;  // a label's; other controls keep the default
};

struct WindowSettings {
  std::string_view caption;
  int clientWidth, clientHeight;  // pixels
  std::string_view fontFamily;
  int fontHeight;  // pixels
};

const WindowSettings& mainWindowSettings();

// Every control in creation order: a parent comes before its children, and
// the tab sheets of a page control in page-index order.
std::span<const ControlLayout> mainWindowControls();

// The layout of one control, or nullptr when no control has that name.
const ControlLayout* findControlLayout(std::string_view name);

// The page of the window's page control that holds a control, directly or
// inside a nested page control; a page holds itself. Empty for a control
// outside the pages and for a name that no control has.
std::string_view pageHolding(std::string_view control);

// The items of the material combo box, in list order.
std::span<const std::string_view> materialListItems();

}  // namespace carrierstats
