#pragma once

#include "match/MatchRecordRow.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace kel {

// The file of one account's match record on one server: one line a record,
// the seven fields each followed by a TAB, then a blank and CR LF.
//
// Lines end in LF, CR LF or CR CR LF (files of earlier versions); whatever
// follows the seventh TAB is ignored, a line with fewer TABs gives empty
// trailing fields, a blank line gives no record.
QList<MatchRecordRow> parseMatchRecord(const QByteArray& bytes);
QByteArray formatMatchRecord(const QList<MatchRecordRow>& rows);

// The file's name: the login name and the server name, each reduced to the
// characters a server allows in names (letters, digits, "-" and "_") with
// every other character replaced by "_", so that no name reaches another
// folder; then ".rec".
QString matchRecordFileName(const QString& userId, const QString& serverKind);

// Where the record of one account on one server lives: in the program's
// data folder. A record of the same name in the working folder, where
// earlier versions kept it, is moved over when the data folder has none.
class MatchRecordFile
{
public:
    MatchRecordFile(const QString& dataFolder, const QString& workingFolder,
                    const QString& fileName);

    QString path() const;

    // The records in file order; none when the file is missing or unreadable.
    QList<MatchRecordRow> load();
    // Replaces the file as a whole, never leaving it cut short; false with
    // the reason in `error` when it cannot be written.
    bool save(const QList<MatchRecordRow>& rows, QString* error);

private:
    std::optional<QList<MatchRecordRow>> moveOverEarlierFile();

    QString m_dataFolder;
    QString m_workingFolder;
    QString m_fileName;
};

} // namespace kel
