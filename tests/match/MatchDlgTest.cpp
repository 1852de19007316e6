// The match request window: requests shown, and what its buttons send.

#include "MatchWindowFixture.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kel::test {
namespace {

using K = MatchRequestKind;

// --- show request

struct ShowRow
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // Up to six fields parted by blanks, in the order of shown. A ? keeps what the field holds,
    // and stones left out become 25.
    const char* terms;
    K kind;
    const char* shown; // opponent|colour|size|time|byo-yomi|stones
};

class ShowRequest : public ::testing::TestWithParam<ShowRow>
{};

// Each row follows a first request for "kestrel B 13 30 5 8".
TEST_P(ShowRequest, FillsTheFieldsAndShowsTheWindow)
{
    const ShowRow& row = GetParam();
    MatchWindow w;
    EXPECT_FALSE(w.window.isVisible());
    // Fills the fields with known values, so that a row with ? can show what was kept.
    w.link.views().showMatchRequest(QStringLiteral("kestrel B 13 30 5 8"), K::OwnMatch);
    // Hidden again, so that the visibility checked below comes from the second request.
    w.window.hide();
    EXPECT_TRUE(w.link.views().showMatchRequest(QString::fromUtf8(row.terms), row.kind));
    EXPECT_TRUE(w.window.isVisible());
    EXPECT_EQ(w.shown(), QString::fromUtf8(row.shown));
    EXPECT_EQ(w.window.requestKind(), row.kind);
    // The window answered: nothing fell back to the terminal.
    EXPECT_TRUE(w.log.isEmpty()) << w.log.join(u'\n').toStdString();
}

// The first request left 8 stones, so the 25 in FiveStonesBecome25 is filled in and not kept.
// SizeKept has its 13 from that request, and MenuKeepsOpponent its kestrel.
const ShowRow ShowRows[] = {
    {"AllSix", "brisket Auto 19 10 10 25", K::ServerAutomatch, "brisket|Auto|19|10|10|25"},
    {"FiveStonesBecome25", "alice W 19 10 10", K::ServerProposal, "alice|W|19|10|10|25"},
    {"MenuKeepsOpponent", "? auto 19 90 0 25", K::OwnAutomatch, "kestrel|auto|19|90|0|25"},
    {"SizeKept", "alice W ? 10 10 25", K::OwnMatch, "alice|W|13|10|10|25"},
    {"ExtraBlanks", "  alice   W 19  1 10  ", K::ServerProposal, "alice|W|19|1|10|25"},
};

INSTANTIATE_TEST_SUITE_P(MatchDlg, ShowRequest, ::testing::ValuesIn(ShowRows),
                         [](const auto& row) { return std::string(row.param.name); });

// --- OK

struct OkRow
{
    const char* name;
    K kind;
    const char* terms;                                                // the request shown
    // Typed in after the request is shown, so OK sees them as changes to its terms.
    std::initializer_list<std::pair<const char*, const char*>> edits; // field, new text
    // The prefix tells the way out: echo: is a command sent with echo, box: a message box.
    std::initializer_list<const char*> events;                        // commands sent, boxes shown
    // True where a number cannot be read or is out of range. Other refusals, such as a missing
    // opponent, show a box too, but the window closes.
    bool staysOpen;
};

class OkButton : public ::testing::TestWithParam<OkRow>
{};

TEST_P(OkButton, SendsTheChosenCommandOrSaysWhyNot)
{
    const OkRow& row = GetParam();
    MatchWindow w;
    w.link.views().showMatchRequest(QString::fromUtf8(row.terms), row.kind);
    for (const auto& [name, text] : row.edits)
        w.field(name)->setText(QString::fromUtf8(text));
    w.click("ok");
    EventLog expected;
    for (const char* event : row.events)
        expected << QString::fromUtf8(event);
    // The whole log is compared, so an extra command or box fails the test as a missing one does.
    EXPECT_EQ(w.log, expected);
    EXPECT_EQ(w.window.isVisible(), row.staysOpen);
}

// An automatch request left as shown is answered with automatch. With another opponent it turns
// into a match, and its 10 stones are refused because a match needs 25. The user's own automatch
// stays one when only the opponent changes. Numbers are checked against their ranges, ends
// included: size 21 is above 19, size 1 below 2, byo-yomi 501 above 500.
const OkRow OkRows[] = {
    {"ProposalAccepted", K::ServerProposal, "alice W 19 10 10", {}, {"echo:match alice W 19 10 10"}, false},
    {"ProposalCounterOffer",
     K::ServerProposal,
     "alice W 19 10 10",
     {{"colour", "B"}, {"size", "9"}},
     {"echo:match alice B 9 10 10"},
     false},
    {"AutomatchAccepted", K::ServerAutomatch, "Zotan Auto 19 10 10 10", {}, {"echo:automatch Zotan"}, false},
    // Another opponent is a change: "match", which cannot carry 10 stones.
    {"AutomatchOtherOpponent",
     K::ServerAutomatch,
     "Zotan Auto 19 10 10 10",
     {{"opponent", "brisket"}},
     {"box:Byoyomi stone should be 25"},
     false},
    {"OwnAutomatchOtherOpponent",
     K::OwnAutomatch,
     "kestrel auto 19 90 0 25",
     {{"opponent", "fenwick"}},
     {"echo:automatch fenwick"},
     false},
    {"OwnMatchAutoColour", K::OwnMatch, "kestrel AUTO 19 90 0 25", {}, {"echo:automatch kestrel"}, false},
    {"OwnMatch", K::OwnMatch, "kestrel B 19 90 0 25", {}, {"echo:match kestrel B 19 90 0"}, false},
    {"OwnMatchOtherStones", K::OwnMatch, "kestrel B 19 90 0 10", {}, {"box:Byoyomi stone should be 25"}, false},
    {"NoOpponent", K::OwnMatch, "? B 19 90 0 25", {}, {"box:Need opponent name to play"}, false},
    {"BlanksAroundTheName",
     K::OwnMatch,
     "? B 19 90 0 25",
     {{"opponent", " kestrel "}},
     {"echo:match kestrel B 19 90 0"},
     false},
    // A number out of its range: the message, and the window stays for a correction.
    {"SizeTooLarge",
     K::ServerProposal,
     "alice W 19 10 10",
     {{"size", "21"}},
     {"box:Please enter an integer between 2 and 19."},
     true},
    {"SizeTooSmall", K::ServerProposal, "alice W 1 10 10", {}, {"box:Please enter an integer between 2 and 19."}, true},
    {"TimeTooLong",
     K::OwnMatch,
     "kestrel B 19 1001 0 25",
     {},
     {"box:Please enter an integer between 0 and 1000."},
     true},
    {"ByoyomiTooLong",
     K::OwnMatch,
     "kestrel B 19 90 501 25",
     {},
     {"box:Please enter an integer between 0 and 500."},
     true},
    {"NoStones", K::OwnMatch, "kestrel B 19 90 0 0", {}, {"box:Please enter an integer between 1 and 100."}, true},
    {"NotANumber", K::OwnMatch, "kestrel B 19 90 0 25", {{"time", "ten"}}, {"box:Please enter an integer."}, true},
};

INSTANTIATE_TEST_SUITE_P(MatchDlg, OkButton, ::testing::ValuesIn(OkRows),
                         [](const auto& row) { return std::string(row.param.name); });

// The first OK sends match because the size went from 19 to 9. It also makes the edited terms the
// new basis, so the second request, which keeps the 9, counts as unchanged and goes out as
// automatch.
TEST(MatchDlg, TheTermsOkLeavesAreThoseTheNextRequestComparesWith)
{
    MatchWindow w;
    w.link.views().showMatchRequest(QStringLiteral("kestrel auto 19 90 0 25"), K::OwnAutomatch);
    w.field("size")->setText(QStringLiteral("9"));
    w.click("ok");
    // The same request again, all fields kept: 9x9 is now what it showed.
    w.link.views().showMatchRequest(QStringLiteral("? ? ? ? ? ?"), K::OwnAutomatch);
    EXPECT_EQ(w.shown(), QStringLiteral("kestrel|auto|9|90|0|25"));
    w.click("ok");
    EXPECT_EQ(w.log, (EventLog{"echo:match kestrel auto 9 90 0", "echo:automatch kestrel"}));
}

TEST(MatchDlg, ReturnIsOkAndEscapeIsCancel)
{
    MatchWindow w;
    w.link.views().showMatchRequest(QStringLiteral("alice W 19 10 10"), K::ServerProposal);
    // The key goes to an edit field and not to a button, so this also shows that the field passes
    // it on to the window.
    QTest::keyClick(w.field("time"), Qt::Key_Return);
    EXPECT_FALSE(w.window.isVisible());
    w.link.views().showMatchRequest(QStringLiteral("alice W 19 10 10"), K::ServerProposal);
    QTest::keyClick(w.field("time"), Qt::Key_Escape);
    EXPECT_FALSE(w.window.isVisible());
    // One command for two rounds: it came from Return, and Escape sent nothing.
    EXPECT_EQ(w.log, (EventLog{"echo:match alice W 19 10 10"}));
}

// --- Decline, Cancel, Stats

TEST(MatchDlg, DeclineAnswersTheServersRequestsOnly)
{
    // For the user's own requests there is nothing to decline on the server: no command goes out,
    // but the window still closes.
    const std::pair<K, EventLog> rows[] = {
        {K::ServerProposal, {"echo:decline alice"}},
        {K::ServerAutomatch, {"echo:decline alice"}},
        {K::OwnMatch, {}},
        {K::OwnAutomatch, {}},
    };
    for (const auto& [kind, expected] : rows) {
        // A new window for each row keeps the logs apart.
        MatchWindow w;
        w.link.views().showMatchRequest(QStringLiteral("alice W 19 10 10"), kind);
        w.click("decline");
        // The kind is printed on failure because rows of a loop have no test name of their own.
        EXPECT_EQ(w.log, expected) << int(kind);
        EXPECT_FALSE(w.window.isVisible()) << int(kind);
    }
}

TEST(MatchDlg, DeclineWithAFieldOutOfRangeSendsNothingAndStays)
{
    MatchWindow w;
    w.link.views().showMatchRequest(QStringLiteral("alice W 19 10 10"), K::ServerProposal);
    // One above the top of the range 1 to 100. The fields are checked before anything is sent,
    // although the decline command carries only the name.
    w.field("byoyomiStones")->setText(QStringLiteral("101"));
    w.click("decline");
    EXPECT_EQ(w.log, (EventLog{"box:Please enter an integer between 1 and 100."}));
    EXPECT_TRUE(w.window.isVisible());
}

TEST(MatchDlg, CancelAndTheCloseBoxHideAndSendNothing)
{
    MatchWindow w;
    w.link.views().showMatchRequest(QStringLiteral("alice W 19 10 10"), K::ServerProposal);
    w.click("cancel");
    EXPECT_FALSE(w.window.isVisible());
    // The same window is shown again, so that closing it is tested apart from Cancel.
    w.link.views().showMatchRequest(QStringLiteral("alice W 19 10 10"), K::ServerProposal);
    w.window.close();
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_TRUE(w.log.isEmpty());
}

TEST(MatchDlg, StatsAsksAboutTheOpponentSilentlyAndStays)
{
    MatchWindow w;
    w.link.views().showMatchRequest(QStringLiteral("brisket Auto 19 10 10 25"), K::ServerAutomatch);
    w.click("stats");
    // send: marks a command without echo, unlike the echo: of OK and Decline.
    EXPECT_EQ(w.log, (EventLog{"send:stats brisket"}));
    EXPECT_TRUE(w.window.isVisible());
}

// Terms changed before Stats are still changes for OK: the automatch is not
// accepted on terms the user left.
TEST(MatchDlg, TermsChangedBeforeStatsStillCountAsChanged)
{
    MatchWindow w;
    w.link.views().showMatchRequest(QStringLiteral("brisket Auto 19 10 10 25"), K::ServerAutomatch);
    // The request showed 19. If Stats took 13 as the new basis, OK would see no change and send
    // automatch. The stones are 25, so the match is not refused.
    w.field("size")->setText(QStringLiteral("13"));
    w.click("stats");
    w.click("ok");
    EXPECT_EQ(w.log, (EventLog{"send:stats brisket", "echo:match brisket Auto 13 10 10"}));
}

TEST(MatchDlg, IsTopmostWithItsCaptionAndFields)
{
    MatchWindow w;
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("Kelvara Match Request"));
    EXPECT_TRUE(w.window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // What the fields hold before the first request: no opponent, and a default in each of the
    // others.
    EXPECT_EQ(w.shown(), QStringLiteral("|B|19|1|10|25"));
    EXPECT_EQ(w.field("opponent")->maxLength(), 40);
    // Four characters are just enough for Auto.
    EXPECT_EQ(w.field("colour")->maxLength(), 4);
}

// The window opens centred over the main window, its top-left corner kept on
// the screen.
TEST(MatchDlg, OpensCentredOverItsParentAndOnTheScreen)
{
    // The first parent has room for centring. The second is 120 by 80 in the corner, its centre
    // near 60, 40: a window wider than 120 centred there would start left of the screen.
    for (const QRect& frame : {QRect(200, 150, 800, 600), QRect(0, 0, 120, 80)}) {
        QWidget parent;
        parent.setGeometry(frame);
        parent.show();
        FakeServerLink link;
        FakePrompter prompter;
        // Declared last and so destroyed first: it leaves its parent's list of children before the
        // parent would delete it, and the link and prompter it was given outlive it.
        CMatchDlg window(link, prompter, QIcon(), &parent);
        window.showMatchRequest(QStringLiteral("alice W 19 10 10"), MatchRequestKind::ServerProposal);
        const QRect placed = window.frameGeometry();
        EXPECT_GE(placed.left(), 0);
        EXPECT_GE(placed.top(), 0);
        // A window wider than its parent may have been moved to keep its corner on the screen, so
        // its centre is not compared.
        if (frame.width() > placed.width()) {
            // manhattanLength() adds the distances across and down, so 2 leaves a pixel for
            // rounding in each direction.
            EXPECT_LE((placed.center() - parent.frameGeometry().center()).manhattanLength(), 2)
                << placed.x() << "," << placed.y();
        }
    }
}

} // namespace
} // namespace kel::test
