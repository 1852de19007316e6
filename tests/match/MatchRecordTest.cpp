/*
 * Drives MatchRecord as its window and the game results would, and checks the rows it shows, the
 * selected index, the bytes on disk and what goes to the terminal or the server. A RecordSession
 * puts the starting file in place, then builds the record on a fake link. Results added by
 * AddResult are saved at once, while deleting and sorting change only the rows shown until OnOK
 * writes them. OnCancel brings deleted rows back.
 */
#include "match/MatchRecord.h"

#include "common/ConnectionRecord.h"

#include "MatchRecordFixture.h"
#include "support/FakeServerLink.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using test::RecordFolders;

// What the terminal is told.
class TerminalLines : public DocumentView
{
public:
    explicit TerminalLines(ViewFanOut& views) { views.addView(*this); }
    void AppendToTerminal(QStringView text) override { lines << text.toString(); }
    QStringList lines;
};

// The order of the members matters. The terminal needs the link's views when it is built, and the
// record comes last so that it is destroyed first, while the link and the folders it was given
// still exist.
struct RecordSession
{
    // A null array, the default, means no file at all. The record is made in the body and not as
    // an initialised member because the file has to be on disk before it.
    explicit RecordSession(const QByteArray& onDisk = {})
    {
        if (!onDisk.isNull())
            RecordFolders::write(folders.file().path(), onDisk);
        link.record().m_bConnected = true;
        record = std::make_unique<MatchRecord>(link, folders.file());
    }

    QByteArray onDisk() const { return RecordFolders::read(folders.file().path()); }
    QStringList names() const
    {
        QStringList names;
        for (const MatchRecordRow& row : record->model().rows())
            names << row.opponent();
        return names;
    }
    QStringList column(int field) const
    {
        QStringList values;
        for (const MatchRecordRow& row : record->model().rows())
            values << row.fields[static_cast<size_t>(field)];
        return values;
    }

    RecordFolders folders;
    test::FakeServerLink link;
    TerminalLines terminal{link.views()};
    std::unique_ptr<MatchRecord> record;
};

// The Win counts 3, 10 and 9 sort differently as text (10, 3, 9) than as numbers (3, 9, 10), and
// only dave has wins on time. The sorting tests depend on both.
const QByteArray ThreeOpponents = "bobby\t3\t1\t1\t0\t0\t1\t \r\n"
                                  "Carol\t10\t2\t0\t2\t0\t0\t \r\n"
                                  "dave\t9\t0\t0\t0\t4\t0\t \r\n";

struct OutcomeCase
{
    MatchResult result;
    const char* counts; // Win Loss W/R L/R W/T L/T
};

class Outcomes : public testing::TestWithParam<OutcomeCase>
{};

TEST_P(Outcomes, CountAndSaveAtOnce)
{
    RecordSession s;
    s.record->AddResult(QStringLiteral("bobby"), GetParam().result);
    // Blanks in the case become tabs: "1 0 1 0 0 0" gives "bobby\t1\t0\t1\t0\t0\t0\t \r\n". A
    // result by resignation or on time counts twice, once in the total and once in its own column;
    // a result on score only in the total.
    const QByteArray expected = QByteArray("bobby\t") + QByteArray(GetParam().counts).replace(' ', '\t') + "\t \r\n";
    EXPECT_EQ(s.onDisk(), expected);
    EXPECT_EQ(s.record->recordSelected(), 0);
}

INSTANTIATE_TEST_SUITE_P(SixOutcomes, Outcomes,
                         testing::Values(OutcomeCase{MatchResult::WonOnScore, "1 0 0 0 0 0"},
                                         OutcomeCase{MatchResult::LostOnScore, "0 1 0 0 0 0"},
                                         OutcomeCase{MatchResult::WonByResignation, "1 0 1 0 0 0"},
                                         OutcomeCase{MatchResult::LostByResignation, "0 1 0 1 0 0"},
                                         OutcomeCase{MatchResult::WonOnTime, "1 0 0 0 1 0"},
                                         OutcomeCase{MatchResult::LostOnTime, "0 1 0 0 0 1"}));

TEST(MatchRecord, AFirstLossOnTimeMakesTheRecordAtTheTop)
{
    RecordSession s(ThreeOpponents);
    s.record->AddResult(QStringLiteral("erin"), MatchResult::LostOnTime);

    EXPECT_EQ(s.names(), (QStringList{"erin", "bobby", "Carol", "dave"}));
    EXPECT_EQ(s.record->model().rows()[0].fields, (std::array<QString, 7>{"erin", "0", "1", "0", "0", "0", "1"}));
    EXPECT_EQ(s.record->recordSelected(), 0);
    EXPECT_EQ(s.onDisk(), "erin\t0\t1\t0\t0\t0\t1\t \r\n" + ThreeOpponents);
}

TEST(MatchRecord, AKnownOpponentIsCountedWhereHeIs)
{
    RecordSession s(ThreeOpponents);
    // Carol's wins go from 10 to 11 and her wins by resignation from 0 to 1. She keeps her row,
    // and the selection moves to it, index 1.
    s.record->AddResult(QStringLiteral("Carol"), MatchResult::WonByResignation);
    EXPECT_EQ(s.names(), (QStringList{"bobby", "Carol", "dave"}));
    EXPECT_EQ(s.column(MatchRecordRow::Win), (QStringList{"3", "11", "9"}));
    EXPECT_EQ(s.column(MatchRecordRow::WinByResignation), (QStringList{"1", "1", "0"}));
    EXPECT_EQ(s.record->recordSelected(), 1);
}

TEST(MatchRecord, NamesDifferingInCaseAreDifferentOpponents)
{
    RecordSession s(ThreeOpponents);
    // Looking up an opponent compares names exactly, so "carol" gets a new row at the top.
    // Sorting, by contrast, ignores case.
    s.record->AddResult(QStringLiteral("carol"), MatchResult::WonOnScore);
    EXPECT_EQ(s.names(), (QStringList{"carol", "bobby", "Carol", "dave"}));
}

TEST(MatchRecord, AnEmptyNameCountsNothing)
{
    RecordSession s(ThreeOpponents);
    s.record->AddResult(QString(), MatchResult::WonOnScore);
    EXPECT_EQ(s.names(), (QStringList{"bobby", "Carol", "dave"}));
    // An index of -1 means that no row is selected.
    EXPECT_EQ(s.record->recordSelected(), -1);
}

TEST(MatchRecord, ACountThatIsNoNumberStartsFromNought)
{
    RecordSession s("bobby\tx\t \r\n");
    s.record->AddResult(QStringLiteral("bobby"), MatchResult::WonOnTime);
    // The unreadable "x" and the empty field for wins on time both count as 0 and become 1. Fields
    // the result doesn't touch stay empty and are not filled with zeros.
    EXPECT_EQ(s.onDisk(), "bobby\t1\t\t\t\t1\t\t \r\n");
}

TEST(MatchRecord, TheLargestCountStaysWhereItIs)
{
    // This is the largest signed 64-bit number, 2^63 - 1. One more would overflow, so the count
    // stays put.
    RecordSession s("bobby\t9223372036854775807\t \r\n");
    s.record->AddResult(QStringLiteral("bobby"), MatchResult::WonOnScore);
    EXPECT_EQ(s.column(MatchRecordRow::Win), QStringList{"9223372036854775807"});
}

TEST(MatchRecord, DeleteThenCancelBringsTheRecordBack)
{
    RecordSession s(ThreeOpponents);
    s.record->setRecordSelected(1);
    s.record->OnDelete();
    EXPECT_EQ(s.names(), (QStringList{"bobby", "dave"}));
    EXPECT_EQ(s.record->recordSelected(), 1); // the record that followed
    // The deletion has not reached the file yet; that is what leaves OnCancel something to undo.
    EXPECT_EQ(s.onDisk(), ThreeOpponents);

    s.record->OnCancel();
    EXPECT_EQ(s.names(), (QStringList{"bobby", "Carol", "dave"}));
    EXPECT_EQ(s.record->recordSelected(), -1);
}

TEST(MatchRecord, DeleteThenOkRemovesItFromTheFile)
{
    RecordSession s(ThreeOpponents);
    s.record->setRecordSelected(2);
    s.record->OnDelete();
    EXPECT_EQ(s.record->recordSelected(), 1); // the new last record
    s.record->OnOK();
    EXPECT_EQ(s.onDisk(), "bobby\t3\t1\t1\t0\t0\t1\t \r\nCarol\t10\t2\t0\t2\t0\t0\t \r\n");
}

TEST(MatchRecord, DeleteWithoutSelectionOrOfTheLastRecordLeavesNothingSelected)
{
    RecordSession s("bobby\t3\t1\t1\t0\t0\t1\t \r\n");
    s.record->OnDelete();
    EXPECT_EQ(s.names(), QStringList{"bobby"});
    s.record->setRecordSelected(0);
    s.record->OnDelete();
    EXPECT_TRUE(s.names().isEmpty());
    // With no row left the selection must become -1, since index 0 would point past the end of the
    // list.
    EXPECT_EQ(s.record->recordSelected(), -1);
}

TEST(MatchRecord, ASecondClickOnWinReversesTheOrder)
{
    RecordSession s(ThreeOpponents);
    s.record->OnHeaderClick(MatchRecordRow::Win);
    EXPECT_EQ(s.column(MatchRecordRow::Win), (QStringList{"3", "9", "10"})); // as numbers
    s.record->OnHeaderClick(MatchRecordRow::Win);
    EXPECT_EQ(s.column(MatchRecordRow::Win), (QStringList{"10", "9", "3"}));
    s.record->OnHeaderClick(MatchRecordRow::Win);
    EXPECT_EQ(s.column(MatchRecordRow::Win), (QStringList{"3", "9", "10"}));
}

TEST(MatchRecord, NamesSortWithoutRegardToCaseAndEachColumnHasItsDirection)
{
    RecordSession s("dave\t0\t \r\nCarol\t0\t \r\nbobby\t0\t \r\nAnn\t0\t \r\n");
    s.record->OnHeaderClick(MatchRecordRow::Opponent);
    EXPECT_EQ(s.names(), (QStringList{"Ann", "bobby", "Carol", "dave"}));
    // The click on Loss in between shows that directions are kept per column. With one shared
    // direction, or one reset on changing columns, the second click on Opponent would sort upwards
    // again.
    s.record->OnHeaderClick(MatchRecordRow::Loss); // first click on Loss: ascending
    s.record->OnHeaderClick(MatchRecordRow::Opponent);
    EXPECT_EQ(s.names(), (QStringList{"dave", "Carol", "bobby", "Ann"}));
}

TEST(MatchRecord, TheSelectionStaysWithItsRecordWhenSorted)
{
    RecordSession s(ThreeOpponents);
    s.record->setRecordSelected(0); // bobby
    s.record->OnHeaderClick(MatchRecordRow::Win);
    // The first click leaves bobby at index 0, as he has the fewest wins. The second moves him to
    // index 2, so a selection kept as a bare index would now point at Carol.
    s.record->OnHeaderClick(MatchRecordRow::Win);
    EXPECT_EQ(s.record->model().rows()[s.record->recordSelected()].opponent(), QStringLiteral("bobby"));
}

TEST(MatchRecord, TheOrderShownIsTheOrderSaved)
{
    RecordSession s(ThreeOpponents);
    s.record->OnHeaderClick(MatchRecordRow::WinOnTime);
    s.record->OnHeaderClick(MatchRecordRow::WinOnTime);
    s.record->OnOK();
    // bobby and Carol both have 0 wins on time and keep their order under dave. Turning the
    // ascending list upside down would have put Carol before bobby.
    EXPECT_EQ(s.onDisk(), "dave\t9\t0\t0\t0\t4\t0\t \r\n"
                          "bobby\t3\t1\t1\t0\t0\t1\t \r\n"
                          "Carol\t10\t2\t0\t2\t0\t0\t \r\n");
}

TEST(MatchRecord, StatsAsksForTheSelectedOpponentWhileConnected)
{
    RecordSession s(ThreeOpponents);
    s.record->OnStats();
    EXPECT_TRUE(s.link.sent.isEmpty());
    s.record->setRecordSelected(1);
    s.record->OnStats();
    ASSERT_EQ(s.link.sent.size(), 1);
    EXPECT_EQ(s.link.sent[0].text, QStringLiteral("stats Carol"));
    EXPECT_FALSE(s.link.sent[0].echo);

    s.link.record().m_bConnected = false;
    s.record->OnStats();
    EXPECT_EQ(s.link.sent.size(), 1);
}

TEST(MatchRecord, AWriteThatFailsIsReportedOnceAndTheCountsStay)
{
    RecordSession s;
    // This must happen before the first result, whose save would otherwise make the folder. The
    // two results and OnOK are then three failed writes, but only one line is expected in the
    // terminal.
    RecordFolders::write(s.folders.data(), "not a folder");
    s.record->AddResult(QStringLiteral("bobby"), MatchResult::WonOnScore);
    s.record->AddResult(QStringLiteral("bobby"), MatchResult::WonOnScore);
    s.record->OnOK();

    EXPECT_EQ(s.column(MatchRecordRow::Win), QStringList{"2"});
    ASSERT_EQ(s.terminal.lines.size(), 1);
    EXPECT_TRUE(s.terminal.lines[0].startsWith(QLatin1String("The match record could not be saved")));
    EXPECT_TRUE(s.terminal.lines[0].contains(s.folders.file().path()));
    EXPECT_TRUE(s.terminal.lines[0].endsWith(QLatin1String("\r\n")));

    // Once a write succeeds, the next failure is told again.
    QFile::remove(s.folders.data());
    s.record->OnOK();
    // The two wins counted while saving failed are in the file now, so nothing was lost in
    // between.
    EXPECT_EQ(s.onDisk(), "bobby\t2\t0\t0\t0\t0\t0\t \r\n");
    // The file has to go first because rmdir removes only an empty folder, and the folder has to
    // go before a plain file can take its name.
    QFile::remove(s.folders.file().path());
    QDir().rmdir(s.folders.data());
    RecordFolders::write(s.folders.data(), "not a folder");
    s.record->OnOK();
    EXPECT_EQ(s.terminal.lines.size(), 2);
}

} // namespace
} // namespace kel
