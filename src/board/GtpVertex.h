#pragma once

#include "board/BoardPoint.h"

#include <QList>
#include <QStringView>

#include <optional>

namespace kel {

// A move as a Go Text Protocol engine writes it: a vertex ("D4": the column
// letter without I, the row counted from the bottom, as our point texts),
// "pass" or "resign".
struct GtpMove
{
    enum class Kind { Stone, Pass, Resign };
    Kind kind = Kind::Pass;
    BoardPoint point;
};

// The vertex of a point on a board of this size; "pass" for a point off it.
QString gtpVertex(BoardPoint point, int boardSize);

// Reads an engine's move, letters in either case; nothing when the text is
// no move or names a point off the board.
std::optional<GtpMove> parseGtpMove(QStringView text, int boardSize);

// Reads vertices separated by blanks or line breaks (the answers of
// "fixed_handicap" and "final_status_list"); nothing when one of them is not
// a point of the board.
std::optional<QList<BoardPoint>> parseGtpVertices(QStringView text, int boardSize);

} // namespace kel
