#pragma once

#include <ostream>
#include <string>

namespace carrierstats {

// Texts a user may type into a number box that the program reads as no
// number at all: each gives the error "'<text>' は浮動小数点数ではありません".
// Each has a name for the tests that run once per text, and is written as a
// replay dump quotes it inside a JSON string.
struct BadNumberText {
  const char* name;
  std::string text;
  std::string inJson;
};

inline const BadNumberText kBadNumberTexts[] = {
    {"Empty", "", ""},
    {"Space", " ", " "},
    {"SpacesOnly", "   ", "   "},
    {"PointAlone", ".", "."},
    {"SignAlone", "-", "-"},
    {"SignAndPoint", "+.", "+."},
    {"Letters", "abc", "abc"},
    {"CommaAsSeparator", "1,5", "1,5"},
    {"SecondPoint", "1.5.", "1.5."},
    {"ExponentWithoutDigits", "1e", "1e"},
    {"ExponentSignWithoutDigits", "1e+", "1e+"},
    {"ExponentAlone", "e5", "e5"},
    {"Unit", "300 K", "300 K"},
    {"SpaceBetweenDigits", "1 000", "1 000"},
    {"Hexadecimal", "0x10", "0x10"},
    {"NotANumberWord", "nan", "nan"},
    {"InfinityWord", "inf", "inf"},
    {"NegativeInfinityWord", "-inf", "-inf"},
    // Only ASCII spaces may surround a number, and only ASCII digits form one.
    {"LeadingTab", "\t300", "\\u0009300"},
    {"Tab", "3\t00", "3\\u000900"},
    {"FullWidthDigits", "３００", "３００"},
    {"NulByte", std::string("3") + '\0' + "00", "3\\u000000"},
    {"ControlCharacter", std::string("\x01") + "3", "\\u00013"},
    {"QuoteAndBackslash", "3\"\\", "3\\\"\\\\"},
    // Bytes that begin no UTF-8 character are written as U+FFFD, one for each.
    {"InvalidUtf8Byte", std::string("\xff") + "300", "\\ufffd300"},
    {"LoneContinuationByte", "\x80", "\\ufffd"},
    {"OverlongNul", "\xc0\x80", "\\ufffd\\ufffd"},
    {"Surrogate", "\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd"},
    {"BeyondLastCodePoint", "\xf4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},
    {"TruncatedAtEnd", "3\xe3\x81", "3\\ufffd\\ufffd"},
    // Beyond even the extended range: about 1e5000 and 1e10000.
    {"ExtendedOverflow", "1e5000", "1e5000"},
    {"TenThousandNines", std::string(10000, '9'), std::string(10000, '9')},
};

// Tests print a text's name: the text itself may hold any byte.
inline void PrintTo(const BadNumberText& bad, std::ostream* out) { *out << bad.name; }

}  // namespace carrierstats
