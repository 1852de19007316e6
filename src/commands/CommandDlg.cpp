/*
 * Lays out one text field in a titled group box above OK and Cancel, and moves both strings in and
 * out through setters and getters. Cancel leaves the typed text in the field, so a caller must
 * check the dialog's result before using argument().
 */
#include "commands/CommandDlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CCommandDlg::CCommandDlg(QWidget* parent)
    : QDialog(parent), m_pCaption(new QGroupBox(this)), m_pArgument(new QLineEdit(m_pCaption))
{
    setWindowTitle(tr("Kelvara Command Dialog"));
    m_pCaption->setObjectName(QStringLiteral("caption"));
    m_pArgument->setObjectName(QStringLiteral("argument"));
    m_pArgument->setMaxLength(MaxLength);
    m_pArgument->setMinimumWidth(m_pArgument->fontMetrics().averageCharWidth() * 30);
    auto* inner = new QHBoxLayout(m_pCaption);
    inner->addWidget(m_pArgument);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pCaption);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_pArgument->setFocus();
}

void CCommandDlg::setCaption(const QString& caption)
{
    // A group box title has no length limit of its own, so the cut is made here and caption()
    // returns the shortened text.
    m_pCaption->setTitle(caption.left(MaxLength));
}

QString CCommandDlg::caption() const
{
    return m_pCaption->title();
}

void CCommandDlg::setArgument(const QString& argument)
{
    m_pArgument->setText(argument);
    // With the preset selected, the first key typed replaces it.
    m_pArgument->selectAll();
}

QString CCommandDlg::argument() const
{
    return m_pArgument->text();
}
