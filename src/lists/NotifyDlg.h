#pragma once

#include <QDialog>

class QLineEdit;
class QTreeView;

namespace kel {
class NotifyCommands;
class NotifyList;
} // namespace kel

// The notify window: the players the user wants to hear of with what the
// server last said of them, a field to add one, and the buttons that ask
// again, remove a player and end editing. It shows kel::NotifyList, keeps
// the list's selected row and the view's current row the same, and forwards
// the buttons to kel::NotifyCommands.
class CNotifyDlg : public QDialog
{
    Q_OBJECT

public:
    // `focusReturn` (the main window) gets the focus back when the window
    // closes and lends it its icon.
    CNotifyDlg(kel::NotifyList& list, kel::NotifyCommands& commands, QWidget* focusReturn);

    // A name into the edit field, and the window shown.
    void showWithName(const QString& name);
    void showList();

    void OnAdd();
    void OnUpdate();
    void OnRemove();
    // Sends "notify" (the server's list) and hides.
    void OnOK();
    void reject() override;

private:
    // The view's current row follows the list's selected one.
    void showSelection();
    void closeWindow();

    kel::NotifyList& m_list;
    kel::NotifyCommands& m_commands;
    QWidget* m_pFocusReturn;
    QTreeView* m_pView;
    QLineEdit* m_pName;
};
