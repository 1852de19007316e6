/*
 * Works out the command text that answers a match request, without sending anything. matchAnswer
 * compares the terms as shown with the terms as left and tries its cases in order, the first that
 * fits deciding between "automatch", a refusal and "match". declineCommand and statsCommand need
 * no terms, just the opponent's name and, for a decline, the kind of request.
 */
#include "match/MatchAnswer.h"

#include <QCoreApplication>

namespace kel {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("kel", text);
}

// Leaves the opponent out, because a changed name matters to a server automatch but not to the
// user's own. Colours "b" and "B" count as the same.
bool sameTerms(const MatchTerms& a, const MatchTerms& b)
{
    return a.colour.compare(b.colour, Qt::CaseInsensitive) == 0 && a.size == b.size &&
           a.time == b.time && a.byoyomiTime == b.byoyomiTime && a.byoyomiStones == b.byoyomiStones;
}

bool fromServer(MatchRequestKind kind)
{
    return kind == MatchRequestKind::ServerProposal || kind == MatchRequestKind::ServerAutomatch;
}

} // namespace

MatchAnswer matchAnswer(MatchRequestKind kind, const MatchTerms& before, const MatchTerms& after)
{
    if (after.opponent.isEmpty())
        return {QString(), tr("Need opponent name to play")};
    const bool changedTerms = !sameTerms(before, after);
    const bool changedAny = changedTerms || before.opponent != after.opponent;
    const QString automatch = QLatin1String("automatch ") + after.opponent;
    // The server's automatch offer stands only for the player who made it;
    // the user's own automatch goes to whomever the user names.
    if ((kind == MatchRequestKind::ServerAutomatch && !changedAny) ||
        (kind == MatchRequestKind::OwnAutomatch && !changedTerms))
        return {automatch, QString()};
    if (kind == MatchRequestKind::OwnMatch && !changedTerms &&
        after.colour.compare(u"auto", Qt::CaseInsensitive) == 0)
        return {automatch, QString()};
    // Comes after the automatch cases on purpose: an untouched server automatch with 10 stones is
    // still accepted, while the same offer with its size changed from 19 to 13 is refused here.
    if (after.byoyomiStones != MatchTerms::StandardStones)
        return {QString(), tr("Byoyomi stone should be 25")};
    return {QStringLiteral("match %1 %2 %3 %4 %5")
                .arg(after.opponent, after.colour)
                .arg(after.size)
                .arg(after.time)
                .arg(after.byoyomiTime),
            QString()};
}

QString declineCommand(MatchRequestKind kind, const QString& opponent)
{
    if (!fromServer(kind) || opponent.isEmpty())
        return QString();
    return QLatin1String("decline ") + opponent;
}

QString statsCommand(const QString& opponent)
{
    return QLatin1String("stats ") + opponent;
}

} // namespace kel
