#pragma once

#include "common/MatchRequestKind.h"

#include <QModelIndex>
#include <QString>

namespace kel {

class ServerLink;
class WhoModel;
struct ConnectionRecord;

// The commands of the who list's two popups, by the program's command ids.
enum class WhoCommand {
    Tell = 32861,
    Match = 32862,
    Stats = 32859,
    Result = 32860,
    Stored = 32901,
    Who = 32972,
    User = 32973,
    Broadcast = 33028,
};

// What the who list's commands do with the item selected in the tree (an
// invalid index: nothing selected). The player commands belong to the popup
// of a selected player, the others to the popup of a node or of nothing.
class WhoCommands
{
public:
    WhoCommands(ServerLink& link, const WhoModel& model) : m_link(link), m_model(model) {}

    static bool isPlayerCommand(WhoCommand command);
    bool isShown(WhoCommand command, const QModelIndex& selected) const;
    bool isEnabled(WhoCommand command, const QModelIndex& selected) const;
    // Runs the command when it is enabled.
    void run(WhoCommand command, const QModelIndex& selected);

    // The texts "&Who" and "&User" send with a node (WhoTree.h numbering, -1
    // for none) selected.
    static QString whoQuery(int node);
    static QString userQuery(int node, bool igs);
    // The terms of a match proposal to a player of the given rank (without
    // "*", with "*" when established) and the kind of request they make.
    static QString matchTerms(const ConnectionRecord& record, const QString& name,
                              const QString& rank);
    static MatchRequestKind matchKind(const ConnectionRecord& record, const QString& terms);

private:
    void tell(const QString& name);
    void match(const QModelIndex& player);
    void broadcast(int rankNode);

    ServerLink& m_link;
    const WhoModel& m_model;
};

} // namespace kel
