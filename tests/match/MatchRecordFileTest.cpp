/*
 * Checks the match record's text form, its file names and its storage on disk. Parsing and
 * formatting are tested on plain bytes first, so the storage tests can use formatMatchRecord to
 * say what a saved file should hold. The storage tests then go through save and load in temporary
 * folders: load prefers the file in the data folder, and without one takes the file from the
 * working folder and moves it over. Two tests block the data folder to pin down what save and load
 * do when nothing can be written there.
 */
#include "match/MatchRecordFile.h"

#include "MatchRecordFixture.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using test::RecordFolders;

// Fills the fields from the left and leaves the rest null, which compares equal to empty strings.
// The index is not checked, so the list may hold at most seven texts.
MatchRecordRow row(std::initializer_list<const char*> fields)
{
    MatchRecordRow r;
    int i = 0;
    for (const char* field : fields)
        r.fields[static_cast<size_t>(i++)] = QString::fromUtf8(field);
    return r;
}

struct ParseCase
{
    const char* name;
    QByteArray bytes;
    QList<MatchRecordRow> rows;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure instead
// of the struct's raw bytes.
void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.name;
}

class ParseTable : public testing::TestWithParam<ParseCase>
{};

TEST_P(ParseTable, ReadsEveryLineEnd)
{
    EXPECT_EQ(parseMatchRecord(GetParam().bytes), GetParam().rows);
}

const MatchRecordRow Bobby = row({"bobby", "3", "1", "1", "0", "0", "1"});
const MatchRecordRow Carol = row({"Carol", "0", "2", "0", "2", "0", "0"});

// The blank after the last tab belongs to no field: dave's line has two tabs, so it gives two
// filled fields and five empty ones. A line with only a blank or only its line end gives no row.
INSTANTIATE_TEST_SUITE_P(
    Files, ParseTable,
    testing::Values(ParseCase{"CrLf", "bobby\t3\t1\t1\t0\t0\t1\t \r\nCarol\t0\t2\t0\t2\t0\t0\t \r\n", {Bobby, Carol}},
                    ParseCase{"CrCrLfOfEarlierVersions",
                              "bobby\t3\t1\t1\t0\t0\t1\t \r\r\nCarol\t0\t2\t0\t2\t0\t0\t \r\r\n",
                              {Bobby, Carol}},
                    ParseCase{"Lf", "bobby\t3\t1\t1\t0\t0\t1\t \nCarol\t0\t2\t0\t2\t0\t0\t \n", {Bobby, Carol}},
                    ParseCase{
                        "NoLineEndAtTheEnd", "bobby\t3\t1\t1\t0\t0\t1\t \r\nCarol\t0\t2\t0\t2\t0\t0\t", {Bobby, Carol}},
                    ParseCase{"AfterTheSeventhTabIgnored", "bobby\t3\t1\t1\t0\t0\t1\tnote\t9\t \r\n", {Bobby}},
                    ParseCase{"FewerTabsGiveEmptyFields", "dave\t2\t \r\r\n", {row({"dave", "2", "", "", "", "", ""})}},
                    ParseCase{"BlankLinesGiveNoRecord", "\r\n \r\r\nbobby\t3\t1\t1\t0\t0\t1\t \r\n\r\n", {Bobby}},
                    ParseCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(MatchRecordFormat, EachFieldEndsInATabAndTheLineInABlankAndCrLf)
{
    EXPECT_EQ(formatMatchRecord({Bobby, Carol}),
              QByteArray("bobby\t3\t1\t1\t0\t0\t1\t \r\nCarol\t0\t2\t0\t2\t0\t0\t \r\n"));
    EXPECT_EQ(parseMatchRecord(formatMatchRecord({Bobby, Carol})), (QList{Bobby, Carol}));
}

TEST(MatchRecordFormat, AFieldCannotSplitItsRecord)
{
    // The tab, the CR and the LF each become one blank, which is why two blanks stand between b
    // and c. Left as they were, they would start a new field or a new line when the file is read
    // back.
    MatchRecordRow odd = MatchRecordRow::fresh(QStringLiteral("a\tb\r\nc"));
    EXPECT_EQ(formatMatchRecord({odd}), QByteArray("a b  c\t0\t0\t0\t0\t0\t0\t \r\n"));
}

struct NameCase
{
    const char* user;
    const char* server;
    const char* file;
};

class FileNames : public testing::TestWithParam<NameCase>
{};

TEST_P(FileNames, StayInTheFolder)
{
    const NameCase& c = GetParam();
    const QString name = matchRecordFileName(QString::fromUtf8(c.user), QString::fromUtf8(c.server));
    EXPECT_EQ(name, QString::fromUtf8(c.file));
    EXPECT_FALSE(name.contains(u'/'));
    EXPECT_FALSE(name.contains(QLatin1String("..")));
}

// Letters, digits, hyphens and underscores stay; other characters become one underscore each, dots
// included. "../../etc/passwd" thus starts with six underscores, and the two UTF-8 bytes in
// "k\xc3\xa9ro" give one underscore because they are one character.
INSTANTIATE_TEST_SUITE_P(Names, FileNames,
                         testing::Values(NameCase{"alice", "IGS", "aliceIGS.rec"},
                                         NameCase{"bob-1_x", "NNGS", "bob-1_xNNGS.rec"},
                                         NameCase{"../../etc/passwd", "IGS", "______etc_passwdIGS.rec"},
                                         NameCase{"..", "..", "____.rec"}, NameCase{"a/b", "IGS", "a_bIGS.rec"},
                                         NameCase{"alice", "go.example.org", "alicego_example_org.rec"},
                                         NameCase{"k\xc3\xa9ro", "IGS", "k_roIGS.rec"},
                                         NameCase{"a\\b c", "WING", "a_b_cWING.rec"}));

TEST(MatchRecordFile, SavesIntoTheDataFolderAndReadsBack)
{
    RecordFolders folders;
    MatchRecordFile file = folders.file();
    QString error;
    ASSERT_TRUE(file.save({Bobby, Carol}, &error)) << error.toStdString();
    EXPECT_EQ(file.path(), folders.data() + QLatin1String("/aliceIGS.rec"));
    EXPECT_EQ(RecordFolders::read(file.path()), formatMatchRecord({Bobby, Carol}));
    // A second MatchRecordFile does the reading, so the rows must come from the disk and not from
    // the object that saved them.
    EXPECT_EQ(folders.file().load(), (QList{Bobby, Carol}));
}

TEST(MatchRecordFile, AMissingFileIsAnEmptyRecord)
{
    RecordFolders folders;
    EXPECT_TRUE(folders.file().load().isEmpty());
}

TEST(MatchRecordFile, AnEarlierFileInTheWorkingFolderIsMovedOver)
{
    RecordFolders folders;
    const QString earlier = folders.working() + QLatin1String("/aliceIGS.rec");
    RecordFolders::write(earlier, "bobby\t3\t1\t1\t0\t0\t1\t \r\r\n");

    MatchRecordFile file = folders.file();
    // The load itself does the move, so it has to come before the checks on both paths. The file
    // is written anew on the way: CR CR LF goes in and CR LF comes out.
    EXPECT_EQ(file.load(), QList{Bobby});
    EXPECT_FALSE(QFile::exists(earlier));
    EXPECT_EQ(RecordFolders::read(file.path()), QByteArray("bobby\t3\t1\t1\t0\t0\t1\t \r\n"));
}

TEST(MatchRecordFile, AnEarlierFileIsLeftAloneOnceTheDataFolderHasOne)
{
    RecordFolders folders;
    const QString earlier = folders.working() + QLatin1String("/aliceIGS.rec");
    RecordFolders::write(earlier, "Carol\t0\t2\t0\t2\t0\t0\t \r\r\n");
    RecordFolders::write(folders.data() + QLatin1String("/aliceIGS.rec"), "bobby\t3\t1\t1\t0\t0\t1\t \r\n");

    // The two files hold different opponents, so the row that comes back shows which one was read.
    EXPECT_EQ(folders.file().load(), QList{Bobby});
    EXPECT_TRUE(QFile::exists(earlier));
}

// A data folder that cannot be made: its place is taken by a plain file.
TEST(MatchRecordFile, AWriteThatFailsSaysWhy)
{
    RecordFolders folders;
    RecordFolders::write(folders.data(), "not a folder");
    QString error;
    EXPECT_FALSE(folders.file().save({Bobby}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(MatchRecordFile, AnEarlierFileStaysWhereItIsWhenTheDataFolderRefusesIt)
{
    RecordFolders folders;
    RecordFolders::write(folders.data(), "not a folder");
    const QString earlier = folders.working() + QLatin1String("/aliceIGS.rec");
    RecordFolders::write(earlier, "bobby\t3\t1\t1\t0\t0\t1\t \r\r\n");

    // The rows are still returned although they can't be stored in the new place, and the old file
    // is kept because it is then the only copy.
    EXPECT_EQ(folders.file().load(), QList{Bobby});
    EXPECT_TRUE(QFile::exists(earlier));
}

} // namespace
} // namespace kel
