/*
 * Builds one small dialog, a switch and a number of seconds, for two settings; the kind changes
 * only the texts. The form starts as a copy of the current values and is replaced only in
 * accept(), once the number has passed, so after Cancel form() still returns what the caller gave.
 */
#include "board/IntervalSetupDlg.h"

#include "board/IntegerField.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace kel {

IntervalSetupDlg::IntervalSetupDlg(Kind kind, const IntervalForm& current, QWidget* parent)
    : QDialog(parent), m_form(current)
{
    const bool autoForward = kind == Kind::AutoForward;
    setWindowTitle(autoForward ? tr("Kelvara Auto Forward Setup")
                               : tr("Kelvara Continuous Play Setup"));
    m_pOn = new QCheckBox(autoForward ? tr("Auto Forward") : tr("Continuous Play"), this);
    m_pOn->setObjectName(QStringLiteral("on"));
    m_pOn->setChecked(current.on);
    m_pSeconds = new QLineEdit(QString::number(current.seconds), this);
    m_pSeconds->setObjectName(QStringLiteral("seconds"));
    m_pSeconds->setMaximumWidth(60);

    auto* every = new QHBoxLayout;
    every->addWidget(new QLabel(tr("Every"), this));
    every->addWidget(m_pSeconds);
    every->addWidget(new QLabel(tr("Seconds"), this));
    every->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &IntervalSetupDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &IntervalSetupDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pOn);
    layout->addLayout(every);
    layout->addWidget(buttons);

    // Also hears of text that is no number, not just of one out of range.
    m_rangeMessage = [this](const QString& text) {
        QMessageBox::warning(this, windowTitle(), text);
    };
}

void IntervalSetupDlg::accept()
{
    // Checked even when the box is off, so a switched-off interval still needs a number from 0 to
    // 600. Returning without QDialog::accept() is what keeps the dialog open.
    const std::optional<int> seconds = integerIn(m_pSeconds, 0, kMaxSeconds, m_rangeMessage);
    if (!seconds)
        return;
    m_form = {m_pOn->isChecked(), *seconds};
    QDialog::accept();
}

} // namespace kel
