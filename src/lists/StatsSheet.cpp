/*
 * Keeps the last player's fields and the list of names, and turns button presses into server
 * commands. Reply lines come in through addLine(), while update(), result() and stored() pass
 * their name through takeName() before sending.
 */
#include "lists/StatsSheet.h"

#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"

namespace kel {

void StatsSheet::startSession(StatsLayout layout)
{
    m_layout = layout;
    // A fresh object also brings back the default texts of the extended fields; the history is
    // left alone.
    m_fields = StatsFields();
}

bool StatsSheet::addLine(QStringView line)
{
    const StatsLineUse use = applyStatsLine(m_layout, line, m_fields);
    if (use == StatsLineUse::Stored && line.startsWith(u"Player: "))
        remember(m_fields.player);
    return use != StatsLineUse::Unknown;
}

void StatsSheet::update(const QString& name)
{
    const QString player = takeName(name);
    if (!player.isEmpty())
        send(QLatin1String("stats ") + player);
}

void StatsSheet::result(const QString& name)
{
    const QString player = takeName(name);
    // For bob this sends "result -bob" on IGS and "result bob" elsewhere.
    if (!player.isEmpty())
        send((m_link.record().isIgs() ? QLatin1String("result -") : QLatin1String("result ")) +
             player);
}

void StatsSheet::stored(const QString& name)
{
    const QString player = takeName(name);
    if (player.isEmpty())
        return;
    const bool igs = m_link.record().isIgs();
    send((igs ? QLatin1String("stored -") : QLatin1String("stored ")) + player);
    if (!igs)
        m_link.views().showListTab(ListKind::Stored);
}

QString StatsSheet::takeName(const QString& name)
{
    QString player = name.trimmed();
    remember(player);
    return player;
}

void StatsSheet::remember(const QString& name)
{
    // Names differing only in case are kept separately. CStatsDlg::showHistory() relies on names
    // being added at the end and not removed.
    if (!name.isEmpty() && !m_history.contains(name))
        m_history.append(name);
}

void StatsSheet::send(const QString& command)
{
    m_link.SendCommand(command, false);
}

} // namespace kel
