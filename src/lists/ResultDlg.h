#pragma once

#include "lists/ListTableView.h"

namespace kel {
class Prompter;
class ResultListModel;
} // namespace kel

// The RESULT tab: finished games of the "result" reply with teaching review,
// mailing the record and the players' statistics.
class CResultDlg : public kel::ListTableView
{
    Q_OBJECT

public:
    CResultDlg(kel::ServerLink& link, kel::Profile& profile, kel::Prompter& prompter,
               QWidget* parent = nullptr);

    // One line of a results file block.
    void addLine(QStringView line);
    // A new file block begins.
    void clear();

    QMenu* buildPopup() override;
    kel::ResultListModel& model() const { return *m_pModel; }

protected:
    void sortByColumn(int column) override;
    void activateRow(int row) override;

private:
    QString selectedRecord() const;

    kel::Prompter& m_prompter;
    kel::ResultListModel* m_pModel;
};
