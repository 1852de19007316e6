/*
 * Runs each dialog modally and turns its outcome into a value. An empty optional means the user
 * cancelled, so a caller can leave its settings as they are. The dialogs live on the stack and are
 * gone when the call returns.
 */
#include "board/BoardViewDialogs.h"

#include <QColorDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace kel {

std::optional<QColor> ModalBoardViewDialogs::chooseBoardColour(const QColor& current,
                                                               QWidget* parent)
{
    const QColor chosen = QColorDialog::getColor(current, parent);
    // An invalid colour is how QColorDialog reports that the user cancelled.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<BoardLayoutForm>
ModalBoardViewDialogs::editBoardLayout(const BoardLayoutForm& current, QWidget* parent)
{
    BoardLayoutDlg dialog(current, parent);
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

void ModalBoardViewDialogs::previewPrint(const std::function<void(QPrinter&)>& print,
                                         QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, parent);
    // The preview asks for its pages whenever it has to draw them again, so print may run more
    // than once. Capturing it by reference works because exec() returns only after the preview is
    // closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&print](QPrinter* pages) { print(*pages); });
    preview.exec();
}

} // namespace kel
