/*
 * Asks for a channel number and whether it becomes the default. It sends nothing and changes no
 * record: OK and Cancel just end the dialog with their result, and the two getters read the
 * widgets directly, so they must be called while the dialog still exists.
 */
#include "server/ChannelDlg.h"

#include "server/ChannelCommands.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

CChannelDlg::CChannelDlg(int channel, QWidget* parent)
    : QDialog(parent), m_pChannel(new QSpinBox(this)), m_pDefault(new QCheckBox(this))
{
    setWindowTitle(tr("Kelvara Change Channel Dialog"));
    m_pChannel->setObjectName(QStringLiteral("channel"));
    // The range has to come before the value: a new spin box starts at 0, and would turn a channel
    // of -1 into 0.
    m_pChannel->setRange(kel::ChannelCommands::LowestChannel, kel::ChannelCommands::HighestChannel);
    m_pChannel->setValue(channel);
    m_pDefault->setObjectName(QStringLiteral("asDefault"));
    m_pDefault->setText(tr("Set this channel as default"));

    auto* fields = new QFormLayout;
    fields->addRow(tr("Change channel to"), m_pChannel);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_pDefault);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

int CChannelDlg::channel() const
{
    return m_pChannel->value();
}

bool CChannelDlg::asDefault() const
{
    return m_pDefault->isChecked();
}
