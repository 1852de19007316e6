#include "board/GameLine.h"

namespace kel {

int leadingInt(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    qint64 value = 0;
    for (; i < text.size() && text[i].isDigit() && value < 1000000000; ++i)
        value = value * 10 + text[i].digitValue();
    return static_cast<int>(negative ? -value : value);
}

namespace {

// "alice (0 600 -1)" at the start of text; returns the rest after ')'.
QStringView readSide(QStringView text, HeaderSide& side)
{
    const qsizetype open = text.indexOf(QLatin1Char('('));
    if (open < 0) {
        side.name = text.trimmed().toString();
        return {};
    }
    side.name = text.left(open).trimmed().toString();
    const qsizetype close = text.indexOf(QLatin1Char(')'), open);
    const QStringView inside = text.mid(open + 1, close < 0 ? -1 : close - open - 1);
    const QList<QStringView> numbers = inside.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    side.captures = numbers.size() > 0 ? leadingInt(numbers[0]) : 0;
    side.seconds = numbers.size() > 1 ? leadingInt(numbers[1]) : 0;
    side.stones = numbers.size() > 2 ? leadingInt(numbers[2]) : -1;
    return close < 0 ? QStringView{} : text.mid(close + 1);
}

void readHeader(QStringView right, GameLine& line)
{
    line.kind = GameLine::Kind::Header;
    QStringView rest = readSide(right, line.white).trimmed();
    // Skip the "vs" between the two players.
    const qsizetype blank = rest.indexOf(QLatin1Char(' '));
    rest = blank < 0 ? QStringView{} : rest.mid(blank + 1).trimmed();
    readSide(rest, line.black);
}

void readMoveLine(QStringView left, QStringView right, GameLine& line)
{
    const qsizetype open = left.indexOf(QLatin1Char('('));
    line.moveNumber = leadingInt(left.left(open));
    const QChar letter = open + 1 < left.size() ? left[open + 1] : QChar();
    line.colour = letter == QLatin1Char('B') ? 1 : -1;
    if (line.moveNumber == 0 && right.contains(QLatin1String("Handicap"))) {
        line.kind = GameLine::Kind::Handicap;
        const qsizetype blank = right.indexOf(QLatin1Char(' '));
        line.handicap = blank < 0 ? 0 : leadingInt(right.mid(blank + 1));
        return;
    }
    if (right.contains(QLatin1String("Pass"))) {
        line.kind = GameLine::Kind::Pass;
        return;
    }
    line.kind = GameLine::Kind::Move;
    const QList<QStringView> points = right.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!points.isEmpty())
        line.point = points.first().toString();
    for (qsizetype i = 1; i < points.size(); ++i)
        line.captured.append(points[i].toString());
}

} // namespace

GameLine parseGameLine(const QString& text)
{
    GameLine line;
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QStringView left = QStringView(text).left(colon < 0 ? text.size() : colon);
    const QStringView right =
        colon < 0 ? QStringView{} : QStringView(text).mid(colon + 1).trimmed();
    const QStringView type = left.trimmed();

    if (type == QLatin1String("I") || type == QLatin1String("P")) {
        readHeader(right, line);
    } else if (left.contains(QLatin1Char('(')) && left.contains(QLatin1Char(')'))) {
        readMoveLine(left, right, line);
    } else if (left.contains(QLatin1String("Removing @"))) {
        line.kind = GameLine::Kind::Removal;
        line.text = left.toString();
        line.point = left.mid(left.indexOf(QLatin1Char('@')) + 1).trimmed().toString();
    } else if (left.contains(QLatin1String("Board is restored to what it was"))) {
        line.kind = GameLine::Kind::Restore;
    }
    return line;
}

} // namespace kel
