/*
 * Feeds the lines of a who reply into a three-level item model of groups, ranks and players. Entry
 * lines add players to the pending list of their rank, and commit moves them to the shown list,
 * the one that rowCount, index and data work from. A header line empties both lists, while a
 * trailer commits what is left and sorts. No node objects exist: an index carries an internal id
 * from which its level and its parent are computed.
 */
#include "lists/WhoModel.h"

#include <QTimer>

#include <algorithm>
#include <numeric>

namespace kel {

namespace {

// Internal ids: groups 1..7, rank nodes 100 + their rank number, players
// 1000 + the rank number of their node.
constexpr quintptr GroupBase = 1;
// Rank ids run from 100 to 140 and player ids from 1000 to 1040, so the levels never overlap and
// testing the highest base first tells them apart. Players under one rank share an id and differ
// by row.
constexpr quintptr RankBase = 100;
constexpr quintptr PlayerBase = 1000;

// Position in m_ranks: node 7 gives 0. A group node would give a negative number, so callers must
// pass a rank node.
int rankNumber(int node)
{
    return node - who::GroupCount;
}

} // namespace

WhoModel::WhoModel(QObject* parent) : QAbstractItemModel(parent) {}

void WhoModel::addLine(QStringView line)
{
    switch (whoLineKind(line)) {
    case WhoLineKind::Header: clearPlayers(); return;
    case WhoLineKind::Entries:
        add(leftWhoHalf(line));
        add(rightWhoHalf(line));
        return;
    case WhoLineKind::Trailer:
        // Committing first brings the last pending players into the sort. A timer still under way
        // then finds nothing to add, unless new lines came in meanwhile.
        commit();
        sortPlayers();
        return;
    case WhoLineKind::Other: return;
    }
}

void WhoModel::add(QStringView half)
{
    const std::optional<WhoPlayer> player = parseWhoHalf(half);
    if (!player)
        return;
    // The rank number needs no check, because parseWhoHalf files each player it returns under a
    // rank node.
    m_ranks[rankNumber(player->node)].pending.append(
        Entry{player->displayText(), player->matchRank, player->looking});
    scheduleCommit();
}

void WhoModel::scheduleCommit()
{
    // One timer serves all lines that arrive before control returns to the event loop; the flag
    // stays set until commit runs.
    if (m_bCommitScheduled)
        return;
    m_bCommitScheduled = true;
    QTimer::singleShot(0, this, &WhoModel::commit);
}

void WhoModel::commit()
{
    m_bCommitScheduled = false;
    for (int r = 0; r < who::RankCount; ++r) {
        RankNode& rank = m_ranks[r];
        if (rank.pending.isEmpty())
            continue;
        // New players go below those shown: with 3 shown and 2 pending, rows 3 to 4 are announced.
        const int first = int(rank.shown.size());
        beginInsertRows(createIndex(r, 0, RankBase + r), first,
                        first + int(rank.pending.size()) - 1);
        // The shown list may change only between the begin and end calls, or views would see a row
        // count that does not match what was announced.
        rank.shown.append(std::move(rank.pending));
        // A list that was moved from is not guaranteed to be empty, and leftovers would be added
        // again by the next commit.
        rank.pending.clear();
        endInsertRows();
    }
}

void WhoModel::clearPlayers()
{
    for (int r = 0; r < who::RankCount; ++r) {
        RankNode& rank = m_ranks[r];
        // Pending players were never announced to the views, so they can go without a signal.
        rank.pending.clear();
        // An empty node would announce rows 0 to -1, which is not a valid range.
        if (rank.shown.isEmpty())
            continue;
        beginRemoveRows(createIndex(r, 0, RankBase + r), 0, int(rank.shown.size()) - 1);
        rank.shown.clear();
        endRemoveRows();
    }
}

// Orders each rank's players by display text, ignoring case; equal texts keep their order of
// arrival. It is announced as a layout change, not a reset, so that selections and other
// persistent indexes can follow their players.
void WhoModel::sortPlayers()
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // newRow[r][old row] = the row the player moves to.
    std::array<QList<int>, who::RankCount> newRow;
    for (int r = 0; r < who::RankCount; ++r) {
        QList<Entry>& shown = m_ranks[r].shown;
        // Holds the old row for each new row, the inverse of newRow. For players b, c, a it
        // becomes 2, 0, 1, and newRow becomes 1, 2, 0.
        QList<int> order(shown.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&shown](int a, int b) {
            return shown[a].display.compare(shown[b].display, Qt::CaseInsensitive) < 0;
        });
        QList<Entry> sorted;
        sorted.reserve(shown.size());
        newRow[r].resize(shown.size());
        for (int i = 0; i < order.size(); ++i) {
            // Moving out of the old list is fine here: the comparisons are over and each old row
            // occurs once in order.
            sorted.append(std::move(shown[order[i]]));
            newRow[r][order[i]] = i;
        }
        shown = std::move(sorted);
    }
    // Fetched after layoutAboutToBeChanged, because views may create persistent indexes in answer
    // to that signal.
    const QModelIndexList persistent = persistentIndexList();
    for (const QModelIndex& old : persistent) {
        const int node = rankNodeOfPlayer(old);
        // Groups and ranks keep their rows, so player indexes alone need remapping.
        if (node >= 0)
            changePersistentIndex(old,
                                  index(newRow[rankNumber(node)][old.row()], 0, nodeIndex(node)));
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int WhoModel::nodeOf(const QModelIndex& index)
{
    if (!index.isValid())
        return -1;
    // Id 1 gives node 0, and id 103 gives node 10.
    const quintptr id = index.internalId();
    if (id >= PlayerBase)
        return -1;
    if (id >= RankBase)
        return who::GroupCount + int(id - RankBase);
    return int(id - GroupBase);
}

int WhoModel::rankNodeOfPlayer(const QModelIndex& index)
{
    if (!index.isValid() || index.internalId() < PlayerBase)
        return -1;
    return who::GroupCount + int(index.internalId() - PlayerBase);
}

const WhoModel::Entry* WhoModel::entry(const QModelIndex& index) const
{
    const int node = rankNodeOfPlayer(index);
    if (node < 0)
        return nullptr;
    const QList<Entry>& shown = m_ranks[rankNumber(node)].shown;
    // The row check covers an index kept from before the players were cleared. The pointer holds
    // only until the shown list next changes.
    return index.row() < shown.size() ? &shown[index.row()] : nullptr;
}

const QList<WhoModel::Entry>& WhoModel::players(int rankNode) const
{
    return m_ranks[rankNumber(rankNode)].shown;
}

QModelIndex WhoModel::nodeIndex(int node) const
{
    if (who::isGroup(node))
        return createIndex(node, 0, GroupBase + node);
    if (who::isRank(node)) {
        const int group = who::groupOf(node);
        // The row counts from the group's first rank: " 3d" is node 13 in a group starting at 12,
        // so it gets row 1 and id 106.
        return createIndex(node - who::firstRankOf(group), 0, RankBase + rankNumber(node));
    }
    return {};
}

int WhoModel::playerCount() const
{
    // Pending players are not counted until commit shows them.
    int count = 0;
    for (const RankNode& rank : m_ranks)
        count += int(rank.shown.size());
    return count;
}

QModelIndex WhoModel::index(int row, int column, const QModelIndex& parent) const
{
    // A player has a row count of 0, so past this check a valid parent is a group or a rank.
    if (column != 0 || row < 0 || row >= rowCount(parent))
        return {};
    if (!parent.isValid())
        return nodeIndex(row);
    const int node = nodeOf(parent);
    if (who::isGroup(node))
        return nodeIndex(who::firstRankOf(node) + row);
    // The id names the rank the player belongs to, which lets parent answer without a search.
    return createIndex(row, 0, PlayerBase + rankNumber(node));
}

QModelIndex WhoModel::parent(const QModelIndex& child) const
{
    const int rankNode = rankNodeOfPlayer(child);
    if (rankNode >= 0)
        return nodeIndex(rankNode);
    const int node = nodeOf(child);
    return who::isRank(node) ? nodeIndex(who::groupOf(node)) : QModelIndex();
}

int WhoModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return who::GroupCount;
    const int node = nodeOf(parent);
    if (who::isGroup(node))
        return who::rankCountOf(node);
    if (who::isRank(node))
        return int(m_ranks[rankNumber(node)].shown.size());
    return 0;
}

int WhoModel::columnCount(const QModelIndex&) const
{
    return 1;
}

bool WhoModel::hasChildren(const QModelIndex& parent) const
{
    // Group and rank nodes show an expand button even when empty.
    return !parent.isValid() || nodeOf(parent) >= 0;
}

QVariant WhoModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (const Entry* player = entry(index)) {
        if (role == Qt::DisplayRole)
            return player->display;
        if (role == IconRole)
            return int(player->looking ? WhoIcon::LookingPlayer : WhoIcon::Player);
        // Ends here so that a player never falls through to the folder answers below.
        return {};
    }
    if (role == Qt::DisplayRole)
        return who::nodeText(nodeOf(index));
    if (role == IconRole)
        return int(WhoIcon::Folder);
    return {};
}

} // namespace kel
