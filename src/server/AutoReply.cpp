/*
 * Answers says, tells and match offers on the user's behalf and handles the switch for doing so.
 * autoReplyFor only decides, turning the incoming text into a plan or nothing, and AutoReply
 * carries that plan out through the link. The menu functions work on the connection record alone.
 */
#include "server/AutoReply.h"

#include "common/ConnectionRecord.h"
#include "common/Prompter.h"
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

// Every reply this client sends begins with this tag.
constexpr QStringView ReplyTag = u"[Kelvara auto-reply]";

// The words after "*NAME*: " of a say or tell.
bool isAutoReply(QStringView text)
{
    // For "*bob*: hello" the words tested are "hello"; a text without a colon has no words and so
    // does not count as an automatic reply.
    const qsizetype colon = text.indexOf(u':');
    const QStringView words =
        colon < 0 ? QStringView() : chattext::skipSpaces(text.sliced(colon + 1));
    // The tag is part of the translatable texts, so a translation might not begin with it;
    // comparing with the whole texts still recognises replies in this client's own language.
    return words.startsWith(ReplyTag) || words == talkAutoReplyText() ||
           words == matchAutoReplyText();
}

} // namespace

QString talkAutoReplyText()
{
    return tr("[Kelvara auto-reply] Sorry. I cannot talk to you right now.");
}

QString matchAutoReplyText()
{
    return tr("[Kelvara auto-reply] Sorry. I cannot play a match right now.");
}

std::optional<AutoReplyPlan> autoReplyFor(QStringView text)
{
    AutoReplyPlan plan;
    QString name;
    QString reply;
    if (text.startsWith(u'*')) {
        if (isAutoReply(text))
            return std::nullopt;
        name = chattext::between(text, u'*', u'*').toString();
        reply = talkAutoReplyText();
    } else if (text.startsWith(u'<')) {
        // "<match NAME ...": the name starts after "<match ".
        name = text.size() > 7 ? chattext::firstWord(text.sliced(7)).toString() : QString();
        // A tag that closes right after the name, "<match bob>", yields "bob>" as its first word.
        if (name.endsWith(u'>'))
            name.chop(1);
        reply = matchAutoReplyText();
        plan.decline = QLatin1String("decline ") + name;
    } else {
        return std::nullopt;
    }
    // Drops the whole plan, including a decline already built from the empty name.
    if (name.isEmpty())
        return std::nullopt;
    plan.tell = QLatin1String("tell ") + name + u' ' + reply;
    plan.shown = reply;
    return plan;
}

// Does not look at m_bAutoResponse, so the switch has to be checked before calling this.
void AutoReply(QStringView text, ServerLink& link)
{
    const std::optional<AutoReplyPlan> plan = autoReplyFor(text);
    if (!plan)
        return;
    // Only match offers carry a decline, and it is sent ahead of the tell that explains it.
    if (!plan->decline.isEmpty())
        link.SendCommand(plan->decline, true);
    link.SendCommand(plan->tell, false);
    link.views().AppendToTerminal(plan->shown + QLatin1String("\r\n"));
}

void OnToggleAutoReply(ConnectionRecord& record, Prompter& prompter)
{
    record.m_bAutoResponse = !record.m_bAutoResponse;
    prompter.inform(record.m_bAutoResponse
                        ? tr("Now incoming calls and match requests will be automatically "
                             "answered by Kelvara.")
                        : tr("Now Auto-Reply feature of Kelvara has been disabled."));
}

QString autoReplyMenuText(const ConnectionRecord& record)
{
    if (!record.m_bConnected)
        return tr("Toggle &Auto-Reply");
    return record.m_bAutoResponse ? tr("Disable &Auto-Reply") : tr("Enable &Auto-Reply");
}

bool autoReplyEnabled(const ConnectionRecord& record)
{
    return record.m_bConnected;
}

} // namespace kel
