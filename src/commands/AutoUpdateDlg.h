#pragma once

#include "commands/CatalogueDialogs.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;

// The automatic command: whether to send it, every how many minutes (a
// decimal number from 0 to 600) and the command itself (at most 200
// characters). OK with minutes out of range is refused with a message.
class CAutoUpdateDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxCommandLength = 200;

    explicit CAutoUpdateDlg(const kel::AutoCommandForm& form, QWidget* parent = nullptr);

    kel::AutoCommandForm form() const;
    void setRangeMessage(std::function<void(const QString&)> show)
    {
        m_rangeMessage = std::move(show);
    }

    void accept() override;

private:
    QCheckBox* m_pSend;
    QLineEdit* m_pMinutes;
    QLineEdit* m_pCommand;
    std::function<void(const QString&)> m_rangeMessage;
};
