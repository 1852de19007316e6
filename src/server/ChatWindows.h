#pragma once

#include "common/WindowRequests.h"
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
class ChatHost;
class ChatLineHandler;
class Prompter;
class ViewFanOut;

// The chat and messages windows of a session and the menu commands that use
// them. The windows are made at each log-in and destroyed when the
// connection closes; between sessions requests for them are dropped, and
// texts meant for the messages window go to the terminal.
class ChatWindows
{
public:
    // `mainWindow` gets the focus back when a window closes and owns the
    // channel dialog; `boards` tells the selected board (may be null).
    ChatWindows(ChatHost& host, ViewFanOut& views, Prompter& prompter, ChatLineHandler& lines,
                const ChatBoardSource* boards, QWidget* mainWindow);
    ~ChatWindows();

    void createSessionWindows();
    void destroySessionWindows();
    CChatDlg* chatDlg() const { return m_pChatDlg.get(); }
    CMessagesDlg* messagesDlg() const { return m_pMessageDlg.get(); }

    // The terminal's speaker buttons and menu, the menus and the boards.
    void openChat(const ChatOpening& opening);
    // Code-14 lines and the messages notices: appended, window shown.
    void toMessages(QStringView text);
    void clearReceivedMessages();
    void showMessages();

    // Menu commands.
    void OnYell();
    void OnChangeChannel();
    void OnLeaveChannel();
    void OnListChannels();
    void OnToggleAutoReply();

private:
    ChatHost& m_host;
    ViewFanOut& m_views;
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
