#pragma once

#include "board/LocalPlaySetup.h"

#include <QDialog>

#include <optional>

class QComboBox;

// "Kelvara Local Play Setup": the engine's strength and time, the user's
// colour, the board size, the handicap and the komi, each a drop-down list
// that opens on its first item.
class CLocalPlayDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CLocalPlayDlg(QWidget* parent = nullptr);

    kel::LocalPlayChoice choice() const;
    // The dialog, modal; nothing when it is cancelled.
    static std::optional<kel::LocalPlayChoice> ask(QWidget* parent);

private:
    QComboBox* m_pStrength = nullptr;
    QComboBox* m_pTime = nullptr;
    QComboBox* m_pColour = nullptr;
    QComboBox* m_pSize = nullptr;
    QComboBox* m_pHandicap = nullptr;
    QComboBox* m_pKomi = nullptr;
};
