#pragma once

#include <QList>
#include <QString>

namespace kel {

// A command that a board sends to the server, and the pause before the next one.
struct BoardCommand
{
    QString text;
    int pauseMs = 0;
    bool echo = false;

    friend bool operator==(const BoardCommand& a, const BoardCommand& b)
    {
        return a.text == b.text && a.pauseMs == b.pauseMs && a.echo == b.echo;
    }
};

// The server commands of a board's menus. Player names are cut at their
// first '*', which marks a rank suffix on some servers.
namespace BoardCommands {

QString playerName(const QString& name);

// "Refresh Board": the whole record on IGS, the times elsewhere, then a refresh.
QList<BoardCommand> refresh(const QString& serverKind, int game);
BoardCommand unobserve(int game);
BoardCommand observers(int game);
// "result", "stored": IGS takes the name behind a '-'. Empty names send nothing.
QList<BoardCommand> result(const QString& serverKind, const QString& name);
QList<BoardCommand> stored(const QString& serverKind, const QString& name);
QList<BoardCommand> stats(const QString& name);
QList<BoardCommand> trail(const QString& name);
// "addtime", "komi", "handicap", "title" with the text typed in their prompt;
// an empty text sends nothing (the caller shows "Needs argument").
QList<BoardCommand> withArgument(const QString& word, const QString& argument);

// The intervals the auto-forward and continuous-play setups make of seconds.
int autoForwardIntervalMs(int seconds);
int continuousPlayIntervalMs(int seconds);

} // namespace BoardCommands

} // namespace kel
