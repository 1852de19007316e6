/*
 * Reads and writes match records as TAB-separated text and settles where that text is kept.
 * Loading tries the data folder first and falls back to the working folder, whose file is parsed,
 * saved to the data folder and then removed. Both folders go through the same parser, and every
 * save formats the whole list again.
 */
#include "match/MatchRecordFile.h"
#include "common/WholeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace kel {

namespace {

// Spelled out as ASCII ranges, so an accented letter is refused and becomes "_" in safeName.
bool allowedInName(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'-' || c == u'_';
}

QString safeName(const QString& name)
{
    QString safe = name;
    for (QChar& c : safe)
        if (!allowedInName(c))
            c = u'_';
    return safe;
}

// Cuts one field off the front per pass. "bob", TAB, "3", TAB, "1" gives opponent bob, 3 wins, 1
// loss and four empty fields, since the loop stops at the first piece without a TAB.
MatchRecordRow parseLine(QByteArray line)
{
    MatchRecordRow row;
    int field = 0;
    while (field < MatchRecordRow::FieldCount) {
        const qsizetype tab = line.indexOf('\t');
        row.fields[field++] = QString::fromUtf8(tab < 0 ? line : line.first(tab)).trimmed();
        if (tab < 0)
            break;
        line = line.sliced(tab + 1);
    }
    return row;
}

// The rows of a file that could be read; none when it cannot.
std::optional<QList<MatchRecordRow>> readRows(const QString& path)
{
    QFile file(path);
    // An unreadable file gives nullopt, an empty one an empty list; load() relies on the
    // difference.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseMatchRecord(file.readAll());
}

} // namespace

QList<MatchRecordRow> parseMatchRecord(const QByteArray& bytes)
{
    QList<MatchRecordRow> rows;
    for (QByteArray line : bytes.split('\n')) {
        while (line.endsWith('\r'))
            line.chop(1);
        // Trimming serves the blank test alone. The line is passed on untrimmed, because a leading
        // TAB stands for an empty name and losing it would shift each count one field to the left.
        if (!line.trimmed().isEmpty())
            rows.append(parseLine(line));
    }
    return rows;
}

QByteArray formatMatchRecord(const QList<MatchRecordRow>& rows)
{
    QByteArray bytes;
    for (const MatchRecordRow& row : rows) {
        for (const QString& field : row.fields) {
            // A TAB or line end inside a field would split its record.
            QByteArray text = field.toUtf8();
            for (char& c : text)
                if (c == '\t' || c == '\r' || c == '\n')
                    c = ' ';
            bytes.append(text).append('\t');
        }
        bytes.append(" \r\n");
    }
    return bytes;
}

QString matchRecordFileName(const QString& userId, const QString& serverKind)
{
    return safeName(userId) + safeName(serverKind) + QLatin1String(".rec");
}

MatchRecordFile::MatchRecordFile(const QString& dataFolder, const QString& workingFolder,
                                 const QString& fileName)
    : m_dataFolder(dataFolder), m_workingFolder(workingFolder), m_fileName(fileName)
{
}

QString MatchRecordFile::path() const
{
    return QDir(m_dataFolder).filePath(m_fileName);
}

QList<MatchRecordRow> MatchRecordFile::load()
{
    std::optional<QList<MatchRecordRow>> rows = readRows(path());
    // A file that exists but cannot be opened does not lead to the earlier one, as moving that
    // over would replace it.
    if (!rows && !QFile::exists(path()))
        rows = moveOverEarlierFile();
    return rows.value_or(QList<MatchRecordRow>());
}

// Earlier versions kept the record in the working folder. It is read once:
// written into the data folder and removed where it was. Should the data
// folder refuse it, the record is still shown from where it is.
std::optional<QList<MatchRecordRow>> MatchRecordFile::moveOverEarlierFile()
{
    const QString earlier = QDir(m_workingFolder).filePath(m_fileName);
    // When both folders are the same, removing the earlier file would delete the record just
    // saved.
    if (QFileInfo(earlier) == QFileInfo(path()))
        return std::nullopt;
    std::optional<QList<MatchRecordRow>> rows = readRows(earlier);
    // The old file goes only after a successful save, so a failure leaves the record where it was.
    // The null argument drops the reason.
    if (rows && save(*rows, nullptr))
        QFile::remove(earlier);
    return rows;
}

bool MatchRecordFile::save(const QList<MatchRecordRow>& rows, QString* error)
{
    auto failed = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!QDir().mkpath(m_dataFolder))
        return failed(QStringLiteral("cannot make the folder %1").arg(m_dataFolder));
    QString reason;
    // failed() returns false, so the result is true only when the write succeeded; otherwise the
    // reason is passed on first.
    return writeWholeFile(path(), formatMatchRecord(rows), reason) || failed(reason);
}

} // namespace kel
