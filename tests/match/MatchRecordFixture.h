/*
 * Gives a test real paths below one temporary directory. Neither folder exists until something is
 * written there, so a test can begin with a missing folder or put a plain file in its place.
 */
#pragma once

#include "match/MatchRecordFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kel::test {

// A data folder and a working folder of the test's own.
struct RecordFolders
{
    QString data() const { return root.filePath(QStringLiteral("data")); }
    QString working() const { return root.filePath(QStringLiteral("working")); }

    MatchRecordFile file(const QString& name = QStringLiteral("aliceIGS.rec")) const
    {
        return MatchRecordFile(data(), working(), name);
    }

    // A file that can't be opened reads as empty, so the result doesn't tell a missing file from
    // an empty one.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QTemporaryDir root;
};

} // namespace kel::test
