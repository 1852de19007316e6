#pragma once

#include "common/ServerLink.h"

#include "common/ChatOpening.h"

namespace kel {

class ViewFanOut;
struct ConnectionRecord;

// The channel commands: joining, leaving and listing channels, and the chat
// window opened for a yell.
class ChannelCommands
{
public:
    static constexpr int LowestChannel = -1; // the channel dialog's range
    static constexpr int HighestChannel = 98;

    explicit ChannelCommands(ServerLink& link) : m_link(link), m_views(link.views()) {}

    // What the channel dialog starts with: the joined channel when there is
    // one, else the default channel.
    int channelDialogValue() const;
    // The dialog's OK: joins `channel` (0 means none, as -1) and, when asked,
    // makes it the default channel joined at log-in.
    void changeChannel(int channel, bool asDefault);
    void OnLeaveChannel();
    void OnListChannels();
    // The chat window for a yell on the joined channel.
    ChatOpening yellOpening() const;

private:
    ServerLink& m_link;
    ViewFanOut& m_views;
};

} // namespace kel
