/*
 * Turns a terminal line or a speaker's name into what the view passes on: a chat opening, a match
 * request or a command text. The functions only build values; sending and opening windows is left
 * to the caller. The connection record supplies the match defaults and tells IGS from other
 * servers.
 */
#include "server/terminal/SpeakerActions.h"

#include "common/ConnectionRecord.h"
#include "common/MatchDefaults.h"

namespace kel {

std::optional<ChatOpening> chatOpeningForLine(QStringView line)
{
    switch (classifyTerminalLine(line)) {
    case TerminalLineKind::Tell:
        return ChatOpening{QStringLiteral("tell"), terminalLineSpeaker(line), true, {}, false};
    case TerminalLineKind::Shout: return ChatOpening{QStringLiteral("shout"), {}, false, {}, false};
    case TerminalLineKind::Yell:
        return ChatOpening{QStringLiteral("yell"), yellChannel(line), true, {}, false};
    case TerminalLineKind::None: break;
    }
    return std::nullopt;
}

ChatOpening greetingFor(const QString& speaker)
{
    return ChatOpening{QStringLiteral("tell"), speaker, true,
                       QStringLiteral("Hi, ") + speaker + QLatin1Char('?'), true};
}

MatchRequest matchRequestFor(const QString& speaker, const ConnectionRecord& record)
{
    MatchRequest request;
    request.terms = termsWithDefaults(record, speaker, record.m_strDefColor);
    // 25 stones ask for an own match, any other number, such as 10, for an automatch.
    request.kind =
        record.m_nDefByoStones == 25 ? MatchRequestKind::OwnMatch : MatchRequestKind::OwnAutomatch;
    return request;
}

QString speakerQueryCommand(SpeakerQuery query, const QString& speaker,
                            const ConnectionRecord& record)
{
    // For "bob" this gives "result -bob" on IGS and "result bob" elsewhere; stats takes no dash.
    const QString igsDash = record.isIgs() ? QStringLiteral("-") : QString();
    switch (query) {
    case SpeakerQuery::Stats: return QStringLiteral("stats ") + speaker;
    case SpeakerQuery::Results: return QStringLiteral("result ") + igsDash + speaker;
    case SpeakerQuery::Stored: return QStringLiteral("stored ") + igsDash + speaker;
    }
    return {};
}

} // namespace kel
