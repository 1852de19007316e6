#pragma once

#include "commands/CatalogueDialogs.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QSpinBox;

// The match defaults: my colour and the board size, initial time, byo-yomi
// time and stones, each number within its range. OK with a number out of
// range is refused with a message and the dialog stays open.
class CDefaultsDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxColorLength = 4;

    explicit CDefaultsDlg(const kel::MatchDefaults& defaults, QWidget* parent = nullptr);

    kel::MatchDefaults defaults() const;
    // Shows the refusal of a number out of range (a message box by default).
    void setRangeMessage(std::function<void(const QString&)> show)
    {
        m_rangeMessage = std::move(show);
    }

    void accept() override;

private:
    QLineEdit* m_pColor;
    QLineEdit* m_pNumbers[4];
    std::function<void(const QString&)> m_rangeMessage;
};
