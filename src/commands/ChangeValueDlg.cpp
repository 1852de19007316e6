/*
 * A two-field modal dialog that shows an old value and takes a new one. The static ask functions
 * build it with their own captions and length limit, then run() fills the fields, shows it and
 * returns the new text after OK. The text comes back as typed; trimming and checking it is left to
 * the caller.
 */
#include "commands/ChangeValueDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace kel {

ChangeValueDlg::ChangeValueDlg(const QString& caption, const QString& currentLabel,
                               const QString& newLabel, int maxLength, QWidget* parent)
    : QDialog(parent), m_pCurrent(new QLineEdit(this)), m_pNew(new QLineEdit(this))
{
    setWindowTitle(caption);
    m_pCurrent->setObjectName(QStringLiteral("currentValue"));
    m_pNew->setObjectName(QStringLiteral("newValue"));
    m_pCurrent->setReadOnly(true);
    // The read-only field also refuses focus, so neither Tab nor a click puts the caret there.
    m_pCurrent->setFocusPolicy(Qt::NoFocus);
    m_pCurrent->setMaxLength(maxLength);
    m_pNew->setMaxLength(maxLength);
    // Room for the longest value in the dialog's own font.
    const int width = m_pNew->fontMetrics().averageCharWidth() * std::min(maxLength, 60);
    // The width is capped at 60 average characters: a limit of 20 gives room for 20, a limit of
    // 100 for 60, and longer text scrolls.
    m_pNew->setMinimumWidth(width);

    auto* form = new QFormLayout;
    form->addRow(currentLabel, m_pCurrent);
    form->addRow(newLabel, m_pNew);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Focus given to the dialog goes on to the new value, so typing can start there.
    setFocusProxy(m_pNew);
}

void ChangeValueDlg::setValues(const QString& current, const QString& proposed)
{
    m_pCurrent->setText(current);
    m_pNew->setText(proposed);
    // The proposal is selected, so the first key typed replaces it.
    m_pNew->selectAll();
}

QString ChangeValueDlg::newValue() const
{
    return m_pNew->text();
}

std::optional<QString> ChangeValueDlg::run(const QString& current, const QString& proposed)
{
    setValues(current, proposed);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // Empty text after OK is returned as an empty string, which differs from the nullopt of
    // Cancel.
    return newValue();
}

std::optional<QString> ChangeValueDlg::askLanguage(QWidget* parent, const QString& current,
                                                   const QString& proposed)
{
    ChangeValueDlg dialog(tr("Kelvara Language Dialog"), tr("Current Language"), tr("New Language"),
                          20, parent);
    return dialog.run(current, proposed);
}

std::optional<QString> ChangeValueDlg::askInfo(QWidget* parent, const QString& current,
                                               const QString& proposed)
{
    ChangeValueDlg dialog(tr("Kelvara Info Dialog"), tr("Old Info:"), tr("New Info:"), 100, parent);
    return dialog.run(current, proposed);
}

} // namespace kel
