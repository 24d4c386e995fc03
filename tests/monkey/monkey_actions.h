#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string_view>

#include <QString>

namespace carrierstats {

class MainWindow;
class MonkeySession;

// What the monkey does, one row per kind of action. An action is one line
// of text whose first word is the row's verb. The replay script's own
// lines ("text CONTROL VALUE", "click BUTTON", "material NAME ...") are
// actions that the window and the replay session both perform; the other
// rows act on the window alone and hand the session the replay lines of the
// same effect, if any (a slider's move becomes the box's text and a click on
// its page's "計算").
struct MonkeyAction {
  std::string_view verb;
  int weight;  // how often it is drawn, against the sum of all rows' weights
  // A line of this kind drawn at random for the window as it is now.
  std::function<QString(std::mt19937_64& random, MainWindow& window)> draw;
  // Performs a line of this kind.
  std::function<void(MonkeySession& session, const QString& line)> perform;
};

std::span<const MonkeyAction> monkeyActions();
const MonkeyAction* findMonkeyAction(const QString& verb);

// One action drawn by the rows' weights.
QString drawMonkeyAction(std::mt19937_64& random, MainWindow& window);

}  // namespace carrierstats
