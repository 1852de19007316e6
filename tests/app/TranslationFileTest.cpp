// The Korean translation against the texts of the sources: every text has a
// finished translation that keeps what the program relies on, and lupdate
// finds no text the file lacks.
#include "TranslationFile.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kel::test::readTranslationFile;
using kel::test::TranslationEntry;

const QString kTsFile = QStringLiteral(KELVARA_TS_FILE);

QList<TranslationEntry> committedEntries()
{
    QString error;
    const QList<TranslationEntry> entries = readTranslationFile(kTsFile, error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return entries;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// A menu text's mnemonic: an "&" that is not "&&".
bool hasMnemonic(const QString& text)
{
    static const QRegularExpression mnemonic(QStringLiteral("(^|[^&])&[^&]"));
    return mnemonic.match(text).hasMatch();
}

// What is wrong with one entry, or nothing.
QString problemOf(const TranslationEntry& entry)
{
    if (!entry.type.isEmpty())
        return entry.type;
    if (entry.translation.isEmpty())
        return QStringLiteral("empty");
    if (placeholders(entry.translation) != placeholders(entry.source))
        return QStringLiteral("other placeholders");
    // The menus read their accelerators from the text after the tab.
    if (entry.source.section(u'\t', 1) != entry.translation.section(u'\t', 1))
        return QStringLiteral("other accelerator");
    if (hasMnemonic(entry.source) && !hasMnemonic(entry.translation))
        return QStringLiteral("no mnemonic");
    // Terminal lines end as the sources end them.
    if (entry.source.endsWith(u'\n') != entry.translation.endsWith(u'\n'))
        return QStringLiteral("other line end");
    return {};
}

TEST(Translation, EveryEntryIsFinishedAndKeepsPlaceholdersKeysAndLineEnds)
{
    const QList<TranslationEntry> entries = committedEntries();
    ASSERT_GT(entries.size(), 0);
    for (const TranslationEntry& entry : entries) {
        const QString problem = problemOf(entry);
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString() << ": " << entry.where().toStdString();
    }
}

TEST(Translation, TheCheckFindsWhatABadEntryGetsWrong)
{
    const struct
    {
        TranslationEntry entry;
        const char* problem;
    } rows[] = {
        {{"C", "&Save\tCtrl+S", "저장(&S)\tCtrl+S", ""}, ""},
        {{"C", "&Save\tCtrl+S", "", "unfinished"}, "unfinished"},
        {{"C", "Gone", "사라짐", "vanished"}, "vanished"},
        {{"C", "Gone", "사라짐", "obsolete"}, "obsolete"},
        {{"C", "Save", "", ""}, "empty"},
        {{"C", "%1 of %2", "%1", ""}, "other placeholders"},
        {{"C", "&Save\tCtrl+S", "저장(&S)\tCtrl+W", ""}, "other accelerator"},
        {{"C", "&Save", "저장", ""}, "no mnemonic"},
        {{"C", "Line\r\n", "줄", ""}, "other line end"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(problemOf(row.entry), QString::fromLatin1(row.problem)) << row.entry.where().toStdString();
}

QSet<QString> keysOf(const QList<TranslationEntry>& entries)
{
    QSet<QString> keys;
    for (const TranslationEntry& entry : entries)
        keys.insert(entry.where());
    return keys;
}

// A text added to the sources without a translation fails here, and so does
// a translation whose text the sources no longer have.
TEST(Translation, HoldsExactlyTheTextsLupdateFindsInTheSources)
{
    const QString lupdate = QStringLiteral(KELVARA_LUPDATE);
    if (lupdate.isEmpty())
        GTEST_SKIP() << "lupdate is not installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fresh = folder.filePath(QStringLiteral("fresh.ts"));
    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), lupdate);
    update.setProcessEnvironment(environment);
    update.start(QStringLiteral("bash"), {QStringLiteral(KELVARA_UPDATE_SCRIPT), fresh});
    ASSERT_TRUE(update.waitForFinished(120000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();

    QString error;
    const QSet<QString> found = keysOf(readTranslationFile(fresh, error));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QSet<QString> committed = keysOf(committedEntries());
    for (const QString& missing : found - committed)
        ADD_FAILURE() << "not in the translation (run scripts/update-translations.sh and translate it): "
                      << missing.toStdString();
    for (const QString& stale : committed - found)
        ADD_FAILURE() << "no longer in the sources (run scripts/update-translations.sh): " << stale.toStdString();
}

} // namespace
