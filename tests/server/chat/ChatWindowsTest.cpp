// The chat, messages and channel windows under the offscreen platform: what
// the user does in them and what they send, and how the incoming chat and
// the terminal's speaker buttons open them.

#include "../QtPrinters.h"
#include "ChatFakes.h"

#include "server/ChannelDlg.h"
#include "server/ChatDlg.h"
#include "server/ChatLineHandler.h"
#include "server/ChatWindows.h"
#include "server/MessagesDlg.h"
#include "server/terminal/SpeakerActions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kel::test {
namespace {

// Gives each test a window set of its own with fakes behind it. Prompts, sounds, sent commands and
// shown text can then be checked without a server or a person, and nothing carries over from one
// test to the next.
struct Windows
{
    // Prepares the record and the traffic log first and creates the windows last, so the tests
    // start with a connected session and an empty log. Without createSessionWindows() the tests
    // would have no dialogs to work on.
    Windows()
    {
        // The user name matters beyond the login state: it comes back in the user's own kibitz, as
        // in "chat:131:**ashwood**: nice".
        rec.m_bConnected = true;
        rec.m_strUserId = QStringLiteral("ashwood");
        logTraffic(link, log, Sending::AsTheDocument);
        windows.createSessionWindows();
    }

    // Dereferences without a check, and the pointer is null once destroySessionWindows() has run.
    // Tests that end the session therefore compare windows.chatDlg() with nullptr instead of
    // calling this helper.
    CChatDlg& chatDlg() { return *windows.chatDlg(); }
    CMessagesDlg& messagesDlg() { return *windows.messagesDlg(); }
    // Looks a widget up by its Qt object name and type. findChild returns null when either does
    // not match, so renaming a widget in the dialog makes the tests dereference null instead of
    // failing with a message.
    template <class T>
    T* chatChild(const char* name)
    {
        return chatDlg().findChild<T*>(QLatin1String(name));
    }
    template <class T>
    T* messagesChild(const char* name)
    {
        return messagesDlg().findChild<T*>(QLatin1String(name));
    }
    // What the user does with the verb list.
    void chooseVerb(const char* verb)
    {
        // Setting the index from code does not emit activated in Qt, which reports a choice by the
        // user, so the signal is emitted by hand afterwards. The verb must match the list entry
        // exactly: findText gives -1 for an unknown one, and the list would then have no
        // selection.
        auto* list = chatChild<QComboBox>("verb");
        list->setCurrentIndex(list->findText(QLatin1String(verb)));
        emit list->activated(list->currentIndex());
    }

    // The order of these members is part of the design. The log and the record come first because
    // the fakes below are built on them, and the windows come last because they use nearly
    // everything else. Destruction runs in reverse, so the windows go before the objects they
    // refer to.
    EventLog log;
    ConnectionRecord rec;
    FakeServerLink link{rec};
    RecordingViews views{log, link.views()};
    FakePrompter prompter;
    LoggingSound sound{log};
    FixedBoard board;
    ChatLineHandler lines{link, sound};
    ChatWindows windows{link, prompter, lines, &board, nullptr};
};

// The log entry for the wait that follows each chat line, with one more when the whole send is
// done. The messages window waits too, but its entries read "pause:200".
const QString P = QStringLiteral("pause:500");

// A message of several lines goes out as one command per line, each repeating the verb and the
// target. Three lines give three echo entries, three pauses and the closing pause, seven entries
// in all.
TEST(ChatWindow, EnterSendsEveryLineAndCtrlEnterBreaksTheLine)
{
    Windows w;
    w.windows.openChat(ChatOpening{"tell", "fenwick", true, {}, false});
    auto* message = w.chatChild<QPlainTextEdit>("message");
    QTest::keyClicks(message, QStringLiteral("one"));
    // Return on the main keyboard and Enter on the keypad are different keys in Qt, so the test
    // uses one for each of the two line breaks. The empty log afterwards shows that neither of
    // them sent anything.
    QTest::keyClick(message, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(message, QStringLiteral("two"));
    QTest::keyClick(message, Qt::Key_Enter, Qt::ControlModifier);
    QTest::keyClicks(message, QStringLiteral("three"));
    EXPECT_EQ(message->toPlainText(), QStringLiteral("one\ntwo\nthree"));
    EXPECT_TRUE(w.log.isEmpty());

    // Plain Return sends, empties the message and leaves the window open for the next one, unlike
    // the OK button, which also hides it.
    QTest::keyClick(message, Qt::Key_Return);
    EXPECT_EQ(w.log,
              QStringList({"echo:tell fenwick one", P, "echo:tell fenwick two", P, "echo:tell fenwick three", P, P}));
    EXPECT_TRUE(message->toPlainText().isEmpty());
    EXPECT_TRUE(w.chatDlg().isVisible());

    // Each target sent joins the target list once.
    QTest::keyClicks(message, QStringLiteral("again"));
    QTest::mouseClick(w.chatChild<QPushButton>("send"), Qt::LeftButton);
    auto* target = w.chatChild<QComboBox>("target");
    EXPECT_EQ(target->count(), 1);
    EXPECT_EQ(target->itemText(0), QStringLiteral("fenwick"));
    // The first send left seven entries, at indexes 0 to 6, so mid(7) begins exactly at the second
    // send.
    EXPECT_EQ(w.log.mid(7), QStringList({"echo:tell fenwick again", P, P}));
}

TEST(ChatWindow, EnterInTheTargetSendsToo)
{
    // The message is filled in beforehand and the target is left empty, so the Return pressed in
    // the target field is what completes and sends the command.
    Windows w;
    w.windows.openChat(ChatOpening{"tell", QString(), true, QStringLiteral("hi"), false});
    // Keys go to the line edit inside the editable combo box, since that is the widget that has
    // the focus when a user types a target.
    QLineEdit* target = w.chatChild<QComboBox>("target")->lineEdit();
    QTest::keyClicks(target, QStringLiteral("fenwick"));
    QTest::keyClick(target, Qt::Key_Return);
    EXPECT_EQ(w.log, QStringList({"echo:tell fenwick hi", P, P}));
    // An editable combo box can add its text to the list on Return by itself, and sending adds the
    // target as well. One entry shows that the two together do not list the name twice.
    EXPECT_EQ(w.chatChild<QComboBox>("target")->count(), 1);
}

TEST(ChatWindow, OkSendsAndHidesCancelAndEscapeClearAndHide)
{
    Windows w;
    // The blanks around the channel number are deliberate: the command must come out as "yell \12
    // hello", with the target trimmed and a backslash put before the number.
    w.windows.openChat(ChatOpening{"yell", " 12 ", true, {}, false});
    auto* message = w.chatChild<QPlainTextEdit>("message");
    QTest::keyClicks(message, QStringLiteral("hello"));
    QTest::mouseClick(w.chatChild<QPushButton>("ok"), Qt::LeftButton);
    // A yell to a channel has one step more than a tell. After the message and its pause, the bare
    // "yell \12" is sent without text, and the closing pause follows it. The doubled backslash in
    // the literals is a single one in the command.
    EXPECT_EQ(w.log, QStringList({"echo:yell \\12 hello", P, "send:yell \\12", P}));
    EXPECT_FALSE(w.chatDlg().isVisible());

    // Cleared once here and not again, so the empty log at the end of the test covers Cancel and
    // Escape together.
    w.log.clear();
    w.windows.openChat(ChatOpening{"tell", "fenwick", true, {}, false});
    // The message pointer fetched at the start still works, because hiding the dialog keeps its
    // widgets. It would dangle after destroySessionWindows().
    QTest::keyClicks(message, QStringLiteral("never mind"));
    QTest::mouseClick(w.chatChild<QPushButton>("cancel"), Qt::LeftButton);
    EXPECT_FALSE(w.chatDlg().isVisible());
    EXPECT_TRUE(message->toPlainText().isEmpty());

    w.windows.openChat(ChatOpening{"tell", "fenwick", true, {}, false});
    QTest::keyClicks(message, QStringLiteral("never mind"));
    // Escape goes to the dialog itself, not to the message field, and must have the same effect as
    // Cancel: text gone, window hidden, nothing sent.
    QTest::keyClick(&w.chatDlg(), Qt::Key_Escape);
    EXPECT_FALSE(w.chatDlg().isVisible());
    EXPECT_TRUE(message->toPlainText().isEmpty());
    EXPECT_TRUE(w.log.isEmpty());
}

TEST(ChatWindow, VerbChoiceFollowsTheSelectedBoard)
{
    Windows w;
    w.windows.openChat(ChatOpening{"tell", "fenwick", true, {}, false});
    auto* target = w.chatChild<QComboBox>("target");
    auto* message = w.chatChild<QPlainTextEdit>("message");

    // The board has to be in place before the verb is chosen. With the user's own game selected,
    // kibitz hides both the target and the message, say hides just the target, and chatter shows
    // the target filled with the game number, 87.
    w.board.board = ChatBoard{1, 87}; // the user plays game 87
    w.chooseVerb("kibitz");
    EXPECT_FALSE(target->isVisible());
    EXPECT_FALSE(message->isVisible());
    w.chooseVerb("say");
    EXPECT_FALSE(target->isVisible());
    EXPECT_TRUE(message->isVisible());
    w.chooseVerb("chatter");
    EXPECT_TRUE(target->isVisible());
    EXPECT_EQ(target->currentText(), QStringLiteral("87"));

    // With an observed game the same kibitz needs a game number and a text, so both fields are
    // back and the target reads 131.
    w.board.board = ChatBoard{-1, 131}; // an observed game
    w.chooseVerb("kibitz");
    EXPECT_EQ(target->currentText(), QStringLiteral("131"));
    EXPECT_TRUE(message->isVisible());
    QTest::keyClicks(message, QStringLiteral("nice"));
    QTest::keyClick(message, Qt::Key_Return);
    // A kibitz is sent as a "send:" entry, not as an "echo:" one, and the user's own words are put
    // into the chat of game 131 before the pauses.
    EXPECT_EQ(w.log, QStringList({"send:kibitz 131 nice", "chat:131:**ashwood**: nice\r\n", P, P}));

    // A tell is addressed to a player, so the game number that kibitz filled in must not stay
    // behind as the target.
    w.chooseVerb("tell");
    EXPECT_TRUE(target->isVisible());
    EXPECT_TRUE(target->currentText().isEmpty());
}

TEST(ChatWindow, StockPhrasesInOrderFillTheMessage)
{
    Windows w;
    w.windows.openChat(ChatOpening{"tell", "fenwick", true, {}, false});
    auto* phrases = w.chatChild<QComboBox>("phrases");
    // An assertion, not an expectation, because the lines below index into the list: eleven
    // phrases have the indexes 0 to 10.
    ASSERT_EQ(phrases->count(), 11);
    EXPECT_EQ(phrases->itemText(0), QStringLiteral("Anyone 1/10?"));
    EXPECT_EQ(phrases->itemText(10), QStringLiteral("Bye."));
    phrases->setCurrentIndex(7);
    emit phrases->activated(7);
    EXPECT_EQ(w.chatChild<QPlainTextEdit>("message")->toPlainText(), QStringLiteral("Thanks for the game."));
    EXPECT_EQ(w.chatChild<QComboBox>("verb")->count(), 6);
}

TEST(ChatWindow, SpeakerButtonsAndMenuOpenIt)
{
    Windows w;
    // The result is dereferenced unchecked, so the line must be one that yields an opening. In
    // "20:hakusan: ..." the number before the first colon becomes the target of a yell, not the
    // name that follows it.
    w.windows.openChat(*chatOpeningForLine(u"20:hakusan: anyone reviewing game 131?"));
    EXPECT_TRUE(w.chatDlg().isVisible());
    EXPECT_EQ(w.chatDlg().windowTitle(), QStringLiteral("Kelvara Chatting Dialog"));
    EXPECT_TRUE(w.chatDlg().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.chatChild<QComboBox>("verb")->currentText(), QStringLiteral("yell"));
    EXPECT_EQ(w.chatChild<QComboBox>("target")->currentText(), QStringLiteral("20"));

    // A name between exclamation marks marks a shout. It goes to everyone and has no target, so
    // the field is hidden, and the greeting further down has to bring it back.
    w.windows.openChat(*chatOpeningForLine(u"!oyamada!: anyone 12k for a teaching game?"));
    EXPECT_EQ(w.chatChild<QComboBox>("verb")->currentText(), QStringLiteral("shout"));
    EXPECT_FALSE(w.chatChild<QComboBox>("target")->isVisible());

    w.windows.openChat(greetingFor(QStringLiteral("fenwick")));
    auto* message = w.chatChild<QPlainTextEdit>("message");
    EXPECT_EQ(message->toPlainText(), QStringLiteral("Hi, fenwick?"));
    // The greeting is filled in and selected as a whole, so the user can send it as it is or
    // replace it by typing.
    EXPECT_EQ(message->textCursor().selectedText(), QStringLiteral("Hi, fenwick?"));
    EXPECT_TRUE(w.chatChild<QComboBox>("target")->isVisible());
}

TEST(ChatWindow, IncomingTellOpensItUnlessTheUserIsWriting)
{
    Windows w;
    // The name between the asterisks becomes the target, so the user can answer at once.
    w.lines.HandleTell(u"*fenwick*: hi, would you like a 19x19 game?");
    ASSERT_TRUE(w.chatDlg().isVisible());
    EXPECT_EQ(w.chatChild<QComboBox>("verb")->currentText(), QStringLiteral("tell"));
    EXPECT_EQ(w.chatChild<QComboBox>("target")->currentText(), QStringLiteral("fenwick"));

    // Unsent text protects the window. The tell and the say from kestrel must not switch the
    // target to kestrel, or the half-written answer would go to the wrong player.
    QTest::keyClicks(w.chatChild<QPlainTextEdit>("message"), QStringLiteral("maybe la"));
    w.lines.HandleTell(u"*kestrel*: hello?");
    w.lines.HandleSay(u"*kestrel*: hello?");
    EXPECT_EQ(w.chatChild<QComboBox>("target")->currentText(), QStringLiteral("fenwick"));
    EXPECT_EQ(w.chatChild<QPlainTextEdit>("message")->toPlainText(), QStringLiteral("maybe la"));

    // Server text stays plain text.
    QTest::keyClick(&w.chatDlg(), Qt::Key_Escape);
    // The Escape above emptied the message, which lets this tell take over the window again. The
    // name must arrive with its tags as plain characters, not rendered as bold text.
    w.lines.HandleTell(u"*<b>x</b>*: <a href='file:///etc'>click</a>");
    EXPECT_EQ(w.chatChild<QComboBox>("target")->currentText(), QStringLiteral("<b>x</b>"));
}

TEST(ChatWindow, YellOpensOnTheJoinedChannel)
{
    Windows w;
    w.rec.m_nChannel = 12;
    w.windows.OnYell();
    EXPECT_EQ(w.chatChild<QComboBox>("verb")->currentText(), QStringLiteral("yell"));
    EXPECT_EQ(w.chatChild<QComboBox>("target")->currentText(), QStringLiteral("12"));
    // A channel of -1 means that none is joined. The target must then be empty, and neither "-1"
    // nor the 12 from the previous opening may be left in it.
    w.rec.m_nChannel = -1;
    w.windows.OnYell();
    EXPECT_TRUE(w.chatChild<QComboBox>("target")->currentText().isEmpty());
}

TEST(ChatWindow, ConnectionBreakingWhileSending)
{
    // A failed send closes the connection at once, and the session's
    // windows go while they are still sending.
    Windows w;
    // The init-capture copies the logging callback before it is replaced, so the line still
    // reaches the log before the connection breaks. The windows are then destroyed from inside
    // their own send, while the click that started it has not yet returned.
    w.link.onSend = [&, logged = w.link.onSend](const QString& text, bool echo) {
        logged(text, echo);
        w.rec.m_bConnected = false;
        w.windows.destroySessionWindows();
    };
    w.windows.openChat(ChatOpening{"tell", "fenwick", true, QStringLiteral("one\ntwo"), false});
    QTest::mouseClick(w.chatChild<QPushButton>("ok"), Qt::LeftButton);
    EXPECT_EQ(w.windows.chatDlg(), nullptr);

    // The replaced onSend stays in force, so the messages window created here is also destroyed by
    // its first send.
    w.windows.createSessionWindows();
    w.rec.m_bConnected = true;
    w.windows.showMessages();
    QTest::keyClicks(w.messagesChild<QLineEdit>("recipient"), QStringLiteral("kestrel"));
    QTest::keyClicks(w.messagesChild<QPlainTextEdit>("text"), QStringLiteral("hi"));
    QTest::mouseClick(w.messagesChild<QPushButton>("send"), Qt::LeftButton);
    EXPECT_EQ(w.windows.messagesDlg(), nullptr);
    // The chat send logs three pauses, as many as a complete send of two lines, but "two" itself
    // is not sent once the connection is gone. The single message line likewise keeps its two
    // pauses.
    EXPECT_EQ(w.log,
              QStringList({"echo:tell fenwick one", P, P, P, "echo:message kestrel hi", "pause:200", "pause:200"}));
}

TEST(ChatWindow, SessionEndTakesTheWindowsAway)
{
    Windows w;
    w.windows.destroySessionWindows();
    EXPECT_EQ(w.windows.chatDlg(), nullptr);
    // Without windows an incoming tell still has to reach the user, so it is written to the
    // terminal. The openChat() call after it must do nothing, and it leaves no entry in the log.
    w.lines.HandleTell(u"*fenwick*: hi"); // no window to open
    w.windows.openChat(ChatOpening{"tell", "fenwick", true, {}, false});
    w.link.views().toMessages(u"kestrel: see you\r\n"); // kept in the terminal
    EXPECT_EQ(w.log, QStringList({"term:*fenwick*: hi\r\n", "term:kestrel: see you\r\n"}));

    // A new session starts with empty fields and an empty target list.
    w.windows.createSessionWindows();
    // The new dialogs are fresh objects, so neither targets nor text of the ended session may show
    // up in them.
    EXPECT_EQ(w.chatChild<QComboBox>("target")->count(), 0);
    EXPECT_TRUE(w.chatDlg().isMessageEmpty());
}

TEST(MessagesWindow, ReceivedMessagesReadAndErase)
{
    Windows w;
    // Server lines end in "\r\n", but the box must show plain "\n" line ends. The second message
    // is appended below the first.
    w.windows.toMessages(u"kestrel 03/02/14 21:40: rematch tomorrow?\r\n");
    w.windows.toMessages(u"lindqvist 03/02/14 22:05: the review is in the sgf list\r\n");
    EXPECT_TRUE(w.messagesDlg().isVisible());
    EXPECT_EQ(w.messagesDlg().windowTitle(), QStringLiteral("Kelvara Message Dialog"));
    auto* received = w.messagesChild<QPlainTextEdit>("received");
    EXPECT_TRUE(received->isReadOnly());
    EXPECT_EQ(received->toPlainText(), QStringLiteral("kestrel 03/02/14 21:40: rematch tomorrow?\n"
                                                      "lindqvist 03/02/14 22:05: the review is in the sgf list\n"));

    // Reading asks the server for the messages again, so the box is emptied to avoid showing them
    // twice, and the window stays open for the answer.
    QTest::mouseClick(w.messagesChild<QPushButton>("read"), Qt::LeftButton);
    EXPECT_TRUE(received->toPlainText().isEmpty());
    EXPECT_TRUE(w.messagesDlg().isVisible());
    // Puts a message back, since Read emptied the box and Erase would otherwise have nothing to
    // clear. Erase also hides the window.
    w.windows.toMessages(u"kestrel 03/02/14 21:40: rematch tomorrow?\r\n");
    QTest::mouseClick(w.messagesChild<QPushButton>("erase"), Qt::LeftButton);
    EXPECT_TRUE(received->toPlainText().isEmpty());
    EXPECT_FALSE(w.messagesDlg().isVisible());
    EXPECT_EQ(w.log, QStringList({"send:message", "send:erase"}));
}

TEST(MessagesWindow, EmptyRecipientAsksAndSendsNothing)
{
    Windows w;
    w.windows.showMessages();
    auto* text = w.messagesChild<QPlainTextEdit>("text");
    QTest::keyClicks(text, QStringLiteral("see you"));

    // OK: the window comes back with the text kept.
    w.prompter.answers = {true};
    QTest::mouseClick(w.messagesChild<QPushButton>("send"), Qt::LeftButton);
    EXPECT_EQ(w.prompter.asked, QStringList({"Needs argument"}));
    EXPECT_TRUE(w.messagesDlg().isVisible());
    EXPECT_EQ(text->toPlainText(), QStringLiteral("see you"));

    // Cancel: the text goes and the window stays hidden.
    w.prompter.answers = {false};
    // The second attempt uses Return in the text field where the first used the button, so both
    // ways of sending are shown to check the recipient. The list of questions accumulates, hence
    // two.
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(w.prompter.asked.size(), 2);
    EXPECT_FALSE(w.messagesDlg().isVisible());
    EXPECT_TRUE(text->toPlainText().isEmpty());
    EXPECT_TRUE(w.log.isEmpty());
}

TEST(MessagesWindow, SessionEndingWhileTheQuestionIsOpen)
{
    Windows w;
    w.windows.showMessages();
    w.prompter.answers = {true};
    // Runs while the question is on the screen and removes the very window that asked it. The
    // answer is OK, which normally brings that window back, so the code after the question must
    // notice that it no longer exists.
    w.prompter.whileOpen = [&](const QString&) { w.windows.destroySessionWindows(); };
    QTest::mouseClick(w.messagesChild<QPushButton>("send"), Qt::LeftButton);
    EXPECT_EQ(w.windows.messagesDlg(), nullptr);
    EXPECT_TRUE(w.log.isEmpty());
}

TEST(MessagesWindow, SendStoresEveryLineForTheRecipient)
{
    Windows w;
    w.windows.showMessages();
    // The blanks around the name must not reach the command, which has to read "message kestrel
    // rematch".
    QTest::keyClicks(w.messagesChild<QLineEdit>("recipient"), QStringLiteral(" kestrel "));
    auto* text = w.messagesChild<QPlainTextEdit>("text");
    QTest::keyClicks(text, QStringLiteral("rematch"));
    QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(text, QStringLiteral("tomorrow?"));
    QTest::keyClick(text, Qt::Key_Return);
    const QString pause = QStringLiteral("pause:200");
    // Two lines give two echo entries, a pause after each and one closing pause. Unlike the chat
    // window, this one hides after a send started with Return.
    EXPECT_EQ(w.log,
              QStringList({"echo:message kestrel rematch", pause, "echo:message kestrel tomorrow?", pause, pause}));
    EXPECT_FALSE(w.messagesDlg().isVisible());
    EXPECT_TRUE(text->toPlainText().isEmpty());
    EXPECT_TRUE(w.prompter.asked.isEmpty());
}

// Answers the channel dialog once it is open.
void answerChannelDialog(int channel, bool asDefault, bool ok)
{
    // Must be called before the dialog is opened: the modal dialog blocks its caller, and its
    // event loop is what runs this timer. The values are captured by copy because this function
    // has returned by then.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<CChannelDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Kelvara Change Channel Dialog"));
        auto* spin = dialog->findChild<QSpinBox*>(QStringLiteral("channel"));
        // The range is checked before the value is set, since a spin box moves a value outside its
        // range to the nearest end without complaint.
        EXPECT_EQ(spin->minimum(), -1);
        EXPECT_EQ(spin->maximum(), 98);
        spin->setValue(channel);
        dialog->findChild<QCheckBox*>(QStringLiteral("asDefault"))->setChecked(asDefault);
        if (ok)
            dialog->accept();
        else
            dialog->reject();
    });
}

TEST(ChannelDialog, ChangeLeaveAndChannelZero)
{
    Windows w;
    w.rec.m_nDefaultChannel = 42;
    // Channel 12 is joined without being made the default, so the default of 42 must survive.
    answerChannelDialog(12, false, true);
    w.windows.OnChangeChannel();
    EXPECT_EQ(w.rec.m_nChannel, 12);
    EXPECT_EQ(w.rec.m_nDefaultChannel, 42);

    answerChannelDialog(30, true, false); // Cancel changes nothing
    w.windows.OnChangeChannel();
    EXPECT_EQ(w.rec.m_nChannel, 12);

    // Channel 0 counts as leaving: the command carries -1, and both the joined channel and, with
    // the box ticked, the default become -1.
    answerChannelDialog(0, true, true);
    w.windows.OnChangeChannel();
    EXPECT_EQ(w.rec.m_nChannel, -1);
    EXPECT_EQ(w.rec.m_nDefaultChannel, -1);

    w.windows.OnListChannels();
    w.windows.OnLeaveChannel();
    // The cancelled dialog leaves no entry between the first two commands. Leaving is sent again
    // although no channel is joined any more, and this time with a note in the terminal.
    EXPECT_EQ(w.log, QStringList({"send:yell \\12", "send:yell \\-1", "echo:channel", "send:yell \\-1",
                                  "term:>> Leave channel\r\n"}));
}

TEST(ChannelDialog, StartsAtTheJoinedOrTheDefaultChannel)
{
    CChannelDlg dialog(57);
    EXPECT_EQ(dialog.channel(), 57);
    EXPECT_FALSE(dialog.asDefault());
    // 500 lies above the highest channel, so the dialog starts at 98.
    CChannelDlg clamped(500);
    EXPECT_EQ(clamped.channel(), 98);
}

TEST(AutoReplyToggle, SaysWhatItDid)
{
    Windows w;
    w.windows.OnToggleAutoReply();
    EXPECT_TRUE(w.rec.m_bAutoResponse);
    // With the automatic reply on, a tell is answered without opening the chat window. The check
    // looks at the last log entry alone, the note that tells the user what was answered.
    w.lines.HandleTell(u"*fenwick*: hi");
    EXPECT_FALSE(w.chatDlg().isVisible());
    EXPECT_EQ(w.log.last(), QStringLiteral("term:[Kelvara auto-reply] Sorry. I cannot talk to you right now.\r\n"));
    EXPECT_EQ(w.prompter.asked.size(), 1);
}

// Pictures of the two windows as a user sees them, for a person to look at.
TEST(Screenshots, ChatAndMessagesWindows)
{
    Windows w;
    w.board.board = ChatBoard{-1, 131};
    w.windows.openChat(ChatOpening{"tell", "fenwick", true, {}, false});
    auto* message = w.chatChild<QPlainTextEdit>("message");
    QTest::keyClicks(message, QStringLiteral("maybe later"));
    QTest::keyClick(message, Qt::Key_Return);
    w.windows.openChat(ChatOpening{"tell", "kestrel", true, QStringLiteral("Thanks for the game."), false});
    QTest::keyClick(message, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(message, QStringLiteral("Care for one more game?"));
    // The pictures land in the directory the test is run from. save() returns false when it cannot
    // write there, so an unwritable directory fails the test.
    const QString dir = QDir::currentPath();
    EXPECT_TRUE(w.chatDlg().grab().save(dir + QStringLiteral("/chat-window.png")));

    w.windows.toMessages(u"kestrel 03/02/14 21:40: rematch tomorrow?\r\n");
    w.windows.toMessages(u"lindqvist 03/02/14 22:05: the review of game 203 is in the sgf list\r\n");
    QTest::keyClicks(w.messagesChild<QLineEdit>("recipient"), QStringLiteral("kestrel"));
    QTest::keyClicks(w.messagesChild<QPlainTextEdit>("text"), QStringLiteral("Tomorrow at nine, then."));
    EXPECT_TRUE(w.messagesDlg().grab().save(dir + QStringLiteral("/messages-window.png")));

    CChannelDlg channel(12);
    // Shown with show() and not as a modal dialog, which would block the test before the picture
    // is taken.
    channel.show();
    EXPECT_TRUE(channel.grab().save(dir + QStringLiteral("/channel-dialog.png")));
}

} // namespace
} // namespace kel::test
