/*
 * Feeds server text to a board model line by line and checks the effect on the move record, the
 * clocks, the alarm and the commands sent back to the server. A line is first sorted by its form
 * in parseGameLine and then acted on by applyGameLine, while kibitzes come in through appendKibitz
 * and are searched for a result. The fake host supplies the user's name and settings and collects
 * the silent commands; signal spies catch what a window would be told. Order matters in most
 * tests: the first header decides whose game it is, and move numbers decide which entry a line
 * fills.
 */
#include "board/BoardModel.h"
#include "board/PointMark.h"
#include "board/ResultDetection.h"

#include "FakeBoardHost.h"
#include "support/TestData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kel;

namespace {

// A model with its fake host, which is declared first because the model is built on it. The
// default game number 7 comes back in the expected commands ("status 7", "moves 7") and in the tab
// text.
struct Board
{
    test::FakeBoardHost host;
    BoardModel model{host};

    explicit Board(int gameNumber = 7) { model.takeGame(gameNumber); }

    // Applies the lines in the order given, as they would arrive from the server. The model keeps
    // its state between calls, so a test can set up spies halfway through a game.
    void lines(std::initializer_list<const char*> texts)
    {
        for (const char* text : texts)
            model.applyGameLine(QLatin1String(text));
    }
    const MoveEntry& entry(int i) const { return *model.record().entry(i); }
    BoardPoint at(int i) const { return {entry(i).x, entry(i).y}; }
};

// Reads the text for a 19-line board. Rows count from the bottom there, so the helper does not fit
// tests on smaller boards.
BoardPoint point(const char* text)
{
    return pointFromText(QLatin1String(text), 19);
}

} // namespace

TEST(GameLine, FormsAreToldApartByTheTextBeforeTheColon)
{
    // White stands first in a header. The three numbers in brackets are captures, seconds left and
    // byo-yomi stones, in that order.
    GameLine header = parseGameLine(QStringLiteral("I: mienai (10 516 7) vs Teana0409 (11 436 8)"));
    ASSERT_EQ(header.kind, GameLine::Kind::Header);
    EXPECT_EQ(header.white.name, QStringLiteral("mienai"));
    EXPECT_EQ(header.white.captures, 10);
    EXPECT_EQ(header.white.seconds, 516);
    EXPECT_EQ(header.white.stones, 7);
    EXPECT_EQ(header.black.name, QStringLiteral("Teana0409"));
    EXPECT_EQ(header.black.captures, 11);
    EXPECT_EQ(header.black.stones, 8);

    // The first point after the colon is the move itself; the points after it are the stones it
    // captured.
    const GameLine move = parseGameLine(QStringLiteral(" 57(W): Q16 R16 R17"));
    ASSERT_EQ(move.kind, GameLine::Kind::Move);
    EXPECT_EQ(move.moveNumber, 57);
    EXPECT_EQ(move.colour, kWhite);
    EXPECT_EQ(move.point, QStringLiteral("Q16"));
    EXPECT_EQ(move.captured, (QStringList{QStringLiteral("R16"), QStringLiteral("R17")}));

    struct Case
    {
        const char* text;
        GameLine::Kind kind;
    };
    // The edge cases here are a bare "I:", which is still a header though it names nobody, and "(:
    // )", which has the brackets and colon of a move but no number or colour.
    const Case cases[] = {
        {"P: a (0 0 -1) vs b (0 0 -1)", GameLine::Kind::Header},
        {"0(B): Handicap 3", GameLine::Kind::Handicap},
        {"120(B): Pass", GameLine::Kind::Pass},
        {"Removing @ K10: ", GameLine::Kind::Removal},
        {"Board is restored to what it was", GameLine::Kind::Restore},
        {"something else: entirely", GameLine::Kind::Ignored},
        {"", GameLine::Kind::Ignored},
        {"I:", GameLine::Kind::Header},
        {"(: )", GameLine::Kind::Ignored},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseGameLine(QLatin1String(c.text)).kind, c.kind) << c.text;
    EXPECT_EQ(parseGameLine(QStringLiteral("0(B): Handicap 3")).handicap, 3);
    EXPECT_EQ(parseGameLine(QStringLiteral("Removing @ K10: ")).point, QStringLiteral("K10"));
    // Malformed numbers read as 0 rather than failing.
    EXPECT_EQ(parseGameLine(QStringLiteral("I: a (x y z) vs b")).white.seconds, 0);
}

// A number that is no number reads as 0, but one that is out of range spoils the whole line:
// nothing is clamped or wrapped, and the kind becomes Ignored.
TEST(GameLine, ANumberOutsideItsFieldsRangeMakesTheLineMalformed)
{
    struct Case
    {
        const char* text;
        GameLine::Kind kind;
    };
    // Two of the values would look valid if cut to 32 bits: 6442450943 turns into 2147483647, and
    // 4294967896 into 600. Leading zeros are harmless however many there are, so the length of the
    // digits cannot serve as the test. The clock bound of 31622400 seconds is 366 days.
    const Case cases[] = {
        // Move numbers: what fits an int, never negative.
        {"2147483647(B): D4", GameLine::Kind::Move},
        {"00000000000000000057(W): Q16", GameLine::Kind::Move},
        {"2147483648(B): D4", GameLine::Kind::Ignored},
        {"6442450943(B): D4", GameLine::Kind::Ignored},
        {"99999999999999999999999(W): Pass", GameLine::Kind::Ignored},
        {"-1(B): D4", GameLine::Kind::Ignored},
        {"0(B): Handicap 2147483648", GameLine::Kind::Ignored},
        {"0(B): Handicap -2", GameLine::Kind::Ignored},
        // Captures: no more than a record holds moves.
        {"I: a (8000 600 -1) vs b (0 600 -1)", GameLine::Kind::Header},
        {"I: a (8001 600 -1) vs b (0 600 -1)", GameLine::Kind::Ignored},
        {"I: a (0 600 -1) vs b (-1 600 -1)", GameLine::Kind::Ignored},
        // Clocks: within a year either way.
        {"I: a (0 -31622400 -1) vs b (0 31622400 -1)", GameLine::Kind::Header},
        {"I: a (0 600 -1) vs b (0 31622401 -1)", GameLine::Kind::Ignored},
        {"I: a (0 -2147483648 -1) vs b (0 600 -1)", GameLine::Kind::Ignored},
        {"I: a (0 600 -1) vs b (0 4294967896 -1)", GameLine::Kind::Ignored},
        // Byo-yomi stones: -1 in main time, else what fits an int.
        {"I: a (0 600 2147483647) vs b (0 600 -1)", GameLine::Kind::Header},
        {"I: a (0 600 -2) vs b (0 600 -1)", GameLine::Kind::Ignored},
        {"I: a (0 600 -1) vs b (0 600 2147483648)", GameLine::Kind::Ignored},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseGameLine(QLatin1String(c.text)).kind, c.kind) << c.text;

    EXPECT_EQ(parseGameLine(QStringLiteral("2147483647(B): D4")).moveNumber, 2147483647);
    const GameLine widest = parseGameLine(QStringLiteral("I: a (8000 -31622400 2147483647) vs b (0 31622400 -1)"));
    EXPECT_EQ(widest.white.captures, 8000);
    EXPECT_EQ(widest.white.seconds, -31622400);
    EXPECT_EQ(widest.white.stones, 2147483647);
    EXPECT_EQ(widest.black.seconds, 31622400);
}

TEST(ClockText, FormsForMainTimeByoYomiAndOvertime)
{
    struct Case
    {
        int seconds;
        int stones;
        const char* text;
    };
    // Stones of -1 leave the brackets out, while 0 stones are shown as "(0)". Minutes do not roll
    // over into hours, so 3600 seconds read 60:00. Past zero the sign comes first and the seconds
    // are padded with a blank, not a zero: -65 gives "-1: 5".
    const Case cases[] = {
        {600, -1, "10:00"}, {65, 3, " 1:05 (3)"},  {59, -1, " 0:59"},  {0, -1, " 0:00"},
        {-5, -1, "-0: 5"},  {-59, 0, "-0:59 (0)"}, {-65, -1, "-1: 5"}, {3600, 25, "60:00 (25)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoardModel::timeText(c.seconds, c.stones), QLatin1String(c.text)) << c.seconds;
}

TEST(ResultDetection, RulesInOrderOnRealServerLines)
{
    struct Case
    {
        const char* text;
        const char* result;
    };
    // In the calls below White is bobby and Black is alice. A resignation by name counts when the
    // name is one of theirs, so carol's gives no result. A score is the difference of the two
    // totals, 45.5 - 30.0 = 15.5 for White, and equal totals go to Black as "B+0.0". The two
    // blanks after "# 80:" mark a server line; with one blank the same words are a player's
    // kibitz.
    const Case cases[] = {
        {"# 57:  alice has resigned the game.", "W+Resign"}, // alice plays Black here
        {"# 57:  bobby has resigned the game.", "B+Resign"},
        {"# 57:  carol has resigned the game.", ""},
        {"# 80:  {Game 1: alice vs bobby : White resigns.}", "B+Resign"},
        {"# 80:  {Game 131: sorano vs mabuchi : Black resigns.}", "W+Resign"},
        {"# 80:  {Game 1: bobby vs alice : White forfeits on time.}", "B+Time"},
        {"# 80:  {Game 1: bobby vs alice : Black lost by time}", "W+Time"},
        {"# 80:  {Game 9: x vs y : White lost by 3.5}", "B+3.5"},
        {"# 80:  {Game 9: x vs y : Black lost by Resign}", "W+Resign"},
        {"# 80:  bobby has run out of time.", "B+Time"},
        {"# 80:  {Game 1: bobby vs alice : W 45.5 B 30.0}", "W+15.5"},
        {"# 80:  {Game 1: bobby vs alice : W 30.0 B 30.0}", "B+0.0"},
        {"# 80:  bobby (W:O): 45.5 to alice (B:#): 30.0", "W+15.5"},
        {"# 80:  ashwood (W:O): 31.5 to kestrel (B:#): 28.0", "W+3.5"},
        // A counted game on NNGS ends with "resigns" and the score: the score is the result.
        {"# 80:  {Game 1: bobby vs alice : Black resigns. W 6.5 B 3.0}", "W+3.5"},
        // Only server lines behind the kibitz prefix count; a player's kibitz does not.
        {"# 80: alice has resigned the game.", ""},
        {"nothing here", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(detectResult(QLatin1String(c.text), QStringLiteral("bobby"), QStringLiteral("alice")),
                  QLatin1String(c.result))
            << c.text;
}

TEST(BoardModel, FirstHeaderNamesThePlayersAsksForTheStatusAndDecidesTheKind)
{
    struct Case
    {
        const char* user;
        int kind;
        int myColour;
        const char* opponent;
    };
    // The headers below name bobby first, so he is White. A user who is neither player watches:
    // the colour is 0 and no opponent is recorded.
    const Case cases[] = {
        {"bobby", BoardKind::OwnGame, kWhite, "alice"},
        {"alice", BoardKind::OwnGame, kBlack, "bobby"},
        {"carol", BoardKind::Observed, 0, ""},
    };
    for (const Case& c : cases) {
        Board board;
        board.host.record().m_strUserId = QLatin1String(c.user);
        QSignalSpy tab(&board.model, &BoardModel::tabTextChanged);
        // The second header differs in Black's time alone. The clock must follow it to 598, while
        // the kind, the status request and the tab text are settled by the first one, which is why
        // each is expected once.
        board.lines({"I: bobby (0 600 -1) vs alice (0 599 -1)", "I: bobby (0 600 -1) vs alice (0 598 -1)"});
        EXPECT_EQ(board.model.kind(), c.kind) << c.user;
        EXPECT_EQ(board.model.myColour(), c.myColour) << c.user;
        EXPECT_EQ(board.host.record().m_strOpponent, QLatin1String(c.opponent));
        EXPECT_EQ(board.model.title(), QStringLiteral("bobby vs alice"));
        EXPECT_EQ(board.model.blackTime(), 598);
        ASSERT_EQ(board.host.silent().size(), 1) << "status is asked once";
        EXPECT_EQ(board.host.silent()[0], (QPair<QString, int>{QStringLiteral("status 7"), 350}));
        ASSERT_EQ(tab.size(), 1);
        EXPECT_EQ(tab[0][0].toString(), QStringLiteral("#   7"));
    }

    // With the same name on both sides the user plays both colours, which myColour reports as 3.
    // The game mode is taken over from the host's record.
    Board both;
    both.host.record().m_strUserId = QStringLiteral("alice");
    both.host.record().m_nGameMode = 2;
    both.lines({"I: alice (0 600 -1) vs alice (0 600 -1)"});
    EXPECT_EQ(both.model.kind(), BoardKind::OwnGame);
    EXPECT_EQ(both.model.myColour(), 3);
    EXPECT_EQ(both.model.gameMode(), 2);
}

TEST(BoardModel, HandicapLineAndWhitesFirstMove)
{
    Board board;
    // Entry 0 is the handicap line itself and the two stones fill entries 1 and 2. The server goes
    // on counting from 1, so the model adds the handicap: White's move 1 lands in entry 1 + 2 = 3,
    // and the record holds four entries.
    board.lines({"I: w (0 600 -1) vs b (0 600 -1)", "0(B): Handicap 2", "1(W): Q3"});
    EXPECT_EQ(board.at(1), point("Q16"));
    EXPECT_EQ(board.at(2), point("D4"));
    EXPECT_EQ(board.entry(1).colour, kBlack);
    EXPECT_EQ(board.entry(3).colour, kWhite);
    EXPECT_EQ(board.at(3), point("Q3"));
    EXPECT_EQ(board.model.record().moveCount(), 4);
    EXPECT_EQ(board.model.runningClock(), kBlack);
    EXPECT_EQ(board.host.silent().size(), 1) << "no whole-record request: the game was seen from its start";
}

TEST(BoardModel, JoiningAGameInProgressAsksForTheWholeRecord)
{
    Board board;
    board.host.record().m_strUserId = QStringLiteral("watcher");
    // The first move seen is number 57 while the record is still empty, so the moves before it are
    // missing and the model asks for them. That request is the second one, after the status.
    board.lines({"I: w (0 600 -1) vs b (0 600 -1)", "57(W): Q16"});
    ASSERT_EQ(board.host.silent().size(), 2);
    EXPECT_EQ(board.host.silent()[1], (QPair<QString, int>{QStringLiteral("moves 7"), 650}));

    // The server replays the record from move 0; the later request waits longer.
    for (int n = 0; n <= 57; ++n)
        board.model.applyGameLine(
            QStringLiteral("%1(%2): %3").arg(n).arg(n % 2 ? 'W' : 'B').arg(pointText({n % 19, n / 19}, 19)));
    EXPECT_EQ(board.model.record().moveCount(), 58);
    EXPECT_EQ(board.host.silent().size(), 2);
    EXPECT_EQ(board.at(0), (BoardPoint{0, 0}));

    // The pause is kept by the host and not by the board. Copying it over makes this board act as
    // the second one on the same connection, so its request waits 650 + 150 = 800.
    Board other;
    other.host.movesPause = board.host.movesPause;
    other.lines({"I: w (0 600 -1) vs b (0 600 -1)", "12(B): D4"});
    EXPECT_EQ(other.host.silent().last().second, 800);
}

TEST(BoardModel, CapturedPointsMarkTheLatestStoneThere)
{
    Board board;
    // White's move 3 at S16 lists R16 as captured. R16 is entry 0, so that entry is marked with 3,
    // the number of the move that took it.
    board.lines({"0(B): R16", "1(W): Q16", "2(B): R17", "3(W): S16 R16"});
    EXPECT_EQ(board.entry(0).capturedAt, 3);
    // Sent again (as after an undo and replay), the capture is recorded anew.
    board.lines({"3(W): S16 R16"});
    EXPECT_EQ(board.entry(0).capturedAt, 3);
    EXPECT_EQ(board.model.record().moveCount(), 4);
}

TEST(BoardModel, PassLineGoesToTheKibitzAreaWithItsNumber)
{
    Board board;
    QSignalSpy kibitz(&board.model, &BoardModel::kibitzAppended);
    // Moves 0 to 30 go on different points of two rows, so the pass is entry 31. The kibitz prefix
    // shows the number of entries after the pass, hence 32.
    for (int n = 0; n < 31; ++n)
        board.model.applyGameLine(
            QStringLiteral("%1(%2): %3").arg(n).arg(n % 2 ? 'W' : 'B').arg(pointText({n % 19, n / 19 + 5}, 19)));
    board.lines({"31(W): Pass"});
    EXPECT_EQ(board.model.record().moveCount(), 32);
    // The entry's colour says pass and no longer who passed. The side has to come from the line
    // itself, which is how the kibitz can say W and the clock can turn to Black.
    EXPECT_EQ(board.entry(31).colour, kPass);
    ASSERT_EQ(kibitz.size(), 1);
    EXPECT_EQ(kibitz[0][0].toString(), QStringLiteral("# 32:  [W PASS]\r\n"));
    EXPECT_EQ(board.model.runningClock(), kBlack);
}

TEST(BoardModel, RealNngsGameWithUnlistedCapturesAndAnUndo)
{
    Board board(1);
    board.host.record().m_strServerKind = QStringLiteral("NNGS");
    board.host.record().m_strUserId = QStringLiteral("watcher");
    const QByteArray log = test::readData(QStringLiteral("server/nngs/07-game-scored.D-watcher.log"));
    for (const QByteArray& raw : log.split('\n')) {
        // The log holds raw traffic, of which the lines received with code 15 are the game's. The
        // five characters of the marker go, then the line end, which the log spells out as
        // backslash letters, and then the seven of "Game 1 ", so that the text starts where
        // parseGameLine expects it.
        if (!raw.startsWith("< 15 "))
            continue;
        QString text = QString::fromLatin1(raw.mid(5)).remove(QStringLiteral("\\r\\n"));
        if (text.startsWith(QLatin1String("Game 1 ")))
            text = text.mid(7);
        board.model.applyGameLine(text);
    }
    const MoveRecord& record = board.model.record();
    EXPECT_EQ(board.model.kind(), BoardKind::Observed);
    EXPECT_EQ(record.moveCount(), 14);
    // Black D3 took White D4: the server's line does not say so.
    EXPECT_EQ(board.at(1), point("D4"));
    // The line names no captured stone, so the model has to find the capture from the position.
    // Black's D3 is move 6.
    EXPECT_EQ(board.entry(1).capturedAt, 6);
    // Move 9 was taken back and played again elsewhere.
    EXPECT_EQ(board.at(9), point("O3"));
    EXPECT_EQ(board.entry(12).colour, kPass);
    EXPECT_EQ(board.entry(13).colour, kPass);
    EXPECT_EQ(record.blackPrisoners(), 1);
    // The position is indexed by column, then by row from the top: D4 is column 3 and row 19 - 4 =
    // 15. The captured stone must be gone from it.
    EXPECT_EQ(record.shownPosition()[3][15], kNoMove);
    EXPECT_EQ(board.host.silent().size(), 1) << "only the status request";
}

TEST(BoardModel, DeadStoneRemovalAndRestore)
{
    Board board;
    board.host.record().m_strUserId = QStringLiteral("b");
    // A White group of five around K10, then both pass.
    board.lines({"I: w (0 600 -1) vs b (0 600 -1)", "0(B): A1", "1(W): K10", "2(B): A3", "3(W): K11", "4(B): A5",
                 "5(W): K9", "6(B): A7", "7(W): J10", "8(B): A9", "9(W): L10", "10(B): Pass", "11(W): Pass"});
    // Entries 0 to 11 are filled, so this is 12, the next entry to be written. The removal takes
    // that entry, and the stones it removes are marked with its number.
    const int last = board.model.record().lastMove();
    QSignalSpy kibitz(&board.model, &BoardModel::kibitzAppended);
    // Naming one stone removes the whole connected group: K10 with K11, K9, J10 and L10. The five
    // White stones count as Black's prisoners.
    board.lines({"Removing @ K10: "});
    EXPECT_EQ(board.model.record().blackPrisoners(), 5);
    EXPECT_EQ(board.model.removedWhiteStones(), 5);
    EXPECT_EQ(board.model.record().moveCount(), last + 1);
    EXPECT_EQ(board.model.record().shownPosition()[9][9], kNoMove);
    EXPECT_EQ(board.entry(3).capturedAt, last);
    ASSERT_EQ(kibitz.size(), 1);
    EXPECT_EQ(kibitz[0][0].toString(), QStringLiteral("Removing @ K10"));

    board.lines({"Removing @ T19: "}); // nothing stands there
    EXPECT_EQ(board.model.record().blackPrisoners(), 5);

    // One restore line undoes the removals: the prisoners go back to 0, the extra entry is dropped
    // and the group stands on the board again.
    board.lines({"Board is restored to what it was"});
    EXPECT_EQ(board.model.record().blackPrisoners(), 0);
    EXPECT_EQ(board.model.removedWhiteStones(), 0);
    EXPECT_EQ(board.model.record().moveCount(), last);
    EXPECT_EQ(board.model.record().shownPosition()[9][9], kWhite);
}

TEST(BoardModel, KibitzesCarryTheMoveNumberAndResultsAreKept)
{
    Board board;
    board.lines({"I: bobby (0 600 -1) vs alice (0 600 -1)", "0(B): D4", "1(W): Q16"});
    QSignalSpy kibitz(&board.model, &BoardModel::kibitzAppended);
    board.model.appendKibitz(QStringLiteral("carol [ NR ]: nice"));
    // The leading blank matters. The prefix "#  2: " already ends in one, so together they make
    // the two blanks by which a server line is told from a player's kibitz. The score gives 6.5 -
    // 3.0 = 3.5 for White, and the resignation after it must not turn that into "W+Resign".
    board.model.appendKibitz(QStringLiteral(" bobby (W:O): 6.5 to alice (B:#): 3.0"));
    board.model.appendKibitz(QStringLiteral(" alice has resigned the game."));
    board.model.appendKibitz(QStringLiteral("RESULT: W+3.5"));
    ASSERT_EQ(kibitz.size(), 4);
    EXPECT_EQ(kibitz[0][0].toString(), QStringLiteral("#  2: carol [ NR ]: nice"));
    // A line that already starts with "RESULT:" is passed on without the move number in front.
    EXPECT_EQ(kibitz[3][0].toString(), QStringLiteral("RESULT: W+3.5"));
    EXPECT_EQ(board.model.result(), QStringLiteral("W+3.5")) << "the score stands after the resign notice";
}

TEST(BoardModel, ByoYomiAlarmAndItsSounds)
{
    Board board;
    board.host.record().m_strUserId = QStringLiteral("alice");
    // As the checks below show, the alarm appears from 30 seconds down and the bells start at 10.
    board.host.setAlarm(AlarmSettings{true, 30, true, 10});
    QSignalSpy alarm(&board.model, &BoardModel::alarmChanged);
    QSignalSpy sounds(&board.model, &BoardModel::soundRequested);
    board.lines({"I: bobby (0 600 -1) vs alice (0 31 -1)"});
    // This tick brings Black from 31 to 30 seconds, at the threshold, but stones of -1 mean main
    // time, where the alarm stays away.
    board.model.tickClock(kBlack);
    EXPECT_EQ(alarm.size(), 0) << "main time: no alarm";

    board.lines({"I: bobby (0 600 -1) vs alice (0 31 5)"});
    // The spy has been collecting since before the first header, so it is emptied to count the
    // countdown alone.
    sounds.clear();
    for (int i = 0; i < 28; ++i)
        board.model.tickClock(kBlack); // 30 down to 3
    ASSERT_GE(alarm.size(), 1);
    EXPECT_TRUE(alarm[0][0].toBool());
    EXPECT_TRUE(board.model.isAlarmShown());
    int bells = 0;
    int alarms = 0;
    for (const QList<QVariant>& s : sounds) {
        bells += s[0].value<Sound>() == Sound::Bell;
        alarms += s[0].value<Sound>() == Sound::Alarm;
    }
    // One bell each at 10, 9, 8, 7, 6 and 5; nothing at 4, and the alarm sound at 3.
    EXPECT_EQ(bells, 6) << "10 down to 5";
    EXPECT_EQ(alarms, 1) << "at 3";

    board.lines({"I: bobby (0 600 -1) vs alice (0 600 25)"});
    EXPECT_FALSE(board.model.isAlarmShown()) << "a header with time enough takes it away";

    Board observed;
    observed.host.record().m_strUserId = QStringLiteral("carol");
    observed.host.setAlarm(AlarmSettings{true, 30, true, 10});
    // Black has 20 seconds and 5 stones, well inside the threshold, but carol is only watching,
    // and the alarm is for the user's own clock.
    observed.lines({"I: bobby (0 600 -1) vs alice (0 20 5)"});
    observed.model.tickClock(kBlack);
    EXPECT_FALSE(observed.model.isAlarmShown());
}

TEST(BoardModel, BoardDisplayRowsSetTheSizeAndMarks)
{
    Board board;
    QSignalSpy layout(&board.model, &BoardModel::layoutChanged);
    // The nine digits set the board size to 9. The number before the colon is the first grid index
    // and the digit's position the second; 0 is a Black stone and 1 a White one.
    board.model.applyBoardDisplayRow(QStringLiteral(" 0: 201222222"));
    EXPECT_EQ(board.model.record().boardSize(), 9);
    EXPECT_EQ(board.model.record().gridAt(0, 1), PointMark::BlackStone);
    EXPECT_EQ(board.model.record().gridAt(0, 2), PointMark::WhiteStone);
    EXPECT_EQ(layout.size(), 1);
    // Rows and sizes beyond the grid are refused, never written.
    board.model.applyBoardDisplayRow(QStringLiteral(" 1: 2222222222222222222222222"));
    board.model.applyBoardDisplayRow(QStringLiteral("40: 000"));
    board.model.applyBoardDisplayRow(QStringLiteral("-3: 000"));
    // A row that is too short is refused too: a single digit must not shrink the board to size 1.
    board.model.applyBoardDisplayRow(QStringLiteral(" 1: 2"));
    EXPECT_EQ(board.model.record().boardSize(), 9);
}
