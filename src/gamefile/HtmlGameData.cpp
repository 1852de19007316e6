#include "gamefile/HtmlGameData.h"

#include "board/BoardLayout.h"
#include "board/MoveRecord.h"
#include "gamefile/SgfReader.h"

#include <QJsonArray>

#include <algorithm>
#include <iterator>
#include <optional>

namespace kel {

namespace {

// A kibitz line of a comment on a move, as the reader gives it: "#%3d: text".
struct NumberedComment
{
    int moveNumber = 0;
    QString text;
};

std::optional<NumberedComment> numberedComment(const QString& line)
{
    if (!line.startsWith(u'#'))
        return std::nullopt;
    const qsizetype colon = line.indexOf(u':');
    bool ok = false;
    const int number = colon > 1 ? QStringView(line).mid(1, colon - 1).trimmed().toInt(&ok) : 0;
    if (!ok)
        return std::nullopt;
    return NumberedComment{number, line.mid(colon + 2)};
}

// The entry a comment numbered so follows, or -1 for the start position:
// the inverse of the reader's numbering (the move count, after the
// handicap stones when there is a handicap).
int entryOfComment(int moveNumber, int handicap)
{
    if (handicap == 0)
        return moveNumber - 1;
    return moveNumber > 0 ? moveNumber + handicap : -1;
}

// The index of the information line's label, or -1 for another line.
int informationLabel(const QString& line)
{
    for (int i = 0; i < int(std::size(kInformationLabels)); ++i)
        if (line.startsWith(QLatin1String(kInformationLabels[i])))
            return i;
    return -1;
}

// The text without the line ends around it, lines ending in "\n".
QString plainText(QString text)
{
    while (text.endsWith(u'\r') || text.endsWith(u'\n'))
        text.chop(1);
    while (text.startsWith(u'\r') || text.startsWith(u'\n'))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString colourName(int colour)
{
    return colour == kBlack ? QStringLiteral("black") : QStringLiteral("white");
}

QJsonArray pointJson(int x, int y)
{
    return QJsonArray{x, y};
}

// The points of the stones each entry captured, by the capturing entry. A
// stone taken off by a file's setup is no capture: the step on its point
// shows what comes in its place.
QList<QJsonArray> capturesByEntry(const MoveRecord& record)
{
    QList<QJsonArray> captures(record.moveCount());
    for (int j = 0; j < record.moveCount(); ++j) {
        if (const int by = record.prisonerTakenBy(j); by >= 0)
            captures[by].append(pointJson(record.entry(j)->x, record.entry(j)->y));
    }
    return captures;
}

// The player to move at each entry of the game: Black at the start, White
// after a handicap, then the other player than the one who played or passed
// before. Stones set up or taken off change no turn.
QList<int> playersToMove(const FileGame& game)
{
    QList<int> players;
    players.reserve(game.entries.size());
    int toMove = kBlack;
    for (const FileGame::Entry& entry : game.entries) {
        players.append(toMove);
        if (entry.placing == FileGame::Placing::Declaration)
            toMove = kWhite;
        else if (entry.placing == FileGame::Placing::Move)
            toMove = entry.colour == kPass ? -toMove : -entry.colour;
    }
    return players;
}

QJsonObject stepJson(const MoveRecord& record, int index, const QJsonArray& captures,
                     int playerToMove)
{
    const MoveEntry& entry = *record.entry(index);
    if (entry.colour == kRemoval)
        return {{QStringLiteral("removal"), true},
                {QStringLiteral("x"), entry.x},
                {QStringLiteral("y"), entry.y}};
    if (!entry.isStone()) // a pass is the player's to move at that entry
        return {{QStringLiteral("colour"), colourName(playerToMove)},
                {QStringLiteral("pass"), true}};
    return {{QStringLiteral("colour"), colourName(entry.colour)},
            {QStringLiteral("x"), entry.x},
            {QStringLiteral("y"), entry.y},
            {QStringLiteral("captures"), captures}};
}

// The stones standing when the entries below start are shown.
QJsonArray setupJson(const MoveRecord& record, int start)
{
    QJsonArray setup;
    for (int i = 0; i < start; ++i) {
        const MoveEntry& entry = *record.entry(i);
        if (entry.isStone() && (entry.capturedAt == 0 || entry.capturedAt >= start))
            setup.append(QJsonObject{{QStringLiteral("colour"), colourName(entry.colour)},
                                     {QStringLiteral("x"), entry.x},
                                     {QStringLiteral("y"), entry.y}});
    }
    return setup;
}

QJsonArray commentsJson(const FileGame& game, int start, int steps)
{
    QStringList texts(steps + 1);
    const auto add = [&texts](int step, const QString& text) {
        QString& at = texts[step];
        at += (at.isEmpty() ? QString() : QStringLiteral("\n")) + plainText(text);
    };
    for (const QString& line : game.kibitzLines) {
        if (const std::optional<NumberedComment> numbered = numberedComment(line)) {
            const int entry = entryOfComment(numbered->moveNumber, game.handicap);
            add(std::clamp(entry + 1 - start, 0, steps), numbered->text);
        } else if (informationLabel(line) < 0) {
            add(0, line); // a comment on the game, before its moves
        }
    }
    return QJsonArray::fromStringList(texts);
}

} // namespace

HtmlGameInfo htmlGameInfo(const FileGame& game)
{
    HtmlGameInfo info{game.white,  game.whiteRank,
                      game.black,  game.blackRank,
                      game.result, game.gameName,
                      {},          {},
                      {},          {},
                      game.komi,   game.handicap};
    // In the order of kInformationLabels.
    QString* const fields[] = {&info.event, &info.place, &info.date, &info.rights};
    for (const QString& line : game.kibitzLines) {
        const int label = informationLabel(line);
        if (label >= 0 && fields[label]->isEmpty())
            *fields[label] = line.mid(qsizetype(qstrlen(kInformationLabels[label]))).trimmed();
    }
    return info;
}

int htmlStartEntry(const FileGame& game)
{
    const auto firstMove =
        std::find_if(game.entries.cbegin(), game.entries.cend(),
                     [](const FileGame::Entry& e) { return e.placing == FileGame::Placing::Move; });
    const int beforeMoves = int(firstMove - game.entries.cbegin());
    // A handicap's stones may be written as moves, as Kelvara writes them.
    const int handicapStones = game.handicap > 0 ? game.handicap + 1 : 0;
    return std::min(std::max(beforeMoves, handicapStones), int(game.entries.size()));
}

QJsonObject htmlGameData(const FileGame& game)
{
    MoveRecord record;
    replayFileGame(game, record);
    const int start = std::min(htmlStartEntry(game), record.moveCount());

    QJsonArray stars;
    for (const BoardPoint point : starPoints(record.boardSize()))
        stars.append(pointJson(point.x, point.y));
    const QList<QJsonArray> captures = capturesByEntry(record);
    const QList<int> players = playersToMove(game);
    QJsonArray moves;
    for (int i = start; i < record.moveCount(); ++i)
        moves.append(stepJson(record, i, captures[i], i < players.size() ? players[i] : kBlack));

    return {{QStringLiteral("size"), record.boardSize()},
            {QStringLiteral("stars"), stars},
            {QStringLiteral("setup"), setupJson(record, start)},
            {QStringLiteral("moves"), moves},
            {QStringLiteral("comments"), commentsJson(game, start, int(moves.size()))}};
}

} // namespace kel
