/*
 * Hands each pause to a Qt single-shot timer tied to m_context.
 */
#include "board/PauseService.h"

#include <QTimer>

namespace kel {

void QtPauseService::after(int ms, std::function<void()> done)
{
    QTimer::singleShot(ms, Qt::PreciseTimer, &m_context, std::move(done));
}

} // namespace kel
