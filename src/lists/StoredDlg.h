#pragma once

#include "lists/ListTableView.h"
#include "lists/StoredRow.h"

namespace kel {
class Prompter;
class StoredListModel;
} // namespace kel

// The STORED tab: stored games and record files of the "stored", "sgf" and
// "index" replies, with the commands that suit the selected entry's kind.
class CStoredDlg : public kel::ListTableView
{
    Q_OBJECT

public:
    CStoredDlg(kel::ServerLink& link, kel::Profile& profile, kel::Prompter& prompter,
               QWidget* parent = nullptr);

    // One line of a stored reply (entries or its summary, which goes to the
    // terminal); the first line after a summary starts a new list.
    void addLine(QStringView line);
    void clear();

    // The kind of the selected entry; None without a selection.
    kel::StoredKind rowKind() const;

    QMenu* buildPopup() override;
    kel::StoredListModel& model() const { return *m_pModel; }

protected:
    void sortByColumn(int column) override;
    void activateRow(int row) override;

private:
    void send(const QString& command, const QString& argument);
    // The record file's name: the index without the "s" the listing added.
    QString recordFile() const;

    kel::Prompter& m_prompter;
    kel::StoredListModel* m_pModel;
};
