/*
 * Builds a dialog that edits web addresses and labels kept in the profile. addField creates each
 * edit from the stored value and notes it with its setting in m_fields; accept later walks that
 * list to write the texts back. A field made through addField is thus saved without further code.
 */
#include "app/WebPagesDlg.h"

#include "common/Profile.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace defaults = kel::settings::defaults;

// The profile is kept by reference and used again in accept, so it must outlive the dialog.
CWebPagesDlg::CWebPagesDlg(kel::Profile& profile, QWidget* parent)
    : QDialog(parent), m_profile(profile)
{
    setWindowTitle(tr("Kelvara Web Pages"));

    auto* own = new QGroupBox(tr("Kelvara"), this);
    auto* ownRows = new QGridLayout(own);
    const struct
    {
        const char* label;
        const kel::settings::TextSetting& address;
    } ownPages[] = {
        {QT_TR_NOOP("Release Note"), defaults::WwwReleaseNote},
        {QT_TR_NOOP("Go Tutorial"), defaults::WwwGoTutorialSite},
        {QT_TR_NOOP("Velmora Home"), defaults::WwwVelmoraHome},
    };
    // The bound must match the entries of ownPages. Object names count from 0 here, address0 to
    // address2, but from 1 for the resources.
    for (int row = 0; row < 3; ++row) {
        ownRows->addWidget(new QLabel(tr(ownPages[row].label), own), row, 0);
        ownRows->addWidget(addField(ownPages[row].address, QStringLiteral("address%1").arg(row)),
                           row, 1);
    }

    auto* resources = new QGroupBox(tr("Go Resources"), this);
    auto* resourceRows = new QGridLayout(resources);
    resourceRows->addWidget(new QLabel(tr("Label"), resources), 0, 0);
    resourceRows->addWidget(new QLabel(tr("Address"), resources), 0, 1);
    // Row 0 holds the headings, so resource i goes to row i + 1: the last, i = 4, is
    // resourceLabel5 in row 5.
    for (int i = 0; i < 5; ++i) {
        const defaults::GoResource& resource = defaults::GoResources[i];
        QLineEdit* label = addField(resource.label, QStringLiteral("resourceLabel%1").arg(i + 1));
        label->setMaximumWidth(label->fontMetrics().averageCharWidth() * 24);
        resourceRows->addWidget(label, i + 1, 0);
        resourceRows->addWidget(
            addField(resource.address, QStringLiteral("resourceAddress%1").arg(i + 1)), i + 1, 1);
    }
    resourceRows->setColumnStretch(1, 1);
    ownRows->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CWebPagesDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CWebPagesDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(own);
    layout->addWidget(resources);
    layout->addWidget(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 80);
}

// Keeps the address of the setting until accept, so a temporary must not be passed.
QLineEdit* CWebPagesDlg::addField(const kel::settings::TextSetting& setting, const QString& name)
{
    auto* edit = new QLineEdit(m_profile.read(setting), this);
    edit->setObjectName(name);
    m_fields.append({&setting, edit});
    return edit;
}

// Writes unchanged fields too, and a field holding only spaces as an empty text.
void CWebPagesDlg::accept()
{
    for (const Field& field : m_fields)
        m_profile.write(*field.setting, field.edit->text().trimmed());
    QDialog::accept();
}
