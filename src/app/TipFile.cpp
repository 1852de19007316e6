/*
 * Steps through the tips file line by line and remembers the place between runs. The constructor
 * goes to the stored offset only if the file's time stamp still matches, next() passes over lines
 * that are no tips and wraps at the end, and the destructor stores where reading stopped.
 */
#include "app/TipFile.h"

#include "common/Profile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

namespace kel {

namespace {

QString englishTips()
{
    return QStringLiteral("tips.txt");
}

bool isTipLine(const QByteArray& line)
{
    return !line.isEmpty() && !QByteArrayView(" \t\r\n;").contains(line.front());
}

} // namespace

TipFile::TipFile(Profile& profile, const QString& path) : m_profile(profile), m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly))
        return;
    const QString stamp = timeStampOf(QFileInfo(m_file).lastModified());
    const qint64 saved = m_profile.read(settings::tip::FilePos);
    if (stamp != m_profile.read(settings::tip::TimeStamp)) {
        m_profile.write(settings::tip::TimeStamp, stamp);
    } else if (saved > 0 && saved < m_file.size()) {
        // An offset past the end (the file shrank in the same second) starts at the top.
        m_file.seek(saved);
    }
}

TipFile::~TipFile()
{
    // A file that failed to open leaves the stored offset as it was.
    if (isOpen())
        m_profile.write(settings::tip::FilePos, static_cast<int>(position()));
}

QString TipFile::timeStampOf(const QDateTime& time)
{
    // The C locale keeps the stamp the same whatever the desktop's language; the day is padded
    // with a blank to two places, so 2 gives " 2".
    const QLocale c = QLocale::c();
    return c.toString(time, QStringLiteral("ddd MMM ")) +
           QStringLiteral("%1").arg(time.date().day(), 2) +
           c.toString(time, QStringLiteral(" hh:mm:ss yyyy"));
}

QString TipFile::readLine()
{
    QByteArray line = m_file.readLine(MaxLineLength + 1);
    // A last line without a line end leaves the file at its end, so it is not taken for overlong.
    if (!line.endsWith('\n') && !m_file.atEnd()) {
        // The rest of an overlong line is no tip of its own.
        while (!m_file.atEnd() && !m_file.readLine(MaxLineLength + 1).endsWith('\n')) {
        }
    }
    return isTipLine(line) ? QString::fromUtf8(line).trimmed() : QString();
}

TipReading TipFile::next()
{
    if (!isOpen())
        return {TipReading::NoFile, {}};
    // Once the reading has gone round to where it began, the file holds no tip.
    const qint64 start = m_file.pos();
    bool wrapped = false;
    for (;;) {
        // Must come before the end-of-file test: with start at the file's end, that test would
        // wrap again and again. Starting from 500 with no tips, reading runs to the end, then from
        // 0 until it reaches or passes 500.
        if (wrapped && m_file.pos() >= start)
            return {TipReading::NoTips, {}};
        if (m_file.atEnd()) {
            if (!m_file.seek(0))
                return {TipReading::ReadError, {}};
            wrapped = true;
            continue;
        }
        const QString tip = readLine();
        if (!tip.isEmpty())
            return {TipReading::Tip, tip};
    }
}

QString tipsFileName()
{
    if (QLocale().language() == QLocale::Korean)
        return QStringLiteral("tips-ko.txt");
    return englishTips();
}

QString findTipsFile(const QStringList& folders)
{
    // The whole folder list is searched for the language's own file before the English one is
    // tried.
    const QString own = findDataFile(tipsFileName(), folders);
    return own.isEmpty() ? findDataFile(englishTips(), folders) : own;
}

} // namespace kel
