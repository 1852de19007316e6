#pragma once

#include <QDialog>

class QTreeView;

namespace kel {
class MatchRecord;
}

// The match record window: the user's wins and losses against each opponent
// of one account on one server, with OK (save), Cancel (read the file again),
// Delete (the selected opponent) and Stats (ask the server for the selected
// opponent's statistics). A click on a column's header sorts by it, each
// second click the other way round. What it does comes from
// kel::MatchRecord; the window only shows and forwards.
class CMatchRecordDlg : public QDialog
{
    Q_OBJECT

public:
    // `focusReturn` gets the focus back when the window closes and lends it
    // its icon.
    CMatchRecordDlg(kel::MatchRecord& record, QWidget* focusReturn);

    QTreeView* list() const { return m_pList; }

    // OK: saves, then hides. Cancel, Esc and the close box: reads the file
    // again, then hides.
    void accept() override;
    void reject() override;

private:
    void showSelection(int row);
    void closeWindow();

    kel::MatchRecord& m_record;
    QWidget* m_pFocusReturn;
    QTreeView* m_pList;
    bool m_bShowingSelection = false; // the record's own selection is being shown
};
