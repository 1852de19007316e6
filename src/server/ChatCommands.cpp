/*
 * Supplies the chat window's verbs, stock phrases and field settings, and sends what the user
 * typed. A message is first split into lines by chatMessageLines; ChatSend then sends them one at
 * a time with a pause after each. sendLine picks the command form by verb and also copies lines
 * that belong to a game into that board's chat.
 */
#include "server/ChatCommands.h"

#include "common/BoardKind.h"
#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"
#include "server/ChatText.h"

#include <QCoreApplication>

namespace kel {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("kel", text);
}

} // namespace

QStringList chatVerbs()
{
    return {QStringLiteral("tell"), QStringLiteral("yell"),   QStringLiteral("shout"),
            QStringLiteral("say"),  QStringLiteral("kibitz"), QStringLiteral("chatter")};
}

QStringList chatStockPhrases()
{
    return {tr("Anyone 1/10?"),
            tr("Would you like to play a game?"),
            tr("Sorry, watching now."),
            tr("Thanks, but gotta go soon."),
            tr("I think b's leading."),
            tr("I think w's leading."),
            tr("Nice to meet you."),
            tr("Thanks for the game."),
            tr("Care for one more game?"),
            tr("See you later."),
            tr("Bye.")};
}

QStringList chatMessageLines(const QString& text)
{
    QString plain = text;
    // Must come before the lone CR is replaced, or "a", CR LF, "b" would split into three lines
    // with an empty one in the middle, and ChatSend treats an empty line of a yell as a command of
    // its own.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(u'\r', u'\n');
    plain.replace(QChar::LineSeparator, u'\n');
    plain.replace(QChar::ParagraphSeparator, u'\n');
    return plain.split(u'\n');
}

// Kibitz gets the game number only on an observed board, chatter on the user's own board as well.
// Any verb not tested here falls through to the defaults, as tell and yell do.
ChatFields ChatVerbChanged(QStringView verb, const ChatBoard& board)
{
    const bool playing = board.kind == BoardKind::OwnGame;
    const bool observing = board.kind == BoardKind::Observed;
    const QString game = QString::number(board.game);
    if (verb == u"shout")
        return {QString(), false, true};
    if (verb == u"say")
        return {QString(), false, playing};
    if (verb == u"kibitz")
        return observing ? ChatFields{game, true, true} : ChatFields{QString(), false, false};
    if (verb == u"chatter")
        return observing || playing ? ChatFields{game, true, true}
                                    : ChatFields{QString(), false, false};
    return {}; // tell, yell
}

void ChatCommands::ChatSend(const QString& verb, const QString& target, const QStringList& lines)
{
    // The pass after the last line reads an empty line: a yell then joins
    // the channel it was addressed to.
    for (qsizetype pass = 0; pass <= lines.size(); ++pass) {
        // Text beyond MaxLineLength is cut off, not carried over to another line.
        const QString line = pass < lines.size() ? lines[pass].left(MaxLineLength) : QString();
        // Yelling "hi" to channel 5 sends "yell \5 hi", then "yell \5" on the extra pass. Empty
        // lines within the message send the bare command too; with other verbs they send nothing
        // but still pause.
        if (!line.isEmpty())
            sendLine(verb, target, line);
        else if (verb == u"yell")
            m_link.SendCommand(QLatin1String("yell \\") + target, false);
        m_link.PauseSending(LinePauseMs);
    }
}

void ChatCommands::sendLine(const QString& verb, const QString& target, const QString& line)
{
    const QString command = verb + u' ' + target + u' ' + line;
    // The opponent must be non-empty before it is compared, otherwise a tell without a target
    // would match an empty opponent and land in the chat of the user's own game.
    const QString& opponent = m_link.record().m_strOpponent;
    if (verb == u"kibitz" || verb == u"chatter") {
        // Sent without echo, as the line is shown through the board chat instead.
        m_link.SendCommand(command, false);
        toBoardChat(chattext::leadingNumber(target), line);
    } else if (verb == u"say" || (verb == u"tell" && !opponent.isEmpty() && target == opponent)) {
        m_link.SendCommand(command, false);
        toBoardChat(GameNumber::OwnGame, line);
    } else if (verb == u"yell") {
        // An empty target leaves out the backslash and channel, giving "yell hi".
        m_link.SendCommand(target.isEmpty() ? QLatin1String("yell ") + line
                                            : QLatin1String("yell \\") + target + u' ' + line,
                           true);
    } else {
        m_link.SendCommand(command, true);
    }
}

void ChatCommands::toBoardChat(int game, const QString& line)
{
    // Game 0 would be a released board that keeps its number 0.
    if (game == 0)
        return;
    m_views.ToBoardChat(game, QLatin1String("**") + m_link.record().m_strUserId +
                                  QLatin1String("**: ") + line + QLatin1String("\r\n"));
}

} // namespace kel
