/*
 * Converts between board points and the words of the Go Text Protocol; the list reader passes each
 * word through the single-move reader, so both take the same spelling and the same board limits.
 */
#include "board/GtpVertex.h"

#include <QRegularExpression>

namespace kel {

QString gtpVertex(BoardPoint point, int boardSize)
{
    return point.isOn(boardSize) ? pointText(point, boardSize) : QStringLiteral("pass");
}

std::optional<GtpMove> parseGtpMove(QStringView text, int boardSize)
{
    const QString word = text.trimmed().toString().toUpper();
    if (word == QLatin1String("PASS"))
        return GtpMove{GtpMove::Kind::Pass, {}};
    if (word == QLatin1String("RESIGN"))
        return GtpMove{GtpMove::Kind::Resign, {}};
    // A letter A to T without I, then one or two digits and nothing else.
    static const QRegularExpression vertex(QStringLiteral("^[A-HJ-T][0-9]{1,2}$"));
    // The pattern checks only the shape: on a 9 x 9 board "K5" matches here and is refused by the
    // isOn() test below.
    if (!vertex.match(word).hasMatch())
        return std::nullopt;
    const BoardPoint point = pointFromText(word, boardSize);
    if (!point.isOn(boardSize))
        return std::nullopt;
    return GtpMove{GtpMove::Kind::Stone, point};
}

std::optional<QList<BoardPoint>> parseGtpVertices(QStringView text, int boardSize)
{
    QList<BoardPoint> points;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& word : text.toString().split(blanks, Qt::SkipEmptyParts)) {
        const std::optional<GtpMove> move = parseGtpMove(word, boardSize);
        // A "pass" or "resign" among the vertices discards the whole list, as an unreadable word
        // does; blank text gives an empty list, not nothing.
        if (!move || move->kind != GtpMove::Kind::Stone)
            return std::nullopt;
        points.append(move->point);
    }
    return points;
}

} // namespace kel
