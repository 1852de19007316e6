/*
 * Sends the channel commands and keeps the record in step with them. Joining and leaving are both
 * "yell \N", with -1 for no channel, and m_nChannel is set right after the command is handed over,
 * without waiting for an answer. The dialog's starting value and the yell target are read back
 * from that field.
 */
#include "server/ChannelCommands.h"

#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"

#include <QCoreApplication>

namespace kel {

namespace {

QString joinCommand(int channel)
{
    return QLatin1String("yell \\") + QString::number(channel);
}

} // namespace

int ChannelCommands::channelDialogValue() const
{
    const ConnectionRecord& record = m_link.record();
    return record.m_nChannel >= 1 && record.m_nChannel <= HighestChannel ? record.m_nChannel
                                                                         : record.m_nDefaultChannel;
}

void ChannelCommands::changeChannel(int channel, bool asDefault)
{
    ConnectionRecord& record = m_link.record();
    // 0 becomes -1 before it is sent or stored, so changeChannel(0, true) sends "yell \-1" and
    // makes -1 the default too.
    if (channel == 0)
        channel = -1;
    m_link.SendCommand(joinCommand(channel), false);
    record.m_nChannel = channel;
    if (asDefault)
        record.m_nDefaultChannel = record.m_nChannel;
}

void ChannelCommands::OnLeaveChannel()
{
    m_link.SendCommand(joinCommand(-1), false);
    m_views.AppendToTerminal(
        QCoreApplication::translate("kel::ChannelCommands", ">> Leave channel") +
        QLatin1String("\r\n"));
    m_link.record().m_nChannel = -1;
}

void ChannelCommands::OnListChannels()
{
    m_link.SendCommand(QStringLiteral("channel"), true);
}

ChatOpening ChannelCommands::yellOpening() const
{
    const int channel = m_link.record().m_nChannel;
    return ChatOpening{QStringLiteral("yell"), channel >= 1 ? QString::number(channel) : QString(),
                       true, QString(), false};
}

} // namespace kel
