/*
 * Decides which who-list commands apply to a selection and carries them out. run first asks
 * isEnabled, which in turn asks isShown, so the handlers behind it may rely on a connection and a
 * fitting selection. The command texts come from static helpers that depend only on their
 * arguments; the results go out through the server link or open a view.
 */
#include "lists/WhoCommands.h"

#include "common/ChatOpening.h"
#include "common/ConnectionRecord.h"
#include "common/MatchDefaults.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"
#include "lists/RankCompare.h"
#include "lists/WhoModel.h"

#include <QStringList>

namespace kel {

namespace {

constexpr int BroadcastSpacingMs = 500;

} // namespace

// The switch has no default, so a compiler can warn when a new command is not sorted here. The
// last return covers values outside the enum.
bool WhoCommands::isPlayerCommand(WhoCommand command)
{
    switch (command) {
    case WhoCommand::Tell:
    case WhoCommand::Match:
    case WhoCommand::Stats:
    case WhoCommand::Result:
    case WhoCommand::Stored: return true;
    case WhoCommand::Who:
    case WhoCommand::User:
    case WhoCommand::Broadcast: return false;
    }
    return false;
}

// The two sides must agree: Tell is shown with a player selected, Who with a node or with nothing.
bool WhoCommands::isShown(WhoCommand command, const QModelIndex& selected) const
{
    return isPlayerCommand(command) == m_model.isPlayer(selected);
}

bool WhoCommands::isEnabled(WhoCommand command, const QModelIndex& selected) const
{
    if (!m_link.record().m_bConnected || !isShown(command, selected))
        return false;
    // Broadcast needs more than a connection: the selected node must be a rated rank, whose
    // players are then addressed.
    if (command == WhoCommand::Broadcast)
        return who::isRatedRank(WhoModel::nodeOf(selected));
    // A player command also needs the model's entry, which match reads without a check of its own.
    return !isPlayerCommand(command) || m_model.entry(selected);
}

void WhoCommands::run(WhoCommand command, const QModelIndex& selected)
{
    // The check is repeated here because a double click reaches this method without a popup; on a
    // tree node, Tell stops at this point.
    if (!isEnabled(command, selected))
        return;
    const bool igs = m_link.record().isIgs();
    const WhoModel::Entry* player = m_model.entry(selected);
    // The name stays empty for the node commands, which do not use it.
    const QString name = player ? nameOfWhoEntry(player->display) : QString();
    switch (command) {
    case WhoCommand::Tell: tell(name); return;
    case WhoCommand::Match: match(selected); return;
    case WhoCommand::Stats: m_link.SendCommand(QLatin1String("stats ") + name, false); return;
    case WhoCommand::Result:
        m_link.SendCommand((igs ? QLatin1String("result -") : QLatin1String("result ")) + name,
                           false);
        return;
    case WhoCommand::Stored:
        // For ann, IGS gets "stored -ann" and the current tab stays; other servers get "stored
        // ann" and the stored tab comes forward.
        if (igs) {
            m_link.SendCommand(QLatin1String("stored -") + name, false);
        } else {
            m_link.SendCommand(QLatin1String("stored ") + name, false);
            m_link.views().showListTab(ListKind::Stored);
        }
        return;
    case WhoCommand::Who: m_link.SendCommand(whoQuery(WhoModel::nodeOf(selected)), false); return;
    case WhoCommand::User:
        m_link.SendCommand(userQuery(WhoModel::nodeOf(selected), igs), false);
        m_link.views().showListTab(ListKind::User);
        return;
    case WhoCommand::Broadcast: broadcast(WhoModel::nodeOf(selected)); return;
    }
}

// A node without a range, such as -1 for no selection, falls back to "all", giving "who all o".
QString WhoCommands::whoQuery(int node)
{
    const QString range = who::queryRange(node);
    return QLatin1String("who ") + (range.isEmpty() ? QStringLiteral("all") : range) +
           QLatin1String(" o");
}

// Only IGS gets a range; elsewhere the node is ignored and the plain "user" is sent.
QString WhoCommands::userQuery(int node, bool igs)
{
    const QString range = igs ? who::queryRange(node) : QString();
    return range.isEmpty() ? QStringLiteral("user") : QLatin1String("user ") + range;
}

// Sends no command itself: it passes the chat view the player's name and an opening text such as
// "Hi, ann?".
void WhoCommands::tell(const QString& name)
{
    m_link.views().openChat(ChatOpening{QStringLiteral("tell"), name, true,
                                        QLatin1String("Hi, ") + name + QLatin1Char('?'), true});
}

QString WhoCommands::matchTerms(const ConnectionRecord& record, const QString& name,
                                const QString& rank)
{
    // A positive comparison proposes "W" and a negative one "B"; equal ranks take the default
    // colour from the record.
    const int order = CompareRanks(record.m_strRank, rank);
    const QString colour =
        order > 0 ? QStringLiteral("W") : (order < 0 ? QStringLiteral("B") : record.m_strDefColor);
    return termsWithDefaults(record, name, colour);
}

// The colour is read as the second word of the terms, as in "ann auto", so it must stay right
// behind the name there. Case does not matter.
MatchRequestKind WhoCommands::matchKind(const ConnectionRecord& record, const QString& terms)
{
    // An "auto" colour (the default on equal ranks) can only be an automatch.
    const bool automatic =
        terms.section(QLatin1Char(' '), 1, 1).compare(QLatin1String("auto"), Qt::CaseInsensitive) ==
        0;
    return automatic || record.m_nDefByoStones != 25 ? MatchRequestKind::OwnAutomatch
                                                     : MatchRequestKind::OwnMatch;
}

// The selection must have an entry, which run has made sure of. The star stands in the first word
// of the display text and not in matchRank, so it is added to the rank before the comparison.
void WhoCommands::match(const QModelIndex& player)
{
    const WhoModel::Entry* entry = m_model.entry(player);
    const QString name = nameOfWhoEntry(entry->display);
    const bool established = entry->display.section(QLatin1Char(' '), 0, 0).contains(u'*');
    const QString rank = entry->matchRank + (established ? QStringLiteral("*") : QString());
    const QString terms = matchTerms(m_link.record(), name, rank);
    m_link.views().showMatchRequest(terms, matchKind(m_link.record(), terms));
}

void WhoCommands::broadcast(int rankNode)
{
    const QString own = m_link.record().m_strUserId;
    // Copied: the sends may bring a new who reply before the loop ends.
    const QList<WhoModel::Entry> players = m_model.players(rankNode);
    for (const WhoModel::Entry& player : players) {
        const QString name = nameOfWhoEntry(player.display);
        // The user's own entry can be among the players of the rank and must not get the proposal.
        if (name == own)
            continue;
        m_link.SendCommand(QLatin1String("tell ") + name +
                               QLatin1String(" Would you like to play a game?"),
                           true, BroadcastSpacingMs);
    }
}

} // namespace kel
