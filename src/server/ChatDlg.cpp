/*
 * Shows the chat window and passes its contents to ChatCommands. openChat fills the fields for an
 * incoming message or a command, ChatVerbChanged adapts them when the user picks another verb, and
 * ChatSend sends and then empties the message. Closing only hides the window, so the verb and the
 * list of targets used so far are still there the next time. Sending can destroy the window, so
 * code that runs after it must check for that first.
 */
#include "server/ChatDlg.h"

#include "server/ChatBoardSource.h"
#include "server/ChatCommands.h"
#include "server/ChatEnterKeys.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

QComboBox* makeList(QWidget* parent, const char* name, const QStringList& items)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    return list;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// A field that is hidden keeps its place, so the window does not jump.
void keepPlaceWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

// The dialog is created without a parent widget, so no other widget deletes it. The commands, the
// board source and the focus window are kept as plain references and pointers and must outlive
// their use here.
CChatDlg::CChatDlg(kel::ChatCommands& commands, const kel::ChatBoardSource* boards,
                   QWidget* focusReturn)
    : QDialog(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), m_commands(commands),
      m_pBoards(boards), m_pFocusReturn(focusReturn),
      m_pVerb(makeList(this, "verb", kel::chatVerbs())), m_pTarget(makeList(this, "target", {})),
      m_pMessage(new QPlainTextEdit(this)),
      m_pPhrases(makeList(this, "phrases", kel::chatStockPhrases()))
{
    setWindowTitle(tr("Kelvara Chatting Dialog"));
    m_pTarget->setEditable(true);
    m_pTarget->setInsertPolicy(QComboBox::NoInsert); // targets are added when sent
    m_pTarget->setToolTip(tr("Player, channel or game number"));
    m_pMessage->setObjectName(QStringLiteral("message"));
    m_pMessage->setTabChangesFocus(true);
    m_pMessage->setToolTip(tr("Enter sends; Ctrl+Enter starts a new line"));
    m_pPhrases->setPlaceholderText(tr("Stock phrases"));
    // Filling the list selected its first phrase; the placeholder shows only while nothing is
    // selected.
    m_pPhrases->setCurrentIndex(-1);
    keepPlaceWhenHidden(m_pTarget);
    keepPlaceWhenHidden(m_pMessage);

    QPushButton* send = makeButton(this, "send", tr("Send"));
    QPushButton* ok = makeButton(this, "ok", tr("OK"));
    QPushButton* cancel = makeButton(this, "cancel", tr("Cancel"));
    send->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pVerb, 0, 0);
    layout->addWidget(m_pTarget, 0, 1, 1, 3);
    layout->addWidget(m_pMessage, 1, 0, 1, 4);
    layout->addWidget(m_pPhrases, 2, 0);
    layout->addWidget(send, 2, 1);
    layout->addWidget(ok, 2, 2);
    layout->addWidget(cancel, 2, 3);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(1, 1);
    resize(420, 200);

    // The message field becomes the parent of this object and deletes it, so no pointer is kept.
    new kel::ChatEnterKeys(m_pMessage, [this] { ChatSend(); });
    // Only the user's choice prepares the fields; openChat sets them itself.
    connect(m_pVerb, &QComboBox::activated, this, &CChatDlg::ChatVerbChanged);
    connect(m_pPhrases, &QComboBox::activated, this, &CChatDlg::useStockPhrase);
    connect(send, &QPushButton::clicked, this, &CChatDlg::ChatSend);
    connect(ok, &QPushButton::clicked, this, &CChatDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CChatDlg::reject);
}

// ChatLineHandler asks this before it opens the window for an incoming message, because openChat
// overwrites the message field.
bool CChatDlg::isMessageEmpty() const
{
    return m_pMessage->document()->isEmpty();
}

void CChatDlg::openChat(const kel::ChatOpening& opening)
{
    const int verb = m_pVerb->findText(opening.verb);
    // An unknown verb leaves the current one selected. Setting the index from code does not emit
    // activated, so ChatVerbChanged does not run and the target set below stays.
    if (verb >= 0)
        m_pVerb->setCurrentIndex(verb);
    m_pTarget->setEditText(opening.target);
    m_pTarget->setVisible(opening.showTarget);
    m_pMessage->setPlainText(opening.message);
    // An earlier verb, such as a kibitz without an observed board, may have hidden the field.
    m_pMessage->setVisible(true);
    show();
    raise();
    activateWindow();
    m_pMessage->setFocus();
    if (opening.selectMessage)
        m_pMessage->selectAll();
    else
        m_pMessage->moveCursor(QTextCursor::End);
}

void CChatDlg::ChatVerbChanged()
{
    // Without a board source the default board has kind 0, neither played nor observed, so a
    // kibitz or chatter gets neither field.
    const kel::ChatFields fields = kel::ChatVerbChanged(
        m_pVerb->currentText(), m_pBoards ? m_pBoards->currentChatBoard() : kel::ChatBoard{});
    m_pTarget->setEditText(fields.target);
    m_pTarget->setVisible(fields.showTarget);
    m_pMessage->setVisible(fields.showMessage);
}

void CChatDlg::ChatSend()
{
    const QString target = m_pTarget->currentText().trimmed();
    // Each target is listed once. The match is exact and case-sensitive, so "Ann" and "ann" are
    // separate entries.
    if (!target.isEmpty() &&
        m_pTarget->findText(target, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        m_pTarget->addItem(target);
    m_pTarget->setEditText(target);
    // A connection that breaks while sending ends the session and takes
    // this window with it.
    const QPointer<CChatDlg> self(this);
    m_commands.ChatSend(m_pVerb->currentText(), target,
                        kel::chatMessageLines(m_pMessage->toPlainText()));
    if (!self)
        return;
    m_pMessage->clear();
    m_pMessage->setFocus();
}

void CChatDlg::useStockPhrase(int index)
{
    // The phrase replaces whatever was written. It is left in the field for editing and is not
    // sent yet.
    m_pMessage->setPlainText(m_pPhrases->itemText(index));
    m_pMessage->moveCursor(QTextCursor::End);
    m_pMessage->setFocus();
}

void CChatDlg::accept()
{
    // ChatSend has a guard of its own, but that one only ends ChatSend; this function needs
    // another before it touches the window again.
    const QPointer<CChatDlg> self(this);
    ChatSend();
    if (self)
        closeWindow();
}

void CChatDlg::reject()
{
    // A draft left behind in the hidden window would make isMessageEmpty false and keep later
    // incoming messages from opening it.
    m_pMessage->clear();
    closeWindow();
}

void CChatDlg::closeWindow()
{
    hide();
    if (m_pFocusReturn)
        m_pFocusReturn->activateWindow();
}
