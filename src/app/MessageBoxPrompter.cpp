/*
 * Asks and informs through modal message boxes, each call blocking until the user answers.
 */
#include "app/MessageBoxPrompter.h"

#include <QMessageBox>

namespace kel {

namespace {

const QString title = QStringLiteral("Kelvara");

} // namespace

void MessageBoxPrompter::inform(const QString& text)
{
    QMessageBox::information(m_pParent, title, text);
}

bool MessageBoxPrompter::askYesNo(const QString& text)
{
    // Yes is the default for Enter; any other result, such as closing the box with Escape, counts
    // as no.
    return QMessageBox::question(m_pParent, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

bool MessageBoxPrompter::askOkCancel(const QString& text)
{
    return QMessageBox::question(m_pParent, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

} // namespace kel
