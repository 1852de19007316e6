#pragma once

#include "board/FileGame.h"

#include <QByteArray>
#include <QString>

namespace kel {

enum class HtmlExportOutcome {
    Written,
    Failed, // the reason is given
};

// Writes a game as a web page at pagePath with its folders beside it: "g"
// with the board and stone images and "j" with the page's script, whose
// files of the same name are replaced. The page is written last, so no page
// stands without the files it needs; the page itself is replaced only once
// it was written whole.
HtmlExportOutcome writeHtmlExport(const FileGame& game, const QString& pagePath, QString& reason);

// The converter: reads the SGF file (the legacy code page decodes a file
// without CA that is not UTF-8) and writes its game as a page. A file the
// reader refuses fails with the reader's reason.
HtmlExportOutcome convertSgfToHtml(const QString& sgfPath, const QString& pagePath,
                                   const QByteArray& legacyCodePage, QString& reason);

} // namespace kel
