#include "core_text.h"

#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include "doping.h"
#include "error_box_text.h"
#include "text_patterns.h"
#include "textbook_materials.h"

namespace carrierstats {

namespace {

constexpr char kCoreContext[] = "core";

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A pattern cut at its places: the fixed text before, between and after the
// %N, and which %N each place is. Matched by hand rather than by a regular
// expression, so that start-up, which passes every Japanese text through
// here, compiles no expression (each costs machine-code pages).
struct PatternPieces {
  std::string_view pattern;
  QStringList fixedTexts;  // one more than the places
  std::vector<int> placeNumbers;
};

const std::vector<PatternPieces>& patternPieces() {
  static const std::vector<PatternPieces> patterns = [] {
    std::vector<PatternPieces> built;
    for (std::string_view pattern : textPatterns()) {
      const QString text = fromUtf8(pattern);
      PatternPieces pieces{pattern, {}, {}};
      qsizetype fixedStart = 0;
      for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != u'%' || text[at + 1] < u'1' || text[at + 1] > u'9') continue;
        pieces.fixedTexts << text.mid(fixedStart, at - fixedStart);
        pieces.placeNumbers.push_back(text[at + 1].digitValue());
        fixedStart = ++at + 1;
      }
      pieces.fixedTexts << text.mid(fixedStart);
      built.push_back(std::move(pieces));
    }
    return built;
  }();
  return patterns;
}

// Whether the text from `at` on fills places `place` onwards, each place
// taking the shortest text that lets the rest match, as a lazy capture would.
bool fillsFrom(const PatternPieces& pattern, const QString& text, qsizetype at, size_t place, QStringList& filled) {
  if (place == pattern.placeNumbers.size()) return at == text.size();
  const QString& next = pattern.fixedTexts[static_cast<qsizetype>(place) + 1];
  for (qsizetype end = text.indexOf(next, at); end >= 0; end = text.indexOf(next, end + 1)) {
    filled[static_cast<qsizetype>(place)] = text.mid(at, end - at);
    if (fillsFrom(pattern, text, end + next.size(), place + 1, filled)) return true;
  }
  return false;
}

// The texts in the places of a text filled in from the pattern, in the
// pattern's order, or nothing when the text is not one of the pattern's.
std::optional<QStringList> filledPlaces(const PatternPieces& pattern, const QString& text) {
  if (!text.startsWith(pattern.fixedTexts.front())) return std::nullopt;
  QStringList filled(static_cast<qsizetype>(pattern.placeNumbers.size()));
  if (!fillsFrom(pattern, text, pattern.fixedTexts.front().size(), 0, filled)) return std::nullopt;
  return filled;
}

QString translatedPiece(const QString& piece);

// The translation of a pattern with its pieces put in, in one pass, so that a
// piece holding "%2" stays as it is.
QString filledTranslation(const PatternPieces& pattern, const QStringList& filled) {
  const std::string source(pattern.pattern);
  const QString translation = QCoreApplication::translate(kCoreContext, source.c_str());
  QStringList pieces(9);
  for (size_t place = 0; place < pattern.placeNumbers.size(); ++place)
    pieces[pattern.placeNumbers[place] - 1] = translatedPiece(filled[static_cast<qsizetype>(place)]);
  QString text;
  for (qsizetype at = 0; at < translation.size(); ++at) {
    const QChar next = at + 1 < translation.size() ? translation[at + 1] : QChar();
    if (translation[at] == u'%' && next >= u'1' && next <= u'9') {
      text += pieces[next.digitValue() - 1];
      ++at;
    } else {
      text += translation[at];
    }
  }
  return text;
}

// A regime's name, which a pattern may hold as one of its pieces.
bool isRegimeName(const QString& piece) {
  for (DopingRegime regime : {DopingRegime::FreezeOut, DopingRegime::Saturation, DopingRegime::Intrinsic,
                              DopingRegime::Compensated, DopingRegime::BeyondModel})
    if (piece == fromUtf8(regimeName(regime))) return true;
  return false;
}

// A piece put into a pattern is a number, a name or a typed text, and stays
// as it is (a material a teacher named 計算 keeps its name), unless it is a
// regime's name, a textbook material (shown under its name in the window's
// language) or a text filled in from a pattern (a quantity's problem holds
// the number's).
QString translatedPiece(const QString& piece) {
  if (isRegimeName(piece) || findTextbookMaterial(piece.toStdString()) != nullptr)
    return QCoreApplication::translate(kCoreContext, piece.toUtf8().constData());
  for (const PatternPieces& pattern : patternPieces())
    if (const std::optional<QStringList> filled = filledPlaces(pattern, piece))
      return filledTranslation(pattern, *filled);
  return piece;
}

QString translatedLine(const QString& line) {
  const QByteArray source = line.toUtf8();
  const QString translation = QCoreApplication::translate(kCoreContext, source.constData());
  if (translation != line) return translation;
  return translatedPiece(line);
}

}  // namespace

QString errorBoxTextOf(const std::string& message) {
  return QString::fromStdString(errorBoxText(coreText(message).toStdString()));
}

QString coreText(std::string_view text) {
  if (text.empty()) return {};  // no text, whatever a catalogue holds for an empty source
  const QString whole = fromUtf8(text);
  if (!whole.contains(u'\n')) return translatedLine(whole);
  const std::string source(text);
  const QString translation = QCoreApplication::translate(kCoreContext, source.c_str());
  if (translation != whole) return translation;
  const QStringList lines = whole.split(u'\n');
  QStringList translated;
  for (const QString& line : lines) translated << translatedLine(line);
  return translated.join(u'\n');
}

}  // namespace carrierstats
