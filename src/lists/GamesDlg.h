#pragma once

#include "lists/ListTableView.h"

namespace kel {
class GamesListModel;
}

// The GAMES tab: the games of the "games" reply with observe, observers,
// stats, results and trail commands.
class CGamesDlg : public kel::ListTableView
{
    Q_OBJECT

public:
    CGamesDlg(kel::ServerLink& link, kel::Profile& profile, QWidget* parent = nullptr);

    // One code-7 line without its code: the header starts a new list.
    void addLine(QStringView line);
    void clear();

    QMenu* buildPopup() override;
    kel::GamesListModel& model() const { return *m_pModel; }

protected:
    void sortByColumn(int column) override;
    void activateRow(int row) override;

private:
    QString observeCaption(int row) const;
    void observe(int row);
    // "command" + the player's name up to any "*".
    void sendForPlayer(const QString& command, const QString& name);

    kel::GamesListModel* m_pModel;
};
