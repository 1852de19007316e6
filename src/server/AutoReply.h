#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kel {

class ServerLink;
class Prompter;
class ViewFanOut;
struct ConnectionRecord;

// The automatic reply to a say, a tell or a match offer while it is switched
// on: what is sent and shown.
struct AutoReplyPlan
{
    QString decline; // "decline NAME" (echoed) for a match offer, else empty
    QString tell;    // "tell NAME REPLY" (silent)
    QString shown;   // the reply, for the terminal
};

// The reply texts.
QString talkAutoReplyText();  // to says and tells
QString matchAutoReplyText(); // to match offers

// The plan for a text that begins "*NAME*" (a say or a tell) or "<match NAME"
// (a match offer tag). Nothing for other texts, for a text without a name,
// and for a text that is itself an automatic reply, so that two clients that
// both answer automatically do not answer each other without end.
std::optional<AutoReplyPlan> autoReplyFor(QStringView text);

// Carries the plan out: the decline with echo, the tell silently, the reply
// shown in the terminal.
void AutoReply(QStringView text, ServerLink& link);

// The menu command: switches the reply on or off and says so in a message box.
void OnToggleAutoReply(ConnectionRecord& record, Prompter& prompter);
// Its menu text, and whether it is enabled (only while connected).
QString autoReplyMenuText(const ConnectionRecord& record);
bool autoReplyEnabled(const ConnectionRecord& record);

} // namespace kel
