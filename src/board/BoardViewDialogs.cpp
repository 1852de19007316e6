/*
 * Runs each dialog modally and turns its result into an optional, so that cancelling gives an
 * empty value and callers leave their settings alone.
 */
#include "board/BoardViewDialogs.h"

#include <QColorDialog>

namespace kel {

std::optional<QColor> ModalBoardViewDialogs::chooseBoardColour(const QColor& current,
                                                               QWidget* parent)
{
    const QColor chosen = QColorDialog::getColor(current, parent);
    // The colour dialog reports cancelling as an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<BoardLayoutForm>
ModalBoardViewDialogs::editBoardLayout(const BoardLayoutForm& current, QWidget* parent)
{
    BoardLayoutDlg dialog(current, parent);
    // Leaving the dialog other than by accepting it drops the edits; the form is read only after
    // acceptance.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.form();
}

std::optional<IntervalForm> ModalBoardViewDialogs::editInterval(IntervalSetupDlg::Kind kind,
                                                                const IntervalForm& current,
                                                                QWidget* parent)
{
    IntervalSetupDlg dialog(kind, current, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.form();
}

} // namespace kel
