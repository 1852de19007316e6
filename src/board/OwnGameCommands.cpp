/*
 * Turns a chosen command into the text sent over the server link, after checking the board and,
 * where needed, asking the user. Undo, pass and sealed go out directly; done and resign pass
 * through a confirmation and then the thanks, while adjourn builds its own text first. The class
 * keeps no state of its own between calls, only references to the services it uses, which must
 * outlive it.
 */
#include "board/OwnGameCommands.h"

#include "board/BoardModel.h"
#include "common/BoardKind.h"
#include "common/Prompter.h"
#include "common/ServerLink.h"
#include "common/SoundPlayer.h"

#include <QCoreApplication>

namespace kel {

namespace {

QString trimmedLeft(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

} // namespace

OwnGameCommands::OwnGameCommands(ServerLink& link, Prompter& prompter, ArgumentPrompter& argument,
                                 SoundPlayer& sound)
    : m_link(link), m_prompter(prompter), m_argument(argument), m_sound(sound)
{
}

bool OwnGameCommands::isAvailable(const BoardModel& board)
{
    return board.gameNumber() > 0 && board.kind() == BoardKind::OwnGame;
}

// The opponent's name is the one on the side the user does not hold; with any other colour value
// the result is empty, which thankAndSend takes as nobody to thank.
QString OwnGameCommands::opponentOf(const BoardModel& board)
{
    if (board.myColour() == kWhite)
        return board.blackName();
    if (board.myColour() == kBlack)
        return board.whiteName();
    return {};
}

bool OwnGameCommands::run(OwnGameCommand command, const BoardModel& board, bool fullScreen)
{
    // Handled before the availability test, so the notice appears on any board, even one without a
    // server game.
    if (command == OwnGameCommand::Score) {
        m_prompter.inform(
            QCoreApplication::translate("kel::OwnGameCommands", "Not Implemented yet"));
        return false;
    }
    if (!isAvailable(board))
        return false;

    switch (command) {
    case OwnGameCommand::Undo: m_link.SendCommand(QStringLiteral("undo"), true); return true;
    case OwnGameCommand::Pass: m_link.SendCommand(QStringLiteral("pass"), true); return true;
    case OwnGameCommand::Sealed: m_link.SendCommand(QStringLiteral("sealed"), true); return true;
    case OwnGameCommand::Done:
        if (!confirm(QCoreApplication::translate("kel::OwnGameCommands", "Are you really done?"),
                     fullScreen))
            return false;
        thankAndSend(board, QStringLiteral("done"));
        return true;
    case OwnGameCommand::Resign:
        if (!confirm(QCoreApplication::translate("kel::OwnGameCommands", "Resign this game?"),
                     fullScreen))
            return false;
        thankAndSend(board, QStringLiteral("resign"));
        return true;
    case OwnGameCommand::Adjourn: {
        const QString text = adjournCommand(fullScreen);
        // Empty text can only mean that the dialog was cancelled, since adjournCommand otherwise
        // returns at least "adjourn".
        if (text.isEmpty())
            return false;
        m_link.SendCommand(text, true);
        return true;
    }
    // Already answered above; the case keeps the switch complete over the enumeration.
    case OwnGameCommand::Score: break;
    }
    return false;
}

// Asks directly, without the full-screen shortcut of confirm(), and sends nothing.
bool OwnGameCommands::confirmLocalResign()
{
    return m_prompter.askYesNo(
        QCoreApplication::translate("kel::OwnGameCommands", "Resign this game?"));
}

bool OwnGameCommands::confirm(const QString& question, bool fullScreen)
{
    // A full-screen board has no room for questions: a warning sound instead.
    if (fullScreen) {
        m_sound.play(Sound::Refused);
        return true;
    }
    return m_prompter.askYesNo(question);
}

void OwnGameCommands::thankAndSend(const BoardModel& board, const QString& command)
{
    // With nobody to thank (both sides played by the user) the tell is left out.
    const QString opponent = opponentOf(board);
    // The tell goes out ahead of the command that ends the game and hands the pause to
    // SendCommand.
    if (!opponent.isEmpty())
        m_link.SendCommand(QStringLiteral("tell ") + opponent +
                               QStringLiteral(" Thanks for the game."),
                           true, kThanksPauseMs);
    m_link.SendCommand(command, true);
}

QString OwnGameCommands::adjournCommand(bool fullScreen)
{
    QString plain = QStringLiteral("adjourn");
    if (fullScreen) {
        m_sound.play(Sound::Refused);
        return plain;
    }
    const std::optional<QString> answer = m_argument.askArgument(
        QCoreApplication::translate("kel::OwnGameCommands", "Confirm Adjourn!"),
        QCoreApplication::translate("kel::OwnGameCommands", "Sealed Move Here"));
    if (!answer)
        return {};
    // A sealed move looks like a point: a letter, then a row from 1 to 19.
    const QString sealed = trimmedLeft(*answer);
    // Only the second character is tested for a digit: "D16" gives "adjourn D16", while the
    // untouched preset "Sealed Move Here" has an "e" there and gives a plain "adjourn". The size
    // test comes first so that at(1) is never read from a shorter answer.
    if (sealed.size() >= 2 && sealed.at(1) >= QLatin1Char('1') && sealed.at(1) <= QLatin1Char('9'))
        return plain + QLatin1Char(' ') + sealed;
    return plain;
}

} // namespace kel
