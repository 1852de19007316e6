/*
 * An editor pane that works as a command line with its history left in place. Enter picks the line
 * under the caret, adds a line break if one is called for, and passes the command through the
 * rewriter. The resulting outcome may first need a dialog, whose answer yields the outcome to
 * apply; Cancel drops the command. The connection record behind the link supplies both the
 * connected flag and the rewriter's input.
 */
#include "commands/CmdView.h"

#include "commands/ChangeValueDlg.h"
#include "commands/CommandRewriter.h"
#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"
#include "commands/CommandRewriter.h"
#include "commands/EnteredLine.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QTextBlock>

CCmdView::CCmdView(kel::ServerLink& link, QWidget* parent)
    : QPlainTextEdit(parent), m_link(link)
{
    setObjectName(QStringLiteral("commandLine"));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font(QStringLiteral("Lucida Console"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    setFont(font);
}

void CCmdView::OnClearWindow()
{
    clear();
}

bool CCmdView::canClearWindow() const
{
    return !document()->isEmpty();
}

QString CCmdView::clearWindowMenuText()
{
    return tr("&Clear Command Window");
}

void CCmdView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnEnter();
        // The base class does not see Enter, so it cannot split the line at the caret; OnEnter
        // inserts the break itself.
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CCmdView::OnEnter()
{
    QTextCursor cursor = textCursor();
    // characterCount() includes the final block separator, so one less is the last caret position:
    // the text "abc" counts 4 and ends at 3.
    const kel::EnteredLine entered = kel::takeEnteredLine(cursor.block().text(), cursor.position(),
                                                          document()->characterCount() - 1);
    if (entered.insertBreak) {
        // The break goes after the whole line, so no character of it moves
        // onto the next command.
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        // textCursor() returned a copy, so the view's caret moves only when the cursor is set
        // back.
        setTextCursor(cursor);
        ensureCursorVisible();
    }
    // Offline, the break above has already been made, but nothing is rewritten or sent.
    if (!m_link.record().m_bConnected)
        return;

    const kel::CommandRewriter rewriter(m_link.record());
    std::optional<kel::CommandOutcome> outcome = rewriter.rewrite(entered.command);
    if (outcome->dialog != kel::CommandDialog::None)
        outcome = askFirst(*outcome);
    // Empty here means that a dialog was cancelled, so nothing reaches the link.
    if (outcome)
        kel::applyCommandOutcome(*outcome, m_link);
}

std::optional<kel::CommandOutcome> CCmdView::askFirst(const kel::CommandOutcome& outcome)
{
    // The answer is turned into an outcome by a rewriter over the same record that produced the
    // question.
    const kel::CommandRewriter rewriter(m_link.record());
    switch (outcome.dialog) {
    case kel::CommandDialog::Language:
        if (const auto language = kel::ChangeValueDlg::askLanguage(this, outcome.dialogCurrent,
                                                                   outcome.dialogProposed))
            return rewriter.languageChosen(*language);
        break;
    case kel::CommandDialog::Info:
        if (const auto info =
                kel::ChangeValueDlg::askInfo(this, outcome.dialogCurrent, outcome.dialogProposed))
            return rewriter.infoChosen(*info);
        break;
    case kel::CommandDialog::Alias:
        if (QMessageBox::question(
                this, tr("Kelvara"),
                tr("In this pre-release version of Kelvara, aliases are always disabled"),
                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok)
            return rewriter.aliasConfirmed();
        break;
    case kel::CommandDialog::None: return outcome;
    }
    // Cancel in any of the dialogs leaves the switch and ends here.
    return std::nullopt;
}
