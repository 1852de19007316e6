#pragma once

#include <QString>

#include <optional>

namespace kel {

class BoardModel;
class Prompter;
class ServerLink;
class SoundPlayer;

// The program's one-line argument dialog: the text the user left in the
// field (preset with `preset`), or nothing when cancelled.
class ArgumentPrompter
{
public:
    virtual ~ArgumentPrompter() = default;
    virtual std::optional<QString> askArgument(const QString& caption, const QString& preset) = 0;
};

enum class OwnGameCommand { Undo, Pass, Sealed, Done, Resign, Adjourn, Score };

// The commands with which the user ends or steers the game played on a
// board: their confirmations, the thank-you tell before done and resign,
// and the sealed move of an adjournment. On a full-screen board nothing is
// asked: a warning sound plays instead and the command leaves at once.
class OwnGameCommands
{
public:
    static constexpr int kThanksPauseMs = 800;

    // The commands go to the server echoed in the terminal.
    OwnGameCommands(ServerLink& link, Prompter& prompter, ArgumentPrompter& argument,
                    SoundPlayer& sound);

    // The commands act only on the user's own game on the server.
    static bool isAvailable(const BoardModel& board);
    // The user's opponent on the board; nobody when the user plays both sides.
    static QString opponentOf(const BoardModel& board);

    // Runs the command for the board; false when nothing was sent.
    bool run(OwnGameCommand command, const BoardModel& board, bool fullScreen);

    // "Resign" of a local game: true when the user confirms (the board is
    // then released by the caller).
    bool confirmLocalResign();

private:
    bool confirm(const QString& question, bool fullScreen);
    void thankAndSend(const BoardModel& board, const QString& command);
    QString adjournCommand(bool fullScreen);

    ServerLink& m_link;
    Prompter& m_prompter;
    ArgumentPrompter& m_argument;
    SoundPlayer& m_sound;
};

} // namespace kel
