/*
 * Passes each text to the terminal views with a line end added.
 */
#include "server/TerminalLineConsumers.h"

#include "common/ViewFanOut.h"

namespace kel {

void TerminalLineConsumers::show(QStringView text)
{
    m_views.AppendToTerminal(text.toString() + QLatin1String("\r\n"));
}

} // namespace kel
