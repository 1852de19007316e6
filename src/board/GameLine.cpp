#include "board/GameLine.h"

#include "board/MoveRecord.h"

#include <limits>

namespace kel {

std::optional<int> leadingInt(QStringView text, int min, int max)
{
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    // The magnitude stops at the first digit that takes it past the bound on
    // its side, so no number of digits can overflow it.
    const qint64 bound = negative ? -static_cast<qint64>(min) : static_cast<qint64>(max);
    qint64 magnitude = 0;
    for (; i < text.size() && text[i].isDigit(); ++i) {
        magnitude = magnitude * 10 + text[i].digitValue();
        if (magnitude > bound)
            return std::nullopt;
    }
    const qint64 value = negative ? -magnitude : magnitude;
    if (value < min || value > max)
        return std::nullopt;
    return static_cast<int>(value);
}

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
// No more stones are captured than a record holds moves.
constexpr int kMaxCaptures = MoveRecord::kMaxEntries;
// A clock beyond a year either way is no clock; the bound keeps its ticks
// and the differences of its readings far from overflow.
constexpr int kMaxClockSeconds = 366 * 24 * 60 * 60;

// The number at index of a side's numbers, or fallback when there is none.
std::optional<int> sideNumber(const QList<QStringView>& numbers, qsizetype index, int fallback,
                              int min, int max)
{
    return index < numbers.size() ? leadingInt(numbers[index], min, max) : fallback;
}

// "alice (0 600 -1)" at the start of text; returns the rest after ')', or
// nothing when a number is out of its range.
std::optional<QStringView> readSide(QStringView text, HeaderSide& side)
{
    const qsizetype open = text.indexOf(QLatin1Char('('));
    if (open < 0) {
        side.name = text.trimmed().toString();
        return QStringView{};
    }
    side.name = text.left(open).trimmed().toString();
    const qsizetype close = text.indexOf(QLatin1Char(')'), open);
    const QStringView inside = text.mid(open + 1, close < 0 ? -1 : close - open - 1);
    const QList<QStringView> numbers = inside.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const std::optional<int> captures = sideNumber(numbers, 0, 0, 0, kMaxCaptures);
    const std::optional<int> seconds =
        sideNumber(numbers, 1, 0, -kMaxClockSeconds, kMaxClockSeconds);
    const std::optional<int> stones = sideNumber(numbers, 2, -1, -1, kIntMax);
    if (!captures || !seconds || !stones)
        return std::nullopt;
    side.captures = *captures;
    side.seconds = *seconds;
    side.stones = *stones;
    return close < 0 ? QStringView{} : text.mid(close + 1);
}

// False when a number is out of its range.
bool readHeader(QStringView right, GameLine& line)
{
    line.kind = GameLine::Kind::Header;
    const std::optional<QStringView> afterWhite = readSide(right, line.white);
    if (!afterWhite)
        return false;
    // Skip the "vs" between the two players.
    QStringView rest = afterWhite->trimmed();
    const qsizetype blank = rest.indexOf(QLatin1Char(' '));
    rest = blank < 0 ? QStringView{} : rest.mid(blank + 1).trimmed();
    return readSide(rest, line.black).has_value();
}

// False when a number is out of its range.
bool readMoveLine(QStringView left, QStringView right, GameLine& line)
{
    const qsizetype open = left.indexOf(QLatin1Char('('));
    const std::optional<int> moveNumber = leadingInt(left.left(open), 0, kIntMax);
    if (!moveNumber)
        return false;
    line.moveNumber = *moveNumber;
    const QChar letter = open + 1 < left.size() ? left[open + 1] : QChar();
    line.colour = letter == QLatin1Char('B') ? 1 : -1;
    if (line.moveNumber == 0 && right.contains(QLatin1String("Handicap"))) {
        line.kind = GameLine::Kind::Handicap;
        const qsizetype blank = right.indexOf(QLatin1Char(' '));
        const std::optional<int> handicap =
            blank < 0 ? 0 : leadingInt(right.mid(blank + 1), 0, kIntMax);
        if (!handicap)
            return false;
        line.handicap = *handicap;
        return true;
    }
    if (right.contains(QLatin1String("Pass"))) {
        line.kind = GameLine::Kind::Pass;
        return true;
    }
    line.kind = GameLine::Kind::Move;
    const QList<QStringView> points = right.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!points.isEmpty())
        line.point = points.first().toString();
    for (qsizetype i = 1; i < points.size(); ++i)
        line.captured.append(points[i].toString());
    return true;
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
        if (!readHeader(right, line))
            return {};
    } else if (left.contains(QLatin1Char('(')) && left.contains(QLatin1Char(')'))) {
        if (!readMoveLine(left, right, line))
            return {};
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
