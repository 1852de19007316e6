/*
 * Builds the texts of the board's server commands, with their pause and echo, but sends nothing
 * itself. An empty list means there is nothing to send, which callers can pass on without a
 * special case.
 */
#include "board/BoardCommands.h"

namespace kel::BoardCommands {

namespace {

constexpr int kRefreshPauseMs = 300;

bool isIgs(const QString& serverKind)
{
    return serverKind == QLatin1String("IGS");
}

// With dashed set, "result" and "Bob*" give "result -Bob", otherwise "result Bob". A name with
// nothing before its '*' gives an empty list.
QList<BoardCommand> about(const QString& word, const QString& name, bool dashed)
{
    const QString player = playerName(name);
    if (player.isEmpty())
        return {};
    return {{word + (dashed ? QStringLiteral(" -") : QStringLiteral(" ")) + player}};
}

} // namespace

QString playerName(const QString& name)
{
    // A name without a '*' comes back whole.
    return name.section(QLatin1Char('*'), 0, 0);
}

QList<BoardCommand> refresh(const QString& serverKind, int game)
{
    const QString first =
        isIgs(serverKind) ? QStringLiteral("moves %1") : QStringLiteral("time %1");
    return {{first.arg(game), kRefreshPauseMs},
            {QStringLiteral("refresh %1").arg(game), kRefreshPauseMs}};
}

BoardCommand unobserve(int game)
{
    return {QStringLiteral("unobserve %1").arg(game)};
}

BoardCommand observers(int game)
{
    return {QStringLiteral("all %1").arg(game)};
}

QList<BoardCommand> result(const QString& serverKind, const QString& name)
{
    return about(QStringLiteral("result"), name, isIgs(serverKind));
}

QList<BoardCommand> stored(const QString& serverKind, const QString& name)
{
    return about(QStringLiteral("stored"), name, isIgs(serverKind));
}

QList<BoardCommand> stats(const QString& name)
{
    return about(QStringLiteral("stats"), name, false);
}

QList<BoardCommand> trail(const QString& name)
{
    return about(QStringLiteral("trail"), name, false);
}

QList<BoardCommand> withArgument(const QString& word, const QString& argument)
{
    if (argument.isEmpty())
        return {};
    // Echo is on for these typed commands, unlike the others built here.
    return {{word + QLatin1Char(' ') + argument, 0, true}};
}

int autoForwardIntervalMs(int seconds)
{
    // 5 seconds give 5073 ms, and 0 seconds still give a positive interval.
    return seconds * 1000 + 73;
}

int continuousPlayIntervalMs(int seconds)
{
    // 5 seconds give 5059 ms, so the two intervals differ even for equal settings.
    return seconds * 1000 + 59;
}

} // namespace kel::BoardCommands
