#pragma once

#include <QDialog>

class QCheckBox;
class QSpinBox;

// The channel dialog: the channel to join (-1 to 98) and whether it becomes
// the default channel joined at log-in.
class CChannelDlg : public QDialog
{
    Q_OBJECT

public:
    CChannelDlg(int channel, QWidget* parent = nullptr);

    int channel() const;
    bool asDefault() const;

private:
    QSpinBox* m_pChannel;
    QCheckBox* m_pDefault;
};
