/*
 * Drives a real CKelView with simulated mouse, menu and dialog input and checks its pixels, its
 * text, the profile and the calls it makes. The view shares a fake link and a fake profile with
 * the test, and sent commands and window requests land in one ordered log, m_calls. The fixture
 * builds its view on the first call of view(), so profile values that the view reads when built
 * must be inserted before that call. Appended text reaches the pane only in a later turn of the
 * event loop, which is why processEvents() comes before text or pixels are read.
 */
#include "server/terminal/KelView.h"

#include "server/ServerFakes.h"
#include "server/terminal/FakeProfile.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using kel::test::EventLog;
using kel::test::FakeProfile;
using kel::test::FakeServerLink;
using kel::test::RecordingWindows;

const QString kRunCounter = QStringLiteral("Kelvara Defaults/Run Counter");

// A face colour has a lighter and a darker partner for the button's edges; which side gets which
// shows whether the button is up or down.
const QColor kTellFace(250, 80, 80);
const QColor kTellLight(250, 120, 120);
const QColor kTellDark(100, 50, 50);
const QColor kShoutFace(80, 250, 80);
const QColor kYellFace(80, 80, 250);

// The lines the chat tests use, one block each.
const char* const kChatLines[] = {
    "*fenwick*: hi, would you like a 19x19 game?", // 0 tell
    "!oyamada!: anyone 12k for a teaching game?",  // 1 shout
    "20:hakusan: anyone reviewing game 131?",      // 2 yell
    "**ann**: good luck",                          // 3 own echo
    "123:kestrel: three digits",                   // 4 none
    ">> who",                                      // 5 none
};

// Holds the fakes, the view and the helpers that turn a line number into mouse positions and
// pixels.
class KelViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_link.record().m_strServerKind = QStringLiteral("IGS");
        m_link.record().m_strUserId = QStringLiteral("ann");
        m_link.record().m_bConnected = true;
        kel::test::logTraffic(m_link, m_calls);
        // With 20 starts already counted the view opens without the welcome text, so line n of
        // kChatLines is also block n of the document.
        m_profile.values.insert(kRunCounter, 20);
    }

    // Builds and shows the view on the first call and returns the same one afterwards. Waiting for
    // exposure matters because mouse positions and grabbed pixels need a laid-out window.
    CKelView& view()
    {
        if (!m_pView) {
            m_pView = std::make_unique<CKelView>(m_link, m_profile);
            m_pView->resize(640, 320);
            m_pView->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pView.get()));
        }
        return *m_pView;
    }
    QWidget* strip() { return view().findChild<QWidget*>(QStringLiteral("speakerStrip")); }

    void appendChatLines()
    {
        for (const char* line : kChatLines)
            view().AppendText(QString::fromUtf8(line) + QStringLiteral("\r\n"));
        // The text is held back until the event loop runs; without this the blocks that
        // lineCentre() looks up would not exist yet.
        QCoreApplication::processEvents();
    }
    // Middle of a line, in the strip's (and the text's) coordinates.
    int lineCentre(int line)
    {
        // The cursor stands at the start of the block, so the rectangle is that of the line's
        // first row.
        const QTextCursor cursor(view().document()->findBlockByNumber(line));
        return view().cursorRect(cursor).center().y();
    }
    // Each call renders the strip afresh, so the pixel shows the state after the latest mouse
    // event.
    QColor stripPixel(int x, int y) { return strip()->grab().toImage().pixelColor(x, y); }
    QColor stripBackground() { return view().palette().color(QPalette::Button); }
    // Centre of the button's face, and its left and right edges.
    QColor face(int line) { return stripPixel(CKelView::ButtonLeft + 6, lineCentre(line)); }
    QColor leftEdge(int line) { return stripPixel(CKelView::ButtonLeft, lineCentre(line)); }
    // The last pixel column inside the button, hence the minus one.
    QColor rightEdge(int line) { return stripPixel(CKelView::ButtonLeft + CKelView::ButtonSize - 1, lineCentre(line)); }

    void hover(int line) { QTest::mouseMove(strip(), QPoint(10, lineCentre(line))); }
    void press(int line) { QTest::mousePress(strip(), Qt::LeftButton, {}, QPoint(10, lineCentre(line))); }
    void release(int line) { QTest::mouseRelease(strip(), Qt::LeftButton, {}, QPoint(10, lineCentre(line))); }
    // Right-clicks a line (in the strip or on its text) and opens the menu there.
    QMenu* contextMenuOn(QWidget* where, int line)
    {
        // The x position differs by target: 10 in the strip, 40 over the text. The height is the
        // same for both, as they share vertical coordinates.
        const QPoint at(where == strip() ? 10 : 40, lineCentre(line));
        QTest::mousePress(where, Qt::RightButton, {}, at);
        // The simulated right press does not bring up a context menu event, so one is sent by hand
        // between press and release. The menu has to open without blocking, because it is looked
        // up after sendEvent() returns.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, where->mapToGlobal(at));
        QApplication::sendEvent(where, &event);
        QTest::mouseRelease(where, Qt::RightButton, {}, at);
        return view().findChild<QMenu*>(QStringLiteral("terminalContextMenu"));
    }
    // Triggers the action whose text matches exactly, ampersand included. A disabled action would
    // ignore trigger(), so the expectation on isEnabled() names the cause of a missing call.
    void choose(QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                EXPECT_TRUE(action->isEnabled()) << text.toStdString();
                action->trigger();
            }
        }
        menu->close();
    }

    // What the terminal sends and which windows it asks for, in order.
    FakeServerLink m_link;
    EventLog m_calls;
    // Writes its window requests into m_calls, the list that logTraffic() was also given, so both
    // kinds of event keep their common order.
    RecordingWindows m_windows{m_calls, m_link.views()};
    FakeProfile m_profile;
    // Declared last and so destroyed first, while the link and the profile it was built on still
    // exist.
    std::unique_ptr<CKelView> m_pView;
};

// An invalid colour in a row stands for "no button": the face position must then show the plain
// strip background.
TEST_F(KelViewTest, HoverDrawsTheButtonOfTellShoutAndYellLinesOnly)
{
    appendChatLines();
    const struct
    {
        int line;
        QColor face;
    } rows[] = {
        {0, kTellFace}, {1, kShoutFace}, {2, kYellFace}, {3, QColor()}, {4, QColor()}, {5, QColor()},
    };
    for (const auto& row : rows) {
        hover(row.line);
        EXPECT_EQ(face(row.line), row.face.isValid() ? row.face : stripBackground()) << kChatLines[row.line];
        // Only the line under the pointer has a button.
        for (int other = 0; other < 3; ++other) {
            if (other != row.line) {
                EXPECT_EQ(face(other), stripBackground()) << other;
            }
        }
    }
}

// Pressing swaps the light and dark edges and leaves the face as it is. After the release the
// pointer is still on the line, so the button is raised again and not erased.
TEST_F(KelViewTest, PressSinksTheButtonReleaseRaisesItLeavingErasesIt)
{
    appendChatLines();
    hover(0);
    EXPECT_EQ(leftEdge(0), kTellLight);
    EXPECT_EQ(rightEdge(0), kTellDark);
    press(0);
    EXPECT_EQ(face(0), kTellFace);
    EXPECT_EQ(leftEdge(0), kTellDark);
    EXPECT_EQ(rightEdge(0), kTellLight);
    release(0);
    EXPECT_EQ(leftEdge(0), kTellLight);
    EXPECT_EQ(rightEdge(0), kTellDark);
    // Moving onto the text takes the pointer out of the strip, which must remove the button.
    QTest::mouseMove(view().viewport(), QPoint(100, lineCentre(0)));
    EXPECT_EQ(face(0), stripBackground());
}

TEST_F(KelViewTest, ClickPreparesTheChatWindowForTheSpeakerWhileConnected)
{
    appendChatLines();
    for (int line : {0, 1, 2, 3}) {
        press(line);
        release(line);
    }
    // A tell passes on the speaker's name, a yell the channel 20 and not the name hakusan, and a
    // shout neither, with its field hidden.
    EXPECT_EQ(m_calls,
              QStringList({"openChat:tell|fenwick|shown|", "openChat:shout||hidden|", "openChat:yell|20|shown|"}));
    m_calls.clear();
    // The view is kept, so this shows that the connection flag is looked at when the click
    // happens, not when the view is built.
    m_link.record().m_bConnected = false;
    press(0);
    release(0);
    EXPECT_TRUE(m_calls.isEmpty());
}

TEST_F(KelViewTest, ContextCommandsActOnTheSpeakerOfTheRightClickedLine)
{
    appendChatLines();
    choose(contextMenuOn(strip(), 0), QStringLiteral("&Tell"));
    choose(contextMenuOn(strip(), 0), QStringLiteral("&Match"));
    choose(contextMenuOn(strip(), 1), QStringLiteral("&Stats"));
    // Over the text as well as in the strip.
    choose(contextMenuOn(view().viewport(), 2), QStringLiteral("&Result"));
    choose(contextMenuOn(view().viewport(), 2), QStringLiteral("Store&d"));
    EXPECT_EQ(m_calls, QStringList({"openChat:tell|fenwick|shown|Hi, fenwick?|selected", "match:1:fenwick B 19 90 0 25",
                                    "send:stats oyamada", "send:result -hakusan", "send:stored -hakusan"}));
}

TEST_F(KelViewTest, ContextCommandsAreDisabledOffLineAndOnOtherLines)
{
    appendChatLines();
    const auto enabledActions = [](QMenu* menu) {
        int enabled = 0;
        // Separators are left out; each enabled entry adds one. Closing the menu here keeps it
        // from staying open for the next right-click.
        for (QAction* action : menu->actions())
            enabled += !action->isSeparator() && action->isEnabled();
        menu->close();
        return enabled;
    };
    // A tell line while connected enables five entries; an own echo, a line without a speaker, or
    // a lost connection enables none.
    EXPECT_EQ(enabledActions(contextMenuOn(strip(), 0)), 5);
    EXPECT_EQ(enabledActions(contextMenuOn(strip(), 3)), 0);
    EXPECT_EQ(enabledActions(contextMenuOn(strip(), 5)), 0);
    m_link.record().m_bConnected = false;
    EXPECT_EQ(enabledActions(contextMenuOn(strip(), 0)), 0);
}

TEST_F(KelViewTest, FullPaneDropsItsOlderHalfAtALineEndAndKeepsTheNewText)
{
    view().setTextLimit(200);
    // Lines shown one by one, as they come from separate reads.
    for (int i = 0; i < 40; ++i) {
        // The number is padded to two digits, so each line is 21 characters plus its line end, 22
        // in all. Forty of them make 880 against a limit of 200, so the pane has to drop text
        // several times.
        view().AppendText(QStringLiteral("line %1 of the server\r\n").arg(i, 2, 10, QLatin1Char('0')));
        QCoreApplication::processEvents();
    }
    const QString text = view().toPlainText();
    EXPECT_LE(view().textLength(), 200);
    // More than 60 characters means that at least three whole lines survive: a drop must not empty
    // the pane almost completely.
    EXPECT_GT(view().textLength(), 60);
    // Starting with "line " shows that the cut fell on a line end and not inside a line.
    EXPECT_TRUE(text.startsWith(QStringLiteral("line "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("line 39 of the server\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("line 00")));

    // A text longer than the whole pane keeps its end.
    view().AppendText(QString(150, u'x') + QString(100, u'y'));
    QCoreApplication::processEvents();
    // 250 characters meet a limit of 200, so the first 50 x go, together with all the earlier
    // lines.
    EXPECT_EQ(view().toPlainText(), QString(100, u'x') + QString(100, u'y'));
}

TEST_F(KelViewTest, WelcomeTextOnTheFirstTwentyStarts)
{
    // Must come before the first view() call, since the counter decides what the view shows: 19
    // earlier starts make this the twentieth, the last one with the text.
    m_profile.values.insert(kRunCounter, 19);
    EXPECT_TRUE(view().toPlainText().contains(QStringLiteral("help register")));
    EXPECT_TRUE(view().toPlainText().contains(QStringLiteral("6969")));
    // The start is counted once the text has been painted, and once only.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_profile.values.value(kRunCounter).toInt() == 20; }));
    const int writes = m_profile.writes;
    // A second painting must not write again; comparing the number of writes also catches storing
    // the same value twice.
    view().viewport()->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_profile.writes, writes);

    // Built with the counter at 20, this view shows nothing and leaves both the counter and the
    // write count unchanged.
    CKelView twentyFirst(m_link, m_profile);
    EXPECT_TRUE(twentyFirst.toPlainText().isEmpty());
    twentyFirst.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&twentyFirst));
    twentyFirst.viewport()->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_profile.values.value(kRunCounter).toInt(), 20);
    EXPECT_EQ(m_profile.writes, writes);
}

TEST_F(KelViewTest, AStartIsCountedEvenWhenTheTerminalIsNeverPainted)
{
    m_profile.values.insert(kRunCounter, 3);
    {
        // Never shown and gone at the end of the block, so the step from 3 to 4 has to happen
        // without any painting.
        const CKelView hidden(m_link, m_profile);
        EXPECT_FALSE(hidden.toPlainText().isEmpty());
    }
    EXPECT_EQ(m_profile.values.value(kRunCounter).toInt(), 4);
}

TEST_F(KelViewTest, FontComesFromTheProfileWithSafeDefaults)
{
    m_profile.values.insert(QStringLiteral("Kelvara Defaults/Terminal Font Name"), QStringLiteral("DejaVu Sans Mono"));
    m_profile.values.insert(QStringLiteral("Kelvara Defaults/Terminal Font Size"), 14);
    EXPECT_EQ(view().font().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(view().font().pointSize(), 14);

    // Both keys exist but hold unusable values. The fake returns them as they are, so the view
    // itself has to fall back to Courier New and 10 points.
    m_profile.values.insert(QStringLiteral("Kelvara Defaults/Terminal Font Name"), QString());
    m_profile.values.insert(QStringLiteral("Kelvara Defaults/Terminal Font Size"), 5000);
    // A second view is needed because view() would return the one already built with the first
    // font.
    CKelView defaults(m_link, m_profile);
    EXPECT_EQ(defaults.font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(defaults.font().pointSize(), 10);
    EXPECT_TRUE(defaults.font().fixedPitch());
}

TEST_F(KelViewTest, FontDialogChoiceIsAppliedAndKept)
{
    // The view is built before the timer is set. Waiting for its exposure runs the event loop, and
    // a timer already pending would fire there, with no dialog open.
    view();
    // Fires inside the dialog's own event loop, while OnTerminalFont() below is waiting for the
    // choice.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentFont(QFont(QStringLiteral("DejaVu Sans Mono"), 16));
        dialog->accept();
    });
    view().OnTerminalFont();
    EXPECT_EQ(view().font().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(view().font().pointSize(), 16);
    EXPECT_EQ(m_profile.values.value(QStringLiteral("Kelvara Defaults/Terminal Font Name")),
              QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(m_profile.values.value(QStringLiteral("Kelvara Defaults/Terminal Font Size")), 16);
}

TEST_F(KelViewTest, TextAppendedInOneTurnShowsAtItsEndInOrder)
{
    view().AppendText(u"Login succeeded\r\n");
    view().AppendText(u"*fenwick*: hi\r\n");
    // The length already includes waiting text and counts a line end once: 15 + 1 for the first
    // line and 13 + 1 for the second make 30.
    EXPECT_EQ(view().textLength(), 30);
    EXPECT_TRUE(view().toPlainText().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(view().toPlainText(), QStringLiteral("Login succeeded\n*fenwick*: hi\n"));

    // Clearing drops what came before it, shown or not.
    view().AppendText(u"old\r\n");
    // Here "old" is still waiting and not yet in the pane; it must not turn up when the event loop
    // runs later.
    view().OnClearWindow();
    view().AppendText(u"new\r\n");
    QCoreApplication::processEvents();
    EXPECT_EQ(view().toPlainText(), QStringLiteral("new\n"));
}

TEST_F(KelViewTest, ClearWindowEmptiesThePane)
{
    EXPECT_FALSE(view().canClearWindow());
    view().AppendText(u"Login succeeded\r\n");
    // Holds before any event loop turn, so waiting text is enough to make the command available.
    EXPECT_TRUE(view().canClearWindow());
    view().OnClearWindow();
    EXPECT_FALSE(view().canClearWindow());
    EXPECT_EQ(CKelView::clearWindowMenuText(), QStringLiteral("&Clear Terminal Window"));
}

} // namespace
