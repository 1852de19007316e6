#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace kel {

class BoardModel;
class MoveRecord;

// The game-information values of a written game.
struct SgfGameInfo
{
    QString white;
    QString whiteRank;
    QString black;
    QString blackRank;
    QString result;
};

// A kibitz line longer than this is cut before the writer looks at it.
constexpr int kMaxKibitzLine = 500;
// The comment the writer gives every file's first node.
constexpr char kWriterComment[] = "Kelvara Generated Sgf File";

// Writes one game line as an SGF file (FF[4], Go): the header with the
// game information, one node per record entry eight to a line (a removal
// as an AE node), the stones a move captured as one E node after it, and
// the kibitz lines "#%3d: text" as comments after the move of that number.
// Every line ends in a line feed alone. Text is UTF-8; when a value is not
// ASCII the first node says so with CA[UTF-8]. "]" and "\" inside a value
// are escaped with "\".
QByteArray writeSgf(const MoveRecord& record, const SgfGameInfo& info, QStringView kibitzText);
// The game of a board with the text of its kibitz area.
QByteArray writeSgf(const BoardModel& board, QStringView kibitzText);

} // namespace kel
