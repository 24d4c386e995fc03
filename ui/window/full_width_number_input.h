#pragma once

#include <QString>

class QLineEdit;

namespace carrierstats {

// With a Japanese input method on, numbers arrive in full-width forms
// ("３００", "１．５ｅ２", "－０．２"). These give the ASCII form of the
// full-width digits, plus and minus signs, point and e/E; every other
// character stays as it is, and the length never changes.
QString asciiNumberCharacters(const QString& text);

// Makes the edit box write what the user types, pastes or commits from an
// input method in those ASCII forms as it arrives, so that the box shows
// the number that will be read. Text the program sets stays as set.
void convertTypedFullWidthNumbers(QLineEdit* edit);

}  // namespace carrierstats
