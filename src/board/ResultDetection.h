#pragma once

#include <QString>

namespace kel {

// Reads a game's result from a text of the kibitz area: "B+Resign",
// "W+Time", "W+15.5" ... or an empty text when the text tells no result.
// Only texts whose part after the first colon begins with two blanks are
// looked at: a server line behind the kibitz area's "#%3d: " prefix.
QString detectResult(const QString& text, const QString& white, const QString& black);

// Whether a result is a win on points ("W+3.5"), not by resignation or time.
bool isPointsResult(const QString& result);

// The result of a count: "W+" and the margin when White is ahead, otherwise
// "B+" and Black's margin (a tie reads "B+0.0"), one decimal.
QString pointsResult(double whiteMinusBlack);

} // namespace kel
