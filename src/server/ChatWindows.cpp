/*
 * Keeps one chat and one messages window per session and passes requests on to them. The line
 * handler borrows a raw pointer to the chat window, so it is handed over after creation and
 * withdrawn before the window goes. Channel commands bypass the windows, except a yell, which
 * opens the chat window with a prepared opening.
 */
#include "server/ChatWindows.h"

#include "common/ViewFanOut.h"
#include "server/AutoReply.h"
#include "server/ChannelDlg.h"
#include "server/ChatDlg.h"
#include "server/ChatLineHandler.h"
#include "server/MessagesDlg.h"

namespace kel {

ChatWindows::ChatWindows(ServerLink& link, Prompter& prompter, ChatLineHandler& lines,
                         const ChatBoardSource* boards, QWidget* mainWindow)
    : m_link(link), m_prompter(prompter), m_lines(lines), m_pBoards(boards),
      m_pMainWindow(mainWindow), m_chatCommands(link), m_messagesCommands(link), m_channels(link)
{
    // Registered last, when the members are built, since the fan-out can call this view from here
    // on.
    link.views().addView(*this);
}

ChatWindows::~ChatWindows()
{
    // The unique_ptr deletes the chat window right after this body, so the handler must let go
    // first.
    m_lines.setChatWindow(nullptr);
}

void ChatWindows::createSessionWindows(bool)
{
    // Retires a pair still open from an earlier log-in; plain assignment below would delete it at
    // once, even inside its own handler.
    destroySessionWindows();
    m_pChatDlg = std::make_unique<CChatDlg>(m_chatCommands, m_pBoards, m_pMainWindow);
    m_pMessageDlg = std::make_unique<CMessagesDlg>(m_messagesCommands, m_prompter, m_pMainWindow);
    m_lines.setChatWindow(m_pChatDlg.get());
}

// The windows may be in the middle of one of their own handlers (a send that
// found the connection broken): they go once control is back in the event loop.
void ChatWindows::destroySessionWindows()
{
    m_lines.setChatWindow(nullptr);
    // release() empties both members now, so a new pair can be made while the old one awaits
    // deletion.
    for (QDialog* window : {static_cast<QDialog*>(m_pChatDlg.release()),
                            static_cast<QDialog*>(m_pMessageDlg.release())}) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
}

void ChatWindows::openChat(const ChatOpening& opening)
{
    if (m_pChatDlg)
        m_pChatDlg->openChat(opening);
}

bool ChatWindows::toMessages(QStringView text)
{
    if (!m_pMessageDlg)
        return false;
    m_pMessageDlg->appendReceived(text);
    return true;
}

void ChatWindows::clearReceivedMessages()
{
    if (m_pMessageDlg)
        m_pMessageDlg->clearReceived();
}

void ChatWindows::showMessages()
{
    if (!m_pMessageDlg)
        return;
    m_pMessageDlg->show();
    m_pMessageDlg->raise();
    m_pMessageDlg->activateWindow();
}

void ChatWindows::OnYell()
{
    openChat(m_channels.yellOpening());
}

void ChatWindows::OnChangeChannel()
{
    CChannelDlg dialog(m_channels.channelDialogValue(), m_pMainWindow);
    if (dialog.exec() == QDialog::Accepted)
        m_channels.changeChannel(dialog.channel(), dialog.asDefault());
}

void ChatWindows::OnLeaveChannel()
{
    m_channels.OnLeaveChannel();
}

void ChatWindows::OnListChannels()
{
    m_channels.OnListChannels();
}

void ChatWindows::OnToggleAutoReply()
{
    // Qualified because the unqualified name would find this method and hide the free function.
    kel::OnToggleAutoReply(m_link.record(), m_prompter);
}

} // namespace kel
