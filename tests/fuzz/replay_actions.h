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

// Turns fuzzer bytes into actions, one per line of the input. The first byte
// of a line picks the action, as a digit counted from '0' modulo 10:
//   0 ButtonFermiDiracDistributionSimulation   5 ButtonShowHoleConcentrationInEV
//   1 Button1                                  6 text ComboBoxName
//   2 ButtonElectronConcentrationDistribution… 7 text EditAbsoluteTemperature
//   3 ButtonHoleConcentrationDistribution…     8 text EditFermiLevelECD
//   4 ButtonShowElectronConcentrationInEC      9 text EditFermiLevelHCD
// and the rest of the line is the typed text, taken as it is. A first byte of
// 0x80 or more also writes the script line with "\r\n". So "6InSb", "71000",
// "2", "4" types InSb and 1000 K, runs the electron page and toggles it; every
// byte sequence is some valid sequence of actions.
std::vector<ReplayAction> actionsFromBytes(const uint8_t* data, size_t size);

// The replay script of the actions, followed by one "dump" line.
std::string scriptOf(const std::vector<ReplayAction>& actions);

}  // namespace carrierstats
