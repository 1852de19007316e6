/*
 * Builds a form from the match defaults passed in and hands the edited values back through
 * defaults(). The four numbers are driven by one table that gives label, object name and range,
 * and every loop indexes the fields by it. OK runs accept(), which closes the dialog only when all
 * four numbers are in range.
 */
#include "commands/DefaultsDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

struct NumberField
{
    const char* label;
    const char* name;
    int lowest;
    int highest;
};

// The row order is shared with values[] in the constructor and with the indexes in defaults();
// reordering one means reordering all three.
constexpr NumberField numberFields[] = {
    {QT_TRANSLATE_NOOP("CDefaultsDlg", "Board Size"), "size", 2, 19},
    {QT_TRANSLATE_NOOP("CDefaultsDlg", "Initial Time"), "time", 1, 1000},
    {QT_TRANSLATE_NOOP("CDefaultsDlg", "Byo-yomi Time"), "byoTime", 0, 100},
    {QT_TRANSLATE_NOOP("CDefaultsDlg", "Byo-yomi Stones"), "byoStones", 1, 100},
};

} // namespace

CDefaultsDlg::CDefaultsDlg(const kel::MatchDefaults& defaults, QWidget* parent)
    : QDialog(parent), m_pColor(new QLineEdit(defaults.color.left(MaxColorLength), this))
{
    setWindowTitle(tr("Kelvara Defaults Dialog"));
    m_pColor->setObjectName(QStringLiteral("color"));
    m_pColor->setMaxLength(MaxColorLength);

    auto* form = new QFormLayout;
    form->addRow(tr("My Color"), m_pColor);
    // Same order as numberFields: size, time, byo-yomi time, stones.
    const int values[] = {defaults.size, defaults.time, defaults.byoTime, defaults.byoStones};
    for (int i = 0; i < 4; ++i) {
        const NumberField& field = numberFields[i];
        auto* edit = new QLineEdit(QString::number(values[i]), this);
        edit->setObjectName(QLatin1String(field.name));
        // Digits only; the range is checked at OK, with a message.
        edit->setValidator(new QIntValidator(0, 99999, edit));
        edit->setMaxLength(5);
        form->addRow(tr(field.label), edit);
        m_pNumbers[i] = edit;
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Set here so that accept() has something to call even if setRangeMessage is never used.
    m_rangeMessage = [this](const QString& text) {
        QMessageBox::warning(this, windowTitle(), text);
    };
}

// The initializer is positional, colour first. Before a successful accept() a number can be out of
// range, and an empty field reads as 0.
kel::MatchDefaults CDefaultsDlg::defaults() const
{
    return {m_pColor->text(), m_pNumbers[0]->text().toInt(), m_pNumbers[1]->text().toInt(),
            m_pNumbers[2]->text().toInt(), m_pNumbers[3]->text().toInt()};
}

// Checks the fields from top to bottom and stops at the first bad one, so one message appears per
// attempt. A size of 20 exceeds 19 and is refused with "between 2 and 19"; an empty field fails
// toInt and is refused likewise. The colour text is not checked.
void CDefaultsDlg::accept()
{
    for (int i = 0; i < 4; ++i) {
        const NumberField& field = numberFields[i];
        bool ok = false;
        const int value = m_pNumbers[i]->text().toInt(&ok);
        if (!ok || value < field.lowest || value > field.highest) {
            m_rangeMessage(tr("Please enter an integer between %1 and %2.")
                               .arg(field.lowest)
                               .arg(field.highest));
            // Focus and selection let the user type straight over the refused number.
            m_pNumbers[i]->setFocus();
            m_pNumbers[i]->selectAll();
            return;
        }
    }
    QDialog::accept();
}
