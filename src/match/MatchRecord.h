#pragma once

#include "common/MatchResult.h"
#include "match/MatchRecordFile.h"
#include "match/MatchRecordModel.h"

#include <QObject>
#include <QString>

#include <array>

namespace kel {

class ServerLink;

// The match record of the account and server of one session: the rows its
// window shows, the selected record and the sort directions of the seven
// columns, and the file they are kept in. Results are saved as soon as they
// are counted. A file that cannot be written is reported once in the
// terminal (again only after a write has succeeded); the counts stay in the
// window.
class MatchRecord : public QObject
{
    Q_OBJECT

public:
    // Loads the file.
    MatchRecord(ServerLink& link, MatchRecordFile file);

    MatchRecordModel& model() { return m_model; }
    const MatchRecordFile& file() const { return m_file; }
    // The selected row, -1 when none.
    int recordSelected() const { return m_nRecordSelected; }
    // The window's selection changed.
    void setRecordSelected(int row);

    // Counts one of the user's games against the opponent, selects its
    // record and saves the file; an empty name counts nothing.
    void AddResult(const QString& opponent, MatchResult result);

    // The window's buttons: OK saves, Cancel reads the file again (deletions
    // since the last save come back), Delete takes the selected record out of
    // the list, Stats asks the server for the selected opponent's statistics.
    void OnOK();
    void OnCancel();
    void OnDelete();
    void OnStats();
    // Sorts by the column in its direction, which then turns round.
    void OnHeaderClick(int column);

signals:
    // The record to show selected (-1: none).
    void selectionMoved(int row);

private:
    void load();
    void save();
    void select(int row);

    ServerLink& m_link;
    MatchRecordFile m_file;
    MatchRecordModel m_model;
    int m_nRecordSelected = -1;
    std::array<int, MatchRecordRow::FieldCount> m_sortDirections;
    bool m_bWriteFailureReported = false;
};

} // namespace kel
