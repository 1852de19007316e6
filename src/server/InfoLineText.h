#pragma once

#include <QStringView>

// Small text cuts of the information-line interpreter. None reads past the
// end of its text: a position beyond the end gives an empty text.
namespace kel::infotext {

// The text without its leading white space.
QStringView skipSpaces(QStringView text);

// The text from a position on; empty when the position is past the end.
QStringView from(QStringView text, qsizetype position);

// The text before the first occurrence of `end`; all of it when there is none.
QStringView upTo(QStringView text, QStringView end);

// The word at the start of the text (after leading white space).
QStringView firstWord(QStringView text);

// What follows `marker` (its first occurrence); empty when it does not occur.
QStringView after(QStringView text, QStringView marker);

// The value of a "Name: value" line: the text after the first ":", leading
// white space removed.
QStringView valueAfterColon(QStringView text);

// The decimal value of the digits at the start of the text; 0 when there are
// none or they do not fit.
int leadingNumber(QStringView text);

// The game number of "Game 12: ..." or "{Game 12: ...": the number that
// begins one character after the first blank of the part before the first
// ":"; 0 when there is none.
int gameNumberOf(QStringView text);

// A braced announcement body that ends a game: a resignation, a loss on
// time (also in the two Korean phrasings) or a final score.
bool announcesGameEnd(QStringView body);

// A final score: "W 55.5 B 73.0" beside the players' "vs".
bool isFinalScore(QStringView body);

} // namespace kel::infotext
