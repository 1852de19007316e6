#pragma once

#include "common/ConnectionRecord.h"

#include <QString>

namespace kel {

// The terms of a match the user proposes with the record's match defaults:
// "OPPONENT COLOUR SIZE TIME BYOTIME STONES", as the match request window
// reads them.
inline QString termsWithDefaults(const ConnectionRecord& record, const QString& opponent,
                                 const QString& colour)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(opponent, colour)
        .arg(record.m_nDefSize)
        .arg(record.m_nDefTime)
        .arg(record.m_nDefByoTime)
        .arg(record.m_nDefByoStones);
}

} // namespace kel
