#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace kel::test {

// The command line of the scripted GTP engine (support/fake-gtp-engine.py)
// with these flags, quoted as the local-play setup takes it.
inline QString fakeEngineCommand(const QStringList& flags = {})
{
    QStringList words{QStringLiteral("python3"), QStringLiteral(KELVARA_FAKE_GTP_ENGINE)};
    words += flags;
    for (QString& word : words)
        if (word.contains(QLatin1Char(' ')) || word.isEmpty())
            word = QLatin1Char('"') + word + QLatin1Char('"');
    return words.join(QLatin1Char(' '));
}

// A folder for the engine's command log (--log) and pid file (--pid-file).
struct EngineFiles
{
    QTemporaryDir dir;
    QString log() const { return dir.filePath(QStringLiteral("commands.log")); }
    QString pidFile() const { return dir.filePath(QStringLiteral("engine.pid")); }
    // The commands the engine received, without their ids.
    QStringList commands() const
    {
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QString text = QString::fromUtf8(line).trimmed();
            if (!text.isEmpty())
                lines.append(text.section(QLatin1Char(' '), text.at(0).isDigit() ? 1 : 0));
        }
        return lines;
    }
    qint64 pid() const
    {
        QFile file(pidFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
    }
    // The engine's process has ended and was reaped (a zombie still has its entry).
    bool engineGone() const { return pid() > 0 && !QDir(QStringLiteral("/proc/%1").arg(pid())).exists(); }
};

} // namespace kel::test
