/*
 * Types commands into a CCmdView with simulated keys, then checks the ordered list of calls that
 * the fake link recorded, the text left in the pane, and the connection record. Sends, tab changes
 * and clearings all land in that one list, so a wrong order fails a test just as a wrong call
 * does. A command that opens a dialog blocks inside the key press, so its answer has to be queued
 * with answerModal() before the text is entered.
 */
#include "commands/CmdView.h"

#include "commands/CommandLineLink.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using kel::test::CommandLineLink;

// Runs `answer` on the next modal window once it is open, so that a test can
// fill in and close a dialog that the view runs with exec().
void answerModal(std::function<void(QWidget*)> answer, int triesLeft = 500)
{
    // The timer also fires in the event loop that exec() runs, which is how it reaches a dialog
    // while the test itself is blocked. With the default of 500 it looks up to 501 times, about 5
    // ms apart, and then gives up. The lambda is mutable so that the callback can be moved into
    // the next try.
    QTimer::singleShot(5, [answer = std::move(answer), triesLeft]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget())
            answer(modal);
        else if (triesLeft > 0)
            answerModal(std::move(answer), triesLeft - 1);
    });
}

class CmdViewTest : public ::testing::Test
{
protected:
    void enter(const QString& text)
    {
        QTest::keyClicks(&m_view, text);
        QTest::keyClick(&m_view, Qt::Key_Return);
    }

    // Declared before the view, which is constructed from it and has to be destroyed first.
    CommandLineLink m_host;
    CCmdView m_view{m_host};
};

TEST_F(CmdViewTest, EnterSendsTheLineThroughTheRulesAndStartsANewLine)
{
    enter(QStringLiteral("who"));
    enter(QStringLiteral("  yell \\12  "));
    EXPECT_EQ(m_host.calls, QStringList({"send \"who\" silent", "tab 0", "send \"yell \\12\" echo"}));
    EXPECT_EQ(m_host.record().m_nChannel, 12);
    EXPECT_EQ(m_view.toPlainText(), QStringLiteral("who\n  yell \\12  \n"));
}

TEST_F(CmdViewTest, EnterOnAnEarlierLineSendsItAgainAndLeavesThePane)
{
    enter(QStringLiteral("games"));
    enter(QStringLiteral("stats carol"));
    QTextCursor first = m_view.textCursor();
    // Position 2 lies inside "games", while the pane holds 18 characters by now. textCursor()
    // returned a copy, so the caret of the view moves only when the copy is set back.
    first.setPosition(2);
    m_view.setTextCursor(first);
    QTest::keyClick(&m_view, Qt::Key_Return);
    EXPECT_EQ(m_host.calls, QStringList({"send \"games\" silent", "tab 2", "send \"stats carol\" silent",
                                         "send \"games\" silent", "tab 2"}));
    EXPECT_EQ(m_view.toPlainText(), QStringLiteral("games\nstats carol\n"));
}

TEST_F(CmdViewTest, EnterBeforeTheLastCharacterKeepsTheLineWhole)
{
    QTest::keyClicks(&m_view, QStringLiteral("who"));
    // Moves the caret from 3 to 2, in front of the "o"; a break put in at the caret would leave
    // "wh" and "o" on two lines.
    QTest::keyClick(&m_view, Qt::Key_Left);
    QTest::keyClick(&m_view, Qt::Key_Return);
    EXPECT_EQ(m_view.toPlainText(), QStringLiteral("who\n"));
    EXPECT_EQ(m_host.calls, QStringList({"send \"who\" silent", "tab 0"}));
}

TEST_F(CmdViewTest, WhileNotConnectedEnterOnlyBreaksTheLine)
{
    m_host.record().m_bConnected = false;
    enter(QStringLiteral("who"));
    EXPECT_TRUE(m_host.calls.isEmpty());
    EXPECT_EQ(m_view.toPlainText(), QStringLiteral("who\n"));
}

TEST_F(CmdViewTest, BareMessageRequestEmptiesTheMessagesWindowBeforeSending)
{
    enter(QStringLiteral("message"));
    EXPECT_EQ(m_host.calls, QStringList({"clear messages", "send \"message\" silent"}));
}

TEST_F(CmdViewTest, LanguageDialogProposesTheTypedLanguageAndSendsTheChosenOne)
{
    m_host.record().m_strLanguage = QStringLiteral("english");
    QString current, proposed;
    // The lambda writes to the locals by reference, which works because it runs inside enter()
    // below, while they still exist.
    answerModal([&](QWidget* dialog) {
        current = dialog->findChild<QLineEdit*>(QStringLiteral("currentValue"))->text();
        auto* newValue = dialog->findChild<QLineEdit*>(QStringLiteral("newValue"));
        proposed = newValue->text();
        // The blanks around the name must be missing from both the command and the record.
        newValue->setText(QStringLiteral(" japanese "));
        qobject_cast<QDialog*>(dialog)->accept();
    });
    enter(QStringLiteral("language korean"));
    EXPECT_EQ(current, QStringLiteral("english"));
    EXPECT_EQ(proposed, QStringLiteral("korean"));
    EXPECT_EQ(m_host.calls, QStringList({"send \"language japanese\" echo"}));
    EXPECT_EQ(m_host.record().m_strLanguage, QStringLiteral("japanese"));
}

TEST_F(CmdViewTest, CancelledDialogsSendNothing)
{
    m_host.record().m_strInfo = QStringLiteral("old");
    for (const QString& typed :
         {QStringLiteral("language korean"), QStringLiteral("info new"), QStringLiteral("alias w who")}) {
        // A QMessageBox is a QDialog too, so it has to be tested for first; the alias question
        // takes that branch.
        answerModal([](QWidget* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                box->button(QMessageBox::Cancel)->click();
            else
                qobject_cast<QDialog*>(dialog)->reject();
        });
        enter(typed);
    }
    EXPECT_TRUE(m_host.calls.isEmpty());
    EXPECT_EQ(m_host.record().m_strInfo, QStringLiteral("old"));
}

TEST_F(CmdViewTest, InfoDialogStoresAndSendsTheNewInfo)
{
    m_host.record().m_strInfo = QStringLiteral("old");
    QString proposed;
    answerModal([&](QWidget* dialog) {
        proposed = dialog->findChild<QLineEdit*>(QStringLiteral("newValue"))->text();
        qobject_cast<QDialog*>(dialog)->accept();
    });
    // Neither of the two blanks after the word gets into the proposal, and the command goes out
    // with a single one.
    enter(QStringLiteral("info  weekends only"));
    EXPECT_EQ(proposed, QStringLiteral("weekends only"));
    EXPECT_EQ(m_host.calls, QStringList({"send \"info weekends only\" echo"}));
    EXPECT_EQ(m_host.record().m_strInfo, QStringLiteral("weekends only"));
}

TEST_F(CmdViewTest, AliasQuestionAnsweredOkSendsUnaliasOnly)
{
    QString question;
    answerModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        question = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    enter(QStringLiteral("alias w who"));
    EXPECT_EQ(question, QStringLiteral("In this pre-release version of Kelvara, aliases are always disabled"));
    EXPECT_EQ(m_host.calls, QStringList({"send \"unalias\" silent"}));
}

TEST_F(CmdViewTest, ClearWindowEmptiesThePane)
{
    EXPECT_FALSE(m_view.canClearWindow());
    enter(QStringLiteral("who"));
    EXPECT_TRUE(m_view.canClearWindow());
    m_view.OnClearWindow();
    EXPECT_TRUE(m_view.toPlainText().isEmpty());
    EXPECT_EQ(CCmdView::clearWindowMenuText(), QStringLiteral("&Clear Command Window"));
}

} // namespace
