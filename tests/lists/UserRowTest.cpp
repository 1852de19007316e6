/*
 * Checks how one line of a user list is cut into a UserRow, for the IGS layout and for that of the
 * other servers, and how UserListModel gathers and sorts such rows. The parsers return an empty
 * optional for lines that are no player's, and separate functions recognise the heading and the
 * row of dashes. The model holds added lines back until flush(), while a heading or dash line
 * empties it at once. Hand-written lines cover the cutting; the recorded session adds decoded
 * Korean and Japanese text and a realistic list to sort.
 */
#include "ServerLines.h"
#include "lists/UserListModel.h"
#include "lists/UserRow.h"
#include "server/QtPrinters.h"

#include <gtest/gtest.h>

using namespace kel;
using namespace kel::test;

namespace {

// Puts a row's columns into one list in column order, so a single comparison covers the whole row
// and a failure prints it in full.
QStringList fields(const UserRow& row)
{
    QStringList all;
    for (int column = 0; column < UserRow::ColumnCount; ++column)
        all.append(row.field(column));
    return all;
}

// Columns: name, rank, won, lost, observing, playing, idle, flags, info, country, language.
struct IgsCase
{
    const char* line;
    QStringList expected;
};

TEST(IgsUserLine, CutIntoColumns)
{
    // The expected texts show which padding survives: rank and idle keep leading blanks (" 3k*", "
    // 0s"), while name, counts, info and country are trimmed.
    const IgsCase cases[] = {
        // From the IGS list samples: ranks with "*", games observed and played.
        {"   ashwood  weekends, 1/10  UK        3k* 118/  93  -   87   0s    Q- default",
         {"ashwood", " 3k*", "118", "93", "-", "87", "  0s", "Q-", "weekends, 1/10", "UK", "default"}},
        {"   hakusan  1/12 ~ 1/15     Japan     3k* 666/ 372 131  -    3s    -- default",
         {"hakusan", " 3k*", "666", "372", "131", "-", "  3s", "--", "1/12 ~ 1/15", "Japan", "default"}},
        {" guest4417                  --        NR    0/   0  -   -    2m    -X default",
         {"guest4417", " NR", "0", "0", "-", "-", "  2m", "-X", "", "--", "default"}},
        {"   pelerin                  France   20k    3/   9  -   -    1m    -- default",
         {"pelerin", "20k", "3", "9", "-", "-", "  1m", "--", "", "France", "default"}},
        // A four-digit won count moves every later column one to the right.
        {"  Tadokoro  <None>          Japan     1d* 1218/1130  -  203  11s    QX default",
         {"Tadokoro", " 1d*", "1218", "1130", "-", "203", " 11s", "QX", "<None>", "Japan", "default"}},
        {"supurinter  <none>          Japan     9k* 2788/2844  -   -   55s    QX default",
         {"supurinter", " 9k*", "2788", "2844", "-", "-", " 55s", "QX", "<none>", "Japan", "default"}},
        // The longer line of a modern server: match ranges after the language.
        {"     -----  <none>          Japan    15k+ 2108/2455  -   -    1m    Q- default  T BWN "
         "0-9 19-19 600-600 1200-1200 25-25 0-0 0-0 0-0",
         {"-----", "15k+", "2108", "2455", "-", "-", "  1m", "Q-", "<none>", "Japan", "default"}},
        {"    figaro                  Korea     3k*   9/   3   1  35  52s    -- default",
         {"figaro", " 3k*", "9", "3", "1", "35", " 52s", "--", "", "Korea", "default"}},
    };
    for (const IgsCase& c : cases) {
        const auto row = userline::parseIgs(QString::fromLatin1(c.line));
        // Has to stop the test, since the next line dereferences the optional.
        ASSERT_TRUE(row.has_value()) << c.line;
        EXPECT_EQ(fields(*row), c.expected) << c.line;
    }
}

TEST(IgsUserLine, NoRowForShortLinesStarsAndLogon)
{
    const QString real = u"   ashwood  weekends, 1/10  UK        3k* 118/  93  -   87   0s    Q- default"_qs;
    // 72 characters are the least that make a row. The longer cut ends inside the language, which
    // is enough; one character less gives nothing.
    EXPECT_FALSE(userline::parseIgs(real.first(71)).has_value());
    EXPECT_TRUE(userline::parseIgs(real.first(72)).has_value());
    // Apart from the empty one, these lines are complete and are refused for the name: one with
    // stars around it, and "Logon".
    const char* lines[] = {
        "",
        "  *system*  <None>          Japan     2k    0/   0  -   -   40s    -X default",
        "   Logon    <None>          Japan     2k    0/   0  -   -   40s    -X default",
    };
    for (const char* line : lines)
        EXPECT_FALSE(userline::parseIgs(QString::fromLatin1(line)).has_value()) << line;
}

TEST(IgsUserLine, HeaderNamesTheColumns)
{
    EXPECT_TRUE(
        userline::isIgsHeader(u"Name        Info            Country  Rank Won/Lost Obs  Pl Idle Flags Language"));
    EXPECT_FALSE(
        userline::isIgsHeader(u"   ashwood  weekends, 1/10  UK        3k* 118/  93  -   87   0s    Q- default"));
    // A player whose info holds both words stays a player.
    EXPECT_FALSE(
        userline::isIgsHeader(u"   infobot  Name Info bot   Japan     2k    0/   0  -   -   40s    -X default"));
}

TEST(IgsUserLine, WideCharactersTakeTheColumnsOfTheirBytes)
{
    // The EUC-KR and Shift-JIS info fields of the IGS list samples, decoded
    // as the link decodes them.
    const QStringList lines = linesWithCode(transcriptLines(u"igs/session-lists.txt"_qs), 42);
    // Looks a player up by the first twelve characters, the name column. An unknown name gives an
    // empty line, which parseIgs refuses, so the ASSERT that follows catches it.
    const auto line = [&](const char* name) {
        for (const QString& l : lines)
            if (l.mid(0, 12).trimmed() == QLatin1String(name))
                return l;
        return QString();
    };
    const auto oyamada = userline::parseIgs(line("oyamada"));
    ASSERT_TRUE(oyamada.has_value());
    EXPECT_EQ(oyamada->name, u"oyamada"_qs);
    // The server pads by bytes, and a Hangul syllable takes two in EUC-KR. This info has six
    // syllables and a blank: 7 characters, but 13 columns. Cutting by characters would read
    // everything after it six places off, which the checks on country, rank and the later fields
    // would reveal.
    EXPECT_EQ(oyamada->info, QString::fromUtf8("바둑 두실어요"));
    EXPECT_EQ(oyamada->country, u"Korea"_qs);
    EXPECT_EQ(oyamada->rank, u"12k*"_qs);
    EXPECT_EQ(oyamada->won, u"88"_qs);
    EXPECT_EQ(oyamada->idle, u" 50s"_qs);
    EXPECT_EQ(oyamada->flags, u"-!"_qs);

    const auto kumaneko = userline::parseIgs(line("kumaneko"));
    ASSERT_TRUE(kumaneko.has_value());
    // Shift-JIS is not the legacy code page: its bytes come out one character each.
    EXPECT_EQ(kumaneko->country, u"Japan"_qs);
    // With one character for each byte the positions already agree with the server's columns, so
    // the fields after the info need no shift.
    EXPECT_EQ(kumaneko->rank, u"15k*"_qs);
    EXPECT_EQ(kumaneko->observing, u"131"_qs);
    EXPECT_EQ(kumaneko->flags, u"Q-"_qs);
}

// The other servers' layout, placed under the heading
// " Info     Name       Rank  19  9  Idle Rank Info".
QString otherLine(const char* flags, const char* observing, const char* playing, const char* name, const char* rank,
                  const char* n19, const char* n9, const char* idle, const char* info)
{
    // A negative width aligns left, a positive one right. A text longer than its width is not cut
    // and would push the later columns along; "carolyn789" just fills the ten places of the name.
    return QStringLiteral("%1%2%3 %4 %5 %6 %7 %8 %9")
        .arg(QLatin1String(flags), -3)
        .arg(QLatin1String(observing), 3)
        .arg(QLatin1String(playing), 3)
        .arg(QLatin1String(name), -10)
        .arg(QLatin1String(rank), 4)
        .arg(QLatin1String(n19), 3)
        .arg(QLatin1String(n9), 3)
        .arg(QLatin1String(idle), 4)
        .arg(QLatin1String(info));
}

TEST(OtherUserLine, CutIntoColumns)
{
    struct Case
    {
        QString line;
        QStringList expected;
    };
    // Blanks among the flags become dashes (" Q " gives "-Q-"), and " --" for no game becomes "-".
    // The two counts go to won and lost, the rank info goes to the info column, and country and
    // language stay empty.
    const Case cases[] = {
        {otherLine(" Q ", " --", " --", "alice", "3k*", "12", "3", "5s", "3k* [estimated]"),
         {"alice", "3k*", "12", "3", "-", "-", "  5s", "-Q-", "3k* [estimated]", "", ""}},
        {otherLine("QS!", "  1", " --", "bobby", "NR", "0", "0", "12m", "NR"),
         {"bobby", "NR", "0", "0", "1", "-", " 12m", "QS!", "NR", "", ""}},
        {otherLine("   ", " --", " 12", "carolyn789", "1d", "104", "77", "59s", ""),
         {"carolyn789", "1d", "104", "77", "-", "12", " 59s", "---", "", "", ""}},
    };
    for (const Case& c : cases) {
        const auto row = userline::parseOther(c.line);
        ASSERT_TRUE(row.has_value()) << qPrintable(c.line);
        EXPECT_EQ(fields(*row), c.expected) << qPrintable(c.line);
    }
    // The first 34 characters end just before the idle column: nine for flags and games, then
    // 1+10, 1+4, 1+3 and 1+3, and one blank.
    EXPECT_FALSE(
        userline::parseOther(otherLine(" Q ", " --", " --", "a", "3k", "1", "2", "", "").first(34)).has_value());
}

TEST(OtherUserLine, SeparatorUnderTheHeading)
{
    // Of the two lines above a list, the dashes are the one that counts as the separator; the
    // heading itself does not.
    EXPECT_TRUE(userline::isOtherSeparator(u" -------- ---------- ---- --- --- ---- ---------------------"));
    EXPECT_FALSE(userline::isOtherSeparator(u" Info     Name       Rank  19  9  Idle Rank Info"));
}

TEST(UserListModel, HeaderAndSeparatorStartNewLists)
{
    UserListModel model;
    const QString igsLine = u"   ashwood  weekends, 1/10  UK        3k* 118/  93  -   87   0s    Q- default"_qs;
    model.addIgsLine(igsLine);
    // The same line twice gives two rows: the model does not merge players by name.
    model.addIgsLine(igsLine);
    model.flush();
    ASSERT_EQ(model.rowCount(), 2);
    // The heading is answered with true although it adds no row, and it clears the list without
    // waiting for a flush.
    EXPECT_TRUE(model.addIgsLine(u"Name        Info            Country  Rank Won/Lost Obs  Pl Idle Flags Language"));
    EXPECT_EQ(model.rowCount(), 0);

    model.addOtherLine(otherLine(" Q ", " --", " --", "alice", "3k*", "12", "3", "5s", ""));
    model.flush();
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_TRUE(model.addOtherLine(u" -------- ---------- ---- --- --- ---- ---------"));
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(UserListModel, RealReplyNewestOnTopAndSortedByColumn)
{
    UserListModel model;
    for (const QString& line : linesWithCode(transcriptLines(u"igs/session-lists.txt"_qs), 42))
        model.addIgsLine(line);
    model.flush();
    ASSERT_EQ(model.rowCount(), 12);
    // Each new line goes on top, so the first player sent, ashwood, ends up in the last row.
    EXPECT_EQ(model.row(0).name, u"pelerin"_qs);
    EXPECT_EQ(model.row(11).name, u"ashwood"_qs);

    // A player without a rank, "NR", counts as weaker than 20k, and dan ranks come after kyu
    // ranks.
    model.sortByColumn(UserListModel::Rank); // weaker first
    EXPECT_EQ(model.row(0).name, u"guest4417"_qs);
    EXPECT_EQ(model.row(1).name, u"pelerin"_qs);
    EXPECT_EQ(model.row(11).name, u"lindqvist"_qs);
    // Sorting by the same column again reverses the order.
    model.sortByColumn(UserListModel::Rank);
    EXPECT_EQ(model.row(0).name, u"lindqvist"_qs);
    EXPECT_EQ(model.row(1).name, u"Tadokoro"_qs);

    // A newly chosen column starts in ascending order, even though Rank was left reversed.
    model.sortByColumn(UserListModel::Idle);
    QStringList idle;
    for (int r = 0; r < model.rowCount(); ++r)
        idle.append(model.row(r).idle.trimmed());
    // Times are compared by length and not as text, which would put "11s" before "3s" and "1m"
    // before "50s".
    EXPECT_EQ(idle, (QStringList{"0s", "3s", "11s", "12s", "14s", "29s", "40s", "50s", "1m", "1m", "2m", "3m"}));

    // The counts compare as numbers: as text, Tadokoro's 1218 would come before oyamada's 88 and
    // not be last.
    model.sortByColumn(UserListModel::Won);
    EXPECT_EQ(model.row(model.rowCount() - 1).name, u"Tadokoro"_qs);
}

TEST(UserListModel, TitlesOfTheServer)
{
    UserListModel model;
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), u"Won"_qs);
    // The three titles replace those of columns 2, 3 and 8; the others, such as "Country" in
    // column 9, stay.
    model.setColumnTitles(u"19L"_qs, u"9L"_qs, u"Rank Info"_qs);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), u"19L"_qs);
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), u"9L"_qs);
    EXPECT_EQ(model.headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), u"Rank Info"_qs);
    EXPECT_EQ(model.headerData(9, Qt::Horizontal, Qt::DisplayRole).toString(), u"Country"_qs);
}

} // namespace
