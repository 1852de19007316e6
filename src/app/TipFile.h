#pragma once

#include "common/DataFolders.h"

#include <QFile>
#include <QString>

class QDateTime;

namespace kel {

class Profile;

// What asking for the next tip gave.
struct TipReading
{
    enum Kind {
        Tip,       // `text` is the tip
        NoFile,    // the tips file could not be opened
        NoTips,    // a whole pass through the file found no tip line
        ReadError, // going back to the file's start failed
    };
    Kind kind = NoFile;
    QString text;
};

// The tips file of the tip of the day, read one tip line at a time from
// where the last tip shown ended. A tip line is one that does not begin with
// a blank, a tab, a line end or ";" (those are comments or empty); at the
// end of the file the reading goes on from its start. The profile's section
// "Tip" keeps the byte offset of the next tip with the file's modification
// time: when the file has changed since, the reading starts over from the
// top. Destroying the reader writes the offset back.
class TipFile
{
public:
    // Lines are read up to this length; the rest of a longer line is skipped.
    static constexpr int MaxLineLength = 999;

    TipFile(Profile& profile, const QString& path);
    ~TipFile();
    TipFile(const TipFile&) = delete;
    TipFile& operator=(const TipFile&) = delete;

    bool isOpen() const { return m_file.isOpen(); }
    TipReading next();
    // The byte offset the next tip is looked for from.
    qint64 position() const { return m_file.pos(); }

    // The modification time as the profile keeps it: 24 characters in the
    // form "Wed Jan  2 02:03:55 1980".
    static QString timeStampOf(const QDateTime& time);

private:
    QString readLine();

    Profile& m_profile;
    QFile m_file;
};

// The file name of the tips in the program's language: Korean tips for a
// Korean desktop, English ones for any other.
QString tipsFileName();

// The tips file in the program's language under `folders`, or the English
// one when that language has none there; empty when neither is found.
QString findTipsFile(const QStringList& folders = dataFolders());

} // namespace kel
