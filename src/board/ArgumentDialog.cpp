/*
 * Asks for one line of text and returns it, or nothing on cancel; empty text confirmed with OK
 * still counts as an answer.
 */
#include "board/ArgumentDialog.h"

#include <QInputDialog>
#include <QLineEdit>

namespace kel {

namespace {
constexpr int kArgumentLength = 40;
}

std::optional<QString> ArgumentDialog::askArgument(const QString& caption, const QString& preset)
{
    QInputDialog dialog(m_pParent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(caption);
    dialog.setTextValue(preset);
    // The length limit belongs to the line edit inside the dialog.
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setMaxLength(kArgumentLength);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace kel
