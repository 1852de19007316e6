#pragma once

#include "board/LocalPlaySetup.h"

#include <QDialog>

#include <optional>
#include <utility>

class QComboBox;
class QLineEdit;
class QSpinBox;

// "Kelvara Local Play Setup": the engine's strength and time, the user's
// colour, the board size, the handicap and the komi, each a drop-down list
// that opens on its first item; then the opponent, "zelko98" or a "GTP
// engine" with its command line and level, as the initial choice has them.
class CLocalPlayDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CLocalPlayDlg(QWidget* parent = nullptr, const kel::OpponentChoice& initial = {});

    kel::LocalPlayChoice choice() const;
    kel::OpponentChoice opponentChoice() const;
    // The dialog, modal, opening with this opponent; nothing when it is
    // cancelled.
    static std::optional<std::pair<kel::LocalPlayChoice, kel::OpponentChoice>>
    ask(QWidget* parent, const kel::OpponentChoice& initial = {});

private:
    void showOpponent();

    QComboBox* m_pStrength = nullptr;
    QComboBox* m_pTime = nullptr;
    QComboBox* m_pColour = nullptr;
    QComboBox* m_pSize = nullptr;
    QComboBox* m_pHandicap = nullptr;
    QComboBox* m_pKomi = nullptr;
    QComboBox* m_pOpponent = nullptr;
    QLineEdit* m_pEngineCommand = nullptr;
    QSpinBox* m_pEngineLevel = nullptr;
};
