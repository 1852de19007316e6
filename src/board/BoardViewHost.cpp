/*
 * Reads and writes the flags straight in the shared connection record, without a copy.
 */
#include "board/BoardViewHost.h"

#include "common/ConnectionRecord.h"

namespace kel {

bool ConnectionViewHost::isConnected() const
{
    return m_record.m_bConnected;
}

void ConnectionViewHost::setFullScreen(bool on)
{
    m_record.m_bFullScreen = on;
}

} // namespace kel
