// Temporary: this build has no SGF writer yet, so the export command says
// so. Replaced by the writer's side of SgfExport.h when the writer comes in.
#include "gamefile/SgfExport.h"

namespace kel {

SgfExportOutcome writeSgfExport(const FileGame&, const QString&, QString& reason)
{
    reason = QStringLiteral("writing SGF is not available in this build");
    return SgfExportOutcome::Unavailable;
}

} // namespace kel
