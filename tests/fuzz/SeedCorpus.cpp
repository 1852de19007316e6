// Writes the fuzz targets' seed inputs from the test data's real server
// transcripts: for the server stream, each transcript's server bytes behind a
// set-up that matches the session (read whole, and in short reads); for the
// command line, the lines each transcript's client typed; for the SGF
// reader, the game files as they are.
//
//   kelvara_fuzz_seeds DATA_DIR OUT_DIR
//
// writes OUT_DIR/server_stream/*, OUT_DIR/command_line/* and OUT_DIR/sgf_reader/*.

#include "CommandLineInput.h"
#include "StreamInput.h"

#include "support/Transcript.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace kel::fuzz {
namespace {

struct Transcript
{
    QString name;     // file name without folders
    bool igs = false; // from an IGS source
    QList<test::TranscriptStep> steps;
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<Transcript> transcripts(const QString& dataDir)
{
    QList<Transcript> found;
    QDirIterator it(dataDir + QLatin1String("/server"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray bytes = readFile(path);
        const bool igs = path.contains(QLatin1String("/igs/"));
        if (path.endsWith(QLatin1String(".log")))
            found.append({QFileInfo(path).fileName(), igs, test::parseCaptureLog(bytes)});
        else if (path.endsWith(QLatin1String(".txt")))
            found.append({QFileInfo(path).fileName(), igs, test::parseSession(bytes)});
        else if (path.endsWith(QLatin1String(".raw")))
            found.append({QFileInfo(path).fileName(), igs, {{test::TranscriptStep::ServerBytes, bytes}}});
    }
    std::sort(found.begin(), found.end(), [](const Transcript& a, const Transcript& b) { return a.name < b.name; });
    return found;
}

template <typename Names>
int indexOf(const Names& names, const QByteArray& name, int otherwise)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (name == names[i])
            return int(i);
    return otherwise;
}

// The session a transcript shows. A transcript starts at the log-in unless
// it is a captured read: 02 answers the name "guest", the others come after
// the log-in, 05 onwards in client mode.
StreamSetup setupFor(const Transcript& transcript)
{
    StreamSetup setup;
    setup.kind = indexOf(ServerKinds, transcript.igs ? "IGS" : "NNGS", 0);
    setup.answerYes = true;
    QByteArray user = "guest";
    for (const test::TranscriptStep& step : transcript.steps) {
        if (step.kind == test::TranscriptStep::ClientLine) {
            user = step.bytes;
            break;
        }
    }
    if (transcript.name.endsWith(QLatin1String(".raw"))) {
        const int number = transcript.name.left(2).toInt();
        setup.loginState = number == 1 ? 0 : number == 2 ? 1 : 3;
        setup.clientModePrompt = number >= 5;
        user = number <= 2 ? "guest" : "ashwood";
    }
    setup.userId = indexOf(UserIds, user, 0);
    setup.password = !QList<QByteArray>{"guest", "visitor", "watcher"}.contains(user);
    return setup;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The game files of the test data: the real files and the writer's expected ones.
bool writeGameFileSeeds(const QString& dataDir, const QString& sgfDir)
{
    for (const char* folder : {"sgf", "gamefile"}) {
        QDirIterator it(dataDir + u'/' + QLatin1String(folder), {QStringLiteral("*.sgf")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = QLatin1String(folder) + u'-' + QFileInfo(path).fileName();
            if (!write(sgfDir + u'/' + name, readFile(path)))
                return false;
        }
    }
    return true;
}

bool writeSeeds(const QString& dataDir, const QString& outDir)
{
    const QString streamDir = outDir + QLatin1String("/server_stream");
    const QString commandDir = outDir + QLatin1String("/command_line");
    const QString sgfDir = outDir + QLatin1String("/sgf_reader");
    if (!QDir().mkpath(streamDir) || !QDir().mkpath(commandDir) || !QDir().mkpath(sgfDir))
        return false;
    if (!writeGameFileSeeds(dataDir, sgfDir))
        return false;
    for (const Transcript& transcript : transcripts(dataDir)) {
        StreamSetup setup = setupFor(transcript);
        const QByteArray server = test::serverBytes(transcript.steps);
        const auto longest = [](qsizetype length) {
            return int(std::find(ReadLengths.begin(), ReadLengths.end(), length) - ReadLengths.begin());
        };
        setup.longestRead = longest(65536);
        if (!write(streamDir + u'/' + transcript.name, setup.header() + server))
            return false;
        setup.longestRead = longest(8);
        if (!write(streamDir + u'/' + transcript.name + QLatin1String(".short-reads"), setup.header() + server))
            return false;

        QByteArray typed;
        for (const test::TranscriptStep& step : transcript.steps)
            if (step.kind == test::TranscriptStep::ClientLine)
                typed += step.bytes + '\n';
        if (typed.isEmpty())
            continue;
        const CommandLineSetup commands{transcript.igs ? 0 : 1, true, true};
        if (!write(commandDir + u'/' + transcript.name, commands.header() + typed))
            return false;
    }
    return true;
}

} // namespace
} // namespace kel::fuzz

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    if (!kel::fuzz::writeSeeds(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "%s: cannot write the seeds to %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
