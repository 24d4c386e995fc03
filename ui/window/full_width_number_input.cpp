#include "full_width_number_input.h"

#include <string_view>

#include <QLineEdit>

namespace carrierstats {

namespace {

// The full-width forms lie at a fixed distance from their ASCII forms.
constexpr char16_t kFullWidthOffset = u'０' - u'0';
constexpr char16_t kFullWidthNumberCharacters[] = u"０１２３４５６７８９＋－．ｅＥ";

}  // namespace

QString asciiNumberCharacters(const QString& text) {
  QString ascii = text;
  for (QChar& character : ascii) {
    for (const char16_t fullWidth : std::u16string_view(kFullWidthNumberCharacters)) {
      if (character == fullWidth) {
        character = QChar(static_cast<char16_t>(fullWidth - kFullWidthOffset));
        break;
      }
    }
  }
  return ascii;
}

void convertTypedFullWidthNumbers(QLineEdit* edit) {
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    const QString ascii = asciiNumberCharacters(text);
    if (ascii == text) return;
    const int cursor = edit->cursorPosition();
    edit->setText(ascii);
    edit->setCursorPosition(cursor);
  });
}

}  // namespace carrierstats
