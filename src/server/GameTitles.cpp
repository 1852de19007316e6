/*
 * Remembers applied titles, filling the slots front to back.
 */
#include "server/GameTitles.h"

namespace kel {

bool GameTitles::take(const QString& text)
{
    for (QString& slot : m_slots) {
        // No later slot is filled, so the text is new.
        if (slot.isEmpty()) {
            slot = text;
            return true;
        }
        if (slot == text)
            return false;
    }
    return true;
}

} // namespace kel
