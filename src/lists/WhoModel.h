#pragma once

#include "lists/WhoLine.h"
#include "lists/WhoTree.h"

#include <QAbstractItemModel>
#include <QList>

#include <array>

namespace kel {

// The picture an item of the who tree shows (the windows draw it).
enum class WhoIcon { Folder, Player, LookingPlayer };

// The who tree: 7 group nodes, under them the 41 rank nodes (both always
// there and always expandable), under those the players of the last who
// reply. Lines come in one at a time; what they add shows in batches: at the
// trailer, at the next header, and once control is back in the event loop,
// so a reply of thousands of lines changes the views a few times, not once
// a line.
class WhoModel final : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Role { IconRole = Qt::UserRole + 1 };

    // A player as the tree keeps it.
    struct Entry
    {
        QString display;   // "%-12s (%3s Idle)"
        QString matchRank; // the opponent's rank of a match proposal, without "*"
        bool looking = false;
    };

    explicit WhoModel(QObject* parent = nullptr);

    // One line of a who reply, code and blank removed.
    void addLine(QStringView line);
    // Shows what the lines since the last batch added.
    void commit();

    // The node (WhoTree.h numbering) an index stands for, -1 for a player or none.
    static int nodeOf(const QModelIndex& index);
    // For a player: its rank node and its row there; -1 otherwise.
    static int rankNodeOfPlayer(const QModelIndex& index);
    bool isPlayer(const QModelIndex& index) const { return rankNodeOfPlayer(index) >= 0; }
    const Entry* entry(const QModelIndex& index) const;
    const QList<Entry>& players(int rankNode) const;
    QModelIndex nodeIndex(int node) const;
    int playerCount() const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct RankNode
    {
        QList<Entry> shown;
        QList<Entry> pending;
    };

    void clearPlayers();
    void sortPlayers();
    void add(QStringView half);
    void scheduleCommit();

    std::array<RankNode, who::RankCount> m_ranks;
    bool m_bCommitScheduled = false;
};

} // namespace kel
