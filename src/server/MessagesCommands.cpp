/*
 * Turns message actions into commands on the server link, which must outlive this object.
 */
#include "server/MessagesCommands.h"

#include "common/ServerLink.h"

namespace kel {

void MessagesCommands::read()
{
    m_link.SendCommand(QStringLiteral("message"), false);
}

void MessagesCommands::erase()
{
    m_link.SendCommand(QStringLiteral("erase"), false);
}

bool MessagesCommands::send(const QString& recipient, const QStringList& lines)
{
    // A recipient of blanks only counts as empty.
    const QString to = recipient.trimmed();
    if (to.isEmpty())
        return false;
    // One more pass than there are lines, as the chat window does.
    for (qsizetype pass = 0; pass <= lines.size(); ++pass) {
        // Two lines give three passes: two commands, three pauses. An empty line sends nothing but
        // still pauses.
        if (pass < lines.size() && !lines[pass].isEmpty())
            m_link.SendCommand(QLatin1String("message ") + to + u' ' + lines[pass], true);
        m_link.PauseSending(LinePauseMs);
    }
    return true;
}

} // namespace kel
