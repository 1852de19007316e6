#pragma once

#include <QByteArray>
#include <QString>

namespace kel {

class BoardRegistry;
class Prompter;

// Opens an SGF file into a free board tab (a new one when none is free), so
// that no game shown and no modified board is replaced. A refused file shows
// "Failed to load the file" with the reason; what was skipped of a file
// read is told after it is shown. False when the file was refused.
bool openGameFile(BoardRegistry& boards, Prompter& prompter, const QString& path,
                  const QByteArray& legacyCodePage);

} // namespace kel
