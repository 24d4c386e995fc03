#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace carrierstats {

// Shows the text of an error box; the window uses showErrorBox, tests put a
// recorder in its place so that nothing waits for a click.
using ErrorBoxPresenter = std::function<void(const QString& boxText)>;

// The program's error box: error icon, one OK button, the application's
// display name as caption, modal to the whole application.
void showErrorBox(const QString& boxText, QWidget* parent = nullptr);

}  // namespace carrierstats
