/*
 * Turns the command line into one read and one write: isAsked scans the raw arguments, and run
 * then checks their form, reads the SGF file and writes the format that the output's ending
 * selects. Messages go to the given stream, and the return value is the exit code.
 */
#include "gamefile/ExportCommand.h"

#include "gamefile/HtmlExport.h"
#include "gamefile/SgfExport.h"
#include "gamefile/SgfReader.h"

#include <cstring>

namespace kel::ExportCommand {

namespace {

const char* const kOption = "--export";

} // namespace

bool isAsked(int argc, char** argv)
{
    // Starts at 1 because argv[0] conventionally holds the program's own name.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], kOption) == 0)
            return true;
    return false;
}

int run(const QStringList& arguments, const QByteArray& legacyCodePage, QTextStream& errors)
{
    const qsizetype at = arguments.indexOf(QLatin1String(kOption));
    // Exactly two arguments must follow the option: when it stands at index 1, the list must hold
    // 4 entries.
    if (at < 0 || at + 3 != arguments.size()) {
        errors << "usage: kelvara --export IN.sgf OUT.sgf|OUT.html\n";
        return Usage;
    }
    const QString& in = arguments[at + 1];
    const QString& out = arguments[at + 2];
    const bool page = out.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
                      out.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
    if (!page && !out.endsWith(QLatin1String(".sgf"), Qt::CaseInsensitive)) {
        errors << out << ": the file to write must end in .sgf, .htm or .html\n";
        return Usage;
    }

    const SgfReadResult read = readSgfFile(in, legacyCodePage);
    // Notices are printed before the refusal check, so a refused file still shows them.
    for (const QString& notice : read.notices)
        errors << in << ": " << notice << '\n';
    if (read.isRefused()) {
        errors << in << ": " << read.refusal << '\n';
        return Refused;
    }
    QString reason;
    const bool written = page
                             ? writeHtmlExport(read.game, out, reason) == HtmlExportOutcome::Written
                             : writeSgfExport(read.game, out, reason) == SgfExportOutcome::Written;
    if (!written) {
        errors << out << ": " << reason << '\n';
        return Refused;
    }
    if (read.game.hasUnkeptParts)
        errors << in << ": variations, markup or other properties of the file are not kept in "
               << out << '\n';
    return Written;
}

} // namespace kel::ExportCommand
