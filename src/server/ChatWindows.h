#pragma once

#include "common/DocumentView.h"
#include "server/ChannelCommands.h"
#include "server/ChatCommands.h"
#include "server/MessagesCommands.h"

#include <QStringView>

#include <memory>

class CChatDlg;
class CMessagesDlg;
class QWidget;

namespace kel {

class ChatBoardSource;
class ChatLineHandler;
class Prompter;
class ServerLink;

// The chat and messages windows of a session and the menu commands that use
// them, a view of the document from the moment it is made. The windows are
// made at each log-in and destroyed when the connection closes; between
// sessions requests for them are dropped, and texts meant for the messages
// window go to the terminal.
class ChatWindows : public DocumentView
{
public:
    // `mainWindow` gets the focus back when a window closes and owns the
    // channel dialog; `boards` tells the selected board (may be null).
    ChatWindows(ServerLink& link, Prompter& prompter, ChatLineHandler& lines,
                const ChatBoardSource* boards, QWidget* mainWindow);
    ~ChatWindows() override;

    void createSessionWindows(bool igsStatistics = false) override;
    void destroySessionWindows() override;
    CChatDlg* chatDlg() const { return m_pChatDlg.get(); }
    CMessagesDlg* messagesDlg() const { return m_pMessageDlg.get(); }

    // The terminal's speaker buttons and menu, the menus and the boards.
    void openChat(const ChatOpening& opening) override;
    // Code-14 lines and the messages notices: appended, window shown.
    bool toMessages(QStringView text) override;
    void clearReceivedMessages() override;
    void showMessages() override;
    void changeChannel() override { OnChangeChannel(); }

    // Menu commands.
    void OnYell();
    void OnChangeChannel();
    void OnLeaveChannel();
    void OnListChannels();
    void OnToggleAutoReply();

private:
    ServerLink& m_link;
    Prompter& m_prompter;
    ChatLineHandler& m_lines;
    const ChatBoardSource* m_pBoards;
    QWidget* m_pMainWindow;
    ChatCommands m_chatCommands;
    MessagesCommands m_messagesCommands;
    ChannelCommands m_channels;
    std::unique_ptr<CChatDlg> m_pChatDlg;
    std::unique_ptr<CMessagesDlg> m_pMessageDlg;
};

} // namespace kel
