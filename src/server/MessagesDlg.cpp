/*
 * Shows received messages in the upper half of a window and sends new ones from the lower half.
 * Buttons lead to slots that pass the work to MessagesCommands, while text coming back enters
 * through appendReceived, which also opens the window. Closing only hides it, so the received text
 * and the recipient are still there when it is shown again. Sending a command can end the window
 * itself, so the slots either send last or check that they still exist before going on.
 */
#include "server/MessagesDlg.h"

#include "common/Prompter.h"
#include "server/ChatCommands.h"
#include "server/ChatEnterKeys.h"
#include "server/MessagesCommands.h"
#include "server/terminal/TerminalLine.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

// The dialog has no parent, so no other widget deletes it. The commands and the prompter are kept
// for later slots and must outlive it.
CMessagesDlg::CMessagesDlg(kel::MessagesCommands& commands, kel::Prompter& prompter,
                           QWidget* focusReturn)
    : QDialog(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), m_commands(commands),
      m_prompter(prompter), m_pFocusReturn(focusReturn), m_pReceived(new QPlainTextEdit(this)),
      m_pRecipient(new QLineEdit(this)), m_pText(new QPlainTextEdit(this))
{
    setWindowTitle(tr("Kelvara Message Dialog"));
    m_pReceived->setObjectName(QStringLiteral("received"));
    m_pReceived->setReadOnly(true);
    m_pReceived->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_pReceived->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pRecipient->setObjectName(QStringLiteral("recipient"));
    m_pText->setObjectName(QStringLiteral("text"));
    m_pText->setTabChangesFocus(true);

    auto* readGroup = new QGroupBox(tr("Read Message"), this);
    QPushButton* read = makeButton(readGroup, "read", tr("Read"));
    QPushButton* erase = makeButton(readGroup, "erase", tr("Erase"));
    // Push buttons in a QDialog are auto-default, and a focused one would take the Enter key. With
    // that off, Enter stays with Send, the default button.
    read->setAutoDefault(false);
    erase->setAutoDefault(false);
    auto* readButtons = new QHBoxLayout;
    readButtons->addWidget(read);
    readButtons->addWidget(erase);
    readButtons->addStretch();
    auto* readLayout = new QVBoxLayout(readGroup);
    readLayout->addLayout(readButtons);
    readLayout->addWidget(m_pReceived);

    auto* sendGroup = new QGroupBox(tr("Send Message"), this);
    QPushButton* send = makeButton(sendGroup, "send", tr("Send"));
    QPushButton* cancel = makeButton(sendGroup, "cancel", tr("Cancel"));
    send->setDefault(true);
    auto* to = new QFormLayout;
    to->addRow(tr("To:"), m_pRecipient);
    auto* sendButtons = new QHBoxLayout;
    sendButtons->addStretch();
    sendButtons->addWidget(send);
    sendButtons->addWidget(cancel);
    auto* sendLayout = new QVBoxLayout(sendGroup);
    sendLayout->addLayout(to);
    sendLayout->addWidget(m_pText);
    sendLayout->addLayout(sendButtons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(readGroup, 3);
    layout->addWidget(sendGroup, 2);
    resize(440, 420);

    new kel::ChatEnterKeys(m_pText, [this] { OnSend(); });
    connect(read, &QPushButton::clicked, this, &CMessagesDlg::OnRead);
    connect(erase, &QPushButton::clicked, this, &CMessagesDlg::OnErase);
    connect(send, &QPushButton::clicked, this, &CMessagesDlg::OnSend);
    connect(cancel, &QPushButton::clicked, this, &CMessagesDlg::reject);
}

void CMessagesDlg::appendReceived(QStringView text)
{
    // Text goes in at the cursor, which a click may have moved, so it is set to the end first to
    // keep the messages in order. The second move keeps the newest text in view.
    m_pReceived->moveCursor(QTextCursor::End);
    m_pReceived->insertPlainText(kel::plainTerminalText(text));
    m_pReceived->moveCursor(QTextCursor::End);
    show();
    raise();
}

void CMessagesDlg::clearReceived()
{
    m_pReceived->clear();
}

void CMessagesDlg::OnRead()
{
    clearReceived();
    m_commands.read();
}

void CMessagesDlg::OnErase()
{
    // Clearing and hiding come before the command because no member may be touched once sending
    // has ended the window.
    clearReceived();
    hide();
    m_commands.erase();
}

// The session, and this window with it, ends when the connection breaks
// while a command is sent or while the question is open.
void CMessagesDlg::OnSend()
{
    // Turns null when the dialog is destroyed, so it is tested after each call that may do that,
    // before any member is used.
    const QPointer<CMessagesDlg> self(this);
    if (m_commands.send(m_pRecipient->text(), kel::chatMessageLines(m_pText->toPlainText()))) {
        if (!self)
            return;
        m_pText->clear();
        closeWindow();
        return;
    }
    // False means that the recipient was blank and nothing was sent. The window stays on top of
    // others, so it is hidden while the question is open.
    hide();
    const bool again = m_prompter.askOkCancel(tr("Needs argument"));
    if (!self)
        return;
    // OK brings the window back with the text intact; otherwise it stays hidden and the text is
    // dropped.
    if (again)
        show();
    else
        m_pText->clear();
}

// QDialog calls this for the Escape key too, so leaving that way also discards the unsent text.
// The base version is not called, so no finished or rejected signal is sent.
void CMessagesDlg::reject()
{
    m_pText->clear();
    closeWindow();
}

void CMessagesDlg::closeWindow()
{
    hide();
    if (m_pFocusReturn)
        m_pFocusReturn->activateWindow();
}
