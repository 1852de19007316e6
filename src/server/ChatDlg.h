#pragma once

#include "server/ChatWindow.h"

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace kel {
class ChatBoardSource;
class ChatCommands;
} // namespace kel

// The chat window: a verb, a target (player, channel or game), a message of
// one or more lines and stock phrases. It only shows and forwards: what is
// sent comes from kel::ChatCommands. Everything in it is plain text.
class CChatDlg : public QDialog, public kel::ChatWindow
{
    Q_OBJECT

public:
    // `boards` tells the selected board (none: no board); `focusReturn` is
    // the window that gets the focus back when this one closes.
    CChatDlg(kel::ChatCommands& commands, const kel::ChatBoardSource* boards, QWidget* focusReturn);

    bool isMessageEmpty() const override;
    void openChat(const kel::ChatOpening& opening) override;

    // Sends the message and empties the message field.
    void ChatSend();
    // Prepares the target and message fields for the verb chosen.
    void ChatVerbChanged();

    // OK: sends, then hides. Cancel, Esc and the close box: empties the
    // message field and hides.
    void accept() override;
    void reject() override;

private:
    void useStockPhrase(int index);
    void closeWindow();

    kel::ChatCommands& m_commands;
    const kel::ChatBoardSource* m_pBoards;
    QWidget* m_pFocusReturn;
    QComboBox* m_pVerb;
    QComboBox* m_pTarget;
    QPlainTextEdit* m_pMessage;
    QComboBox* m_pPhrases;
};
