#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace kel {

// The command line form "kelvara --export IN.sgf OUT", run without any
// window: reads IN and writes OUT, an SGF file or a web page with its "g"
// and "j" folders beside it.
namespace ExportCommand {

// Exit codes.
constexpr int Written = 0;
constexpr int Refused = 1; // IN was refused, or OUT could not be written
constexpr int Usage = 2;   // the arguments are not IN and OUT

// Whether the program's arguments ask for the export (and so for no window).
bool isAsked(int argc, char** argv);

// Runs "--export IN OUT" from the program's arguments; the reader's notices,
// one line when OUT does not keep all of IN's game, and every failure go to
// errors.
int run(const QStringList& arguments, const QByteArray& legacyCodePage, QTextStream& errors);

} // namespace ExportCommand

} // namespace kel
