#pragma once

#include <QDialog>
#include <QStringView>

class QLineEdit;
class QPlainTextEdit;

namespace kel {
class MessagesCommands;
class Prompter;
} // namespace kel

// The messages window: the stored messages read from the server (plain
// text, read-only) and a message to store for a player. It only shows and
// forwards to kel::MessagesCommands.
class CMessagesDlg : public QDialog
{
    Q_OBJECT

public:
    CMessagesDlg(kel::MessagesCommands& commands, kel::Prompter& prompter, QWidget* focusReturn);

    // Adds a received text (ending in "\r\n") and shows the window.
    void appendReceived(QStringView text);
    void clearReceived();

    void OnRead();
    void OnErase();
    // Sends the message; with no recipient asks "Needs argument" instead.
    void OnSend();
    // Cancel, Esc and the close box: empties the text field and hides.
    void reject() override;

private:
    void closeWindow();

    kel::MessagesCommands& m_commands;
    kel::Prompter& m_prompter;
    QWidget* m_pFocusReturn;
    QPlainTextEdit* m_pReceived;
    QLineEdit* m_pRecipient;
    QPlainTextEdit* m_pText;
};
