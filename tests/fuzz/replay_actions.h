#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace carrierstats {

// One user action of a replay script: a click on a button, or a text typed
// into an edit box or the combo box.
struct ReplayAction {
  bool isClick;
  std::string_view control;
  std::string text;             // typed text (never a line break); empty for a click
  bool endsWithCarriageReturn;  // the script line ends in "\r\n" instead of "\n"
};

// Turns fuzzer bytes into a sequence of actions over every button and every
// control that takes text. Texts mix near-boundary numbers, material names,
// numbers built from the bytes and raw bytes, so that mutations of the input
// move through the clamps, the materials and the error paths alike.
std::vector<ReplayAction> ActionsFromBytes(const uint8_t* data, size_t size);

// The replay script of the actions, followed by one "dump" line.
std::string ScriptOf(const std::vector<ReplayAction>& actions);

}  // namespace carrierstats
