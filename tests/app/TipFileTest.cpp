/*
 * These tests write small tips files into temporary folders and read them through TipFile, which
 * hands out one tip per request and keeps its place in the profile between readers. The position
 * counts only while the file's time stamp matches the one kept beside it; otherwise reading starts
 * at the top. Several tests therefore let one reader go out of scope, change the profile, and open
 * a second reader on the same file. The last test covers findTipsFile(), which picks the file by
 * language.
 */
#include "app/TipFile.h"

#include "common/Profile.h"
#include "support/DefaultLocale.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using kel::TipFile;
using kel::TipReading;
namespace tip = kel::settings::tip;

namespace {

// A tips file in a folder of its own, and a profile without a tip position.
struct TipsFixture
{
    QTemporaryDir folder;
    kel::Profile profile;
    // Built from folder, so it has to stay declared after it.
    QString path = folder.filePath(QStringLiteral("tips.txt"));

    // Profile entries can outlive the object that wrote them, so a position left by an earlier
    // test or row would make the first reading start in the middle of the file.
    TipsFixture()
    {
        profile.remove(QLatin1String(tip::Section), QLatin1String(tip::FilePos.key.name));
        profile.remove(QLatin1String(tip::Section), QLatin1String(tip::TimeStamp.key.name));
    }
    void write(const QByteArray& text) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
};

// What `count` requests show: the tip, or the kind of reading in brackets.
QStringList readings(TipFile& tips, int count)
{
    // Each request moves the reader on, so a second call with the same TipFile continues after the
    // tips already shown.
    QStringList shown;
    for (int i = 0; i < count; ++i) {
        const TipReading reading = tips.next();
        switch (reading.kind) {
        case TipReading::Tip: shown << reading.text; break;
        case TipReading::NoFile: shown << QStringLiteral("[no file]"); break;
        case TipReading::NoTips: shown << QStringLiteral("[no tips]"); break;
        case TipReading::ReadError: shown << QStringLiteral("[read error]"); break;
        }
    }
    return shown;
}

} // namespace

TEST(TipFile, ReadsTipLinesInTurnAndGoesRoundTheFile)
{
    const struct
    {
        const char* name;
        QByteArray text;
        // Four requests take a file of two tips round twice, which shows that the wrap works more
        // than once.
        QStringList shown; // four requests
    } rows[] = {
        {"comments and empty lines are skipped",
         "; a comment\n\n  indented\n\tafter a tab\nFirst tip\r\n;\nSecond tip\n",
         {"First tip", "Second tip", "First tip", "Second tip"}},
        {"the only tip is the last line, without a line end",
         "; comment\n\n; another\nOnly tip",
         {"Only tip", "Only tip", "Only tip", "Only tip"}},
        {"a file of comments stops after one pass",
         "; one\n\n  two\n\t\tthree\n;\n",
         {"[no tips]", "[no tips]", "[no tips]", "[no tips]"}},
        {"an empty file", "", {"[no tips]", "[no tips]", "[no tips]", "[no tips]"}},
        {"Korean tips are read as UTF-8",
         "; 주석\n바둑판을 오른쪽 클릭하세요\n둘째 팁\n",
         {"바둑판을 오른쪽 클릭하세요", "둘째 팁", "바둑판을 오른쪽 클릭하세요", "둘째 팁"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new fixture for each row clears the kept position. The reader is declared after it and
        // so is destroyed before the folder and the profile.
        TipsFixture f;
        f.write(row.text);
        TipFile tips(f.profile, f.path);
        EXPECT_EQ(readings(tips, 4), row.shown);
    }
}

TEST(TipFile, AMissingFileSaysSoAndKeepsNoPosition)
{
    TipsFixture f;
    // A position from earlier use. It must still be there afterwards, so a file that is missing
    // for one run does not cost the reader its place.
    f.profile.write(tip::FilePos, 42);
    {
        TipFile tips(f.profile, f.folder.filePath(QStringLiteral("absent.txt")));
        EXPECT_FALSE(tips.isOpen());
        EXPECT_EQ(readings(tips, 2), (QStringList{"[no file]", "[no file]"}));
    }
    EXPECT_EQ(f.profile.read(tip::FilePos), 42);
}

TEST(TipFile, TheNextReaderGoesOnWhereTheLastStopped)
{
    TipsFixture f;
    f.write("; tips\nOne\nTwo\nThree\n");
    {
        TipFile tips(f.profile, f.path);
        EXPECT_EQ(readings(tips, 1), QStringList{"One"});
    }
    // The position is a byte offset to the line after the last tip shown: "; tips" and its line
    // end take 7 bytes, "One" and its line end 4, which makes 11.
    EXPECT_EQ(f.profile.read(tip::FilePos), 11);
    EXPECT_EQ(f.profile.read(tip::TimeStamp).size(), 24);
    TipFile again(f.profile, f.path);
    // Offset 11 is the start of "Two". After "Three" the reader wraps, passes over the comment at
    // the top and comes to "One".
    EXPECT_EQ(readings(again, 3), (QStringList{"Two", "Three", "One"}));
}

TEST(TipFile, AChangedFileStartsOverFromTheTop)
{
    TipsFixture f;
    f.write("One\nTwo\nThree\n");
    {
        TipFile tips(f.profile, f.path);
        // Leaves the position at "Three", so that a reader which ignored the stamp would show
        // "Three" below instead of "One".
        readings(tips, 2);
    }
    // The file's time no longer matches the stamp kept with the position.
    f.profile.write(tip::TimeStamp, QStringLiteral("Mon Jan  1 00:00:00 2001"));
    TipFile changed(f.profile, f.path);
    EXPECT_EQ(readings(changed, 1), QStringList{"One"});
    // The new reader has also replaced the stale stamp; with the old one kept, the next reader
    // would start over again.
    EXPECT_NE(f.profile.read(tip::TimeStamp), QStringLiteral("Mon Jan  1 00:00:00 2001"));
}

TEST(TipFile, APositionPastTheEndStartsFromTheTop)
{
    TipsFixture f;
    f.write("One\nTwo\n");
    {
        // Opened and closed without a request, before the position is overwritten. The file itself
        // has only 8 bytes, so 5000 lies far behind its end.
        TipFile first(f.profile, f.path);
    }
    f.profile.write(tip::FilePos, 5000);
    TipFile tips(f.profile, f.path);
    EXPECT_EQ(readings(tips, 1), QStringList{"One"});
}

TEST(TipFile, AnOverlongLineIsCutAndItsRestIsNoTip)
{
    TipsFixture f;
    // Longer than TipFile::MaxLineLength. If the reader did not skip to the line end after
    // cutting, the remaining x characters would come out as the second tip in place of "Short".
    const QByteArray longTip(1500, 'x');
    f.write(longTip + "\nShort\n");
    TipFile tips(f.profile, f.path);
    const QStringList shown = readings(tips, 2);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].size(), TipFile::MaxLineLength);
    EXPECT_EQ(shown[1], QStringLiteral("Short"));
}

TEST(TipFile, TimeStampsHaveTheTwentyFourCharacterForm)
{
    // A day below ten is padded with a space and the time with zeros, as in "Jan  2 02:03:55".
    // This keeps the length at 24 for both dates, and the stamps are compared as text.
    const QDateTime early(QDate(2026, 1, 2), QTime(2, 3, 55), QTimeZone::utc());
    const QDateTime late(QDate(1999, 12, 31), QTime(23, 59, 5), QTimeZone::utc());
    EXPECT_EQ(TipFile::timeStampOf(early), QStringLiteral("Fri Jan  2 02:03:55 2026"));
    EXPECT_EQ(TipFile::timeStampOf(late), QStringLiteral("Fri Dec 31 23:59:05 1999"));
}

TEST(TipsFile, TheProgramsLanguageFindsItsOwnTipsOrElseTheEnglishOnes)
{
    // The fallback goes one way. Korean without tips-ko.txt takes tips.txt, but English with only
    // tips-ko.txt finds nothing.
    const struct
    {
        QLocale::Language language;
        QStringList present;
        const char* found; // "" for none
    } cases[] = {
        {QLocale::Korean, {"tips.txt", "tips-ko.txt"}, "tips-ko.txt"},
        {QLocale::Korean, {"tips.txt"}, "tips.txt"},
        {QLocale::English, {"tips.txt", "tips-ko.txt"}, "tips.txt"},
        {QLocale::English, {"tips-ko.txt"}, ""},
        {QLocale::Korean, {}, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(QLocale::languageToString(row.language).toStdString() + " with " +
                     row.present.join(QLatin1Char(' ')).toStdString());
        QTemporaryDir folder;
        for (const QString& name : row.present) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("A tip\n");
        }
        // findTipsFile() is given only the folders, so the language reaches it through the default
        // locale. The object has to be alive during the call below.
        const kel::test::DefaultLocale locale(QLocale(row.language));
        // The empty name needs its own case, because filePath() would turn it into the path of the
        // folder instead of an empty string.
        const QString expected = *row.found == '\0' ? QString() : folder.filePath(QLatin1String(row.found));
        EXPECT_EQ(kel::findTipsFile({folder.path()}), expected);
    }
}
