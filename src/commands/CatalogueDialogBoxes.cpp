/*
 * Shows each menu dialog modally and turns the result into an optional: the entered values after
 * OK, nothing after Cancel. The dialogs live on the stack for one question, so nothing typed
 * carries over to the next call, and the caller decides what to store.
 */
#include "commands/CatalogueDialogBoxes.h"

#include "board/AlarmSetupDlg.h"
#include "commands/AutoUpdateDlg.h"
#include "commands/ChangeValueDlg.h"
#include "commands/CommandDlg.h"
#include "commands/DefaultsDlg.h"

namespace kel {

std::optional<QString> CatalogueDialogBoxes::askArgument(const QString& caption,
                                                         const QString& preset)
{
    CCommandDlg dialog(m_pParent);
    dialog.setCaption(caption);
    dialog.setArgument(preset);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An empty argument is still an answer here, distinct from Cancel; the catalogue decides
    // whether to accept it.
    return dialog.argument();
}

std::optional<MatchDefaults> CatalogueDialogBoxes::askDefaults(const MatchDefaults& current)
{
    CDefaultsDlg dialog(current, m_pParent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.defaults();
}

std::optional<AutoCommandForm> CatalogueDialogBoxes::askAutoCommand(const AutoCommandForm& current)
{
    CAutoUpdateDlg dialog(current, m_pParent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.form();
}

std::optional<QString> CatalogueDialogBoxes::askInfo(const QString& current)
{
    // The proposed value is empty, so the user types the new one from scratch beside the old.
    return ChangeValueDlg::askInfo(m_pParent, current, QString());
}

std::optional<QString> CatalogueDialogBoxes::askLanguage(const QString& current)
{
    return ChangeValueDlg::askLanguage(m_pParent, current, QString());
}

std::optional<AlarmSettings> CatalogueDialogBoxes::askAutoAlert(const AlarmSettings& current)
{
    AlarmSetupDlg dialog(current, m_pParent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.settings();
}

} // namespace kel
