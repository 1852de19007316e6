/*
 * A modal form that edits whether a command is sent, how often and its text. The constructor fills
 * the fields from a given form, and form() reads them back into a new one. OK goes through
 * accept(), which keeps the dialog open until the minutes parse and lie in range, so form() is
 * meant to be read after acceptance. Both parse the field with the same helper and so agree on
 * what counts as a number.
 */
#include "commands/AutoUpdateDlg.h"

#include "commands/CommandCatalogue.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

double minutesIn(const QString& text, bool* ok)
{
    // A decimal point either way, whatever the locale.
    QString number = text.trimmed();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    return number.toDouble(ok);
}

} // namespace

CAutoUpdateDlg::CAutoUpdateDlg(const kel::AutoCommandForm& form, QWidget* parent)
    : QDialog(parent), m_pSend(new QCheckBox(tr("Send this command"), this)),
      m_pMinutes(new QLineEdit(QString::number(form.minutes), this)),
      m_pCommand(new QLineEdit(form.command.left(MaxCommandLength), this))
{
    setWindowTitle(tr("Kelvara AutoUpdate Command"));
    m_pSend->setObjectName(QStringLiteral("send"));
    m_pSend->setChecked(form.send);
    m_pMinutes->setObjectName(QStringLiteral("minutes"));
    m_pMinutes->setMaxLength(10);
    m_pCommand->setObjectName(QStringLiteral("command"));
    m_pCommand->setMaxLength(MaxCommandLength);
    m_pCommand->setMinimumWidth(m_pCommand->fontMetrics().averageCharWidth() * 40);

    auto* every = new QHBoxLayout;
    every->addWidget(new QLabel(tr("Every"), this));
    every->addWidget(m_pMinutes);
    every->addWidget(new QLabel(tr("Minutes"), this));
    every->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pSend);
    layout->addLayout(every);
    layout->addWidget(m_pCommand);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The default way to report bad minutes is a modal box; setRangeMessage replaces it, so
    // accept() can be run without one.
    m_rangeMessage = [this](const QString& text) {
        QMessageBox::warning(this, windowTitle(), text);
    };
}

kel::AutoCommandForm CAutoUpdateDlg::form() const
{
    bool ok = false;
    const double minutes = minutesIn(m_pMinutes->text(), &ok);
    // Unparsable text falls back to 0 here; after a successful accept() the text has already
    // parsed.
    return {m_pSend->isChecked(), ok ? minutes : 0.0, m_pCommand->text()};
}

void CAutoUpdateDlg::accept()
{
    bool ok = false;
    const double minutes = minutesIn(m_pMinutes->text(), &ok);
    // The range test is written as a negation so that NaN, for which both comparisons are false,
    // is refused too.
    if (!ok || !(minutes >= 0 && minutes <= kel::CommandCatalogue::MaxAutoCommandMinutes)) {
        m_rangeMessage(tr("Please enter a number between 0 and %1.")
                           .arg(kel::CommandCatalogue::MaxAutoCommandMinutes));
        m_pMinutes->setFocus();
        m_pMinutes->selectAll();
        return;
    }
    QDialog::accept();
}
