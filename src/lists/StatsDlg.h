#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;

namespace kel {
class StatsSheet;
} // namespace kel

// The statistics window: one player's rating, rank, games, status, address,
// registration date and info as the last stats reply gave them, with the
// player field and its history, and buttons that ask again, ask for the
// player's results or stored games. The other servers' layout adds rank
// info, the game counts and the full name. It shows kel::StatsSheet and
// forwards the buttons to it.
class CStatsDlg : public QDialog
{
    Q_OBJECT

public:
    // `focusReturn` (the main window) gets the focus back on Cancel and
    // lends the window its icon.
    CStatsDlg(kel::StatsSheet& sheet, QWidget* focusReturn);

    // Shows the sheet's fields and history; the window comes up, restored
    // when it was minimised.
    void showFields();
    // Shows the window as it is (restored when it was minimised).
    void showWindow();
    // The text of the player field.
    QString playerName() const;

    void OnUpdate();
    void OnResult();
    void OnStored();
    // Cancel, Esc and the close box: the main window takes the focus back.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* addField(const char* name, int maxLength);
    void fillFields();
    void showHistory();
    void OnPlayerChosen(int index);

    kel::StatsSheet& m_sheet;
    QWidget* m_pFocusReturn;
    QComboBox* m_pPlayer;
    QLineEdit* m_pRating;
    QLineEdit* m_pRank;
    QLineEdit* m_pRatedGames;
    QLineEdit* m_pWins;
    QLineEdit* m_pLosses;
    QLineEdit* m_pStatusA;
    QLineEdit* m_pStatusB;
    QLineEdit* m_pAddress;
    QLineEdit* m_pRegDate;
    QLineEdit* m_pInfo;
    // The other servers' layout only; null on IGS and WING.
    QLineEdit* m_pRankInfo = nullptr;
    QLineEdit* m_pGamesLine = nullptr;
    QLineEdit* m_pFullName = nullptr;
};
