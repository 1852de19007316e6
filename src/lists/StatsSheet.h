#pragma once

#include "lists/StatsLine.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace kel {

class ServerLink;

// The statistics window's content and what its buttons send: the fields of
// the player last shown, in the layout of the server logged in to, and the
// history of every name shown or asked about. The fields start again at
// each log-in; the history lasts as long as the program.
class StatsSheet
{
public:
    explicit StatsSheet(ServerLink& link) : m_link(link) {}

    // A new session on a server of this layout: empty fields.
    void startSession(StatsLayout layout);
    StatsLayout layout() const { return m_layout; }
    const StatsFields& fields() const { return m_fields; }
    // Oldest first, each name once.
    const QStringList& history() const { return m_history; }

    // One line of a stats reply; false when it is none of the window's (the
    // terminal shows it). A "Player: " line's name joins the history.
    bool addLine(QStringView line);

    // The buttons, with the text of the player field: nothing is sent for an
    // empty name; the name joins the history. All go out without echo.
    // Update is also what picking a name from the history does.
    void update(const QString& name);
    void result(const QString& name);
    // On servers other than IGS the stored list's tab comes forward.
    void stored(const QString& name);

private:
    // The trimmed name, added to the history; empty when there is none.
    QString takeName(const QString& name);
    void remember(const QString& name);
    void send(const QString& command);

    ServerLink& m_link;
    StatsLayout m_layout = StatsLayout::Basic;
    StatsFields m_fields;
    QStringList m_history;
};

} // namespace kel
