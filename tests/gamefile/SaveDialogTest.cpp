/*
 * Checks how SaveDialog::prepare sets up a QFileDialog, by reading the dialog's properties back
 * without ever showing it. The kind of file decides filters and suffix, while the offered name and
 * the folder passed last decide where the dialog opens. QFileDialog is a widget, so a QApplication
 * must exist before these tests run.
 */
#include "gamefile/SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using kel::SaveDialog;

TEST(SaveDialog, OffersTheGameFileTypeAndAsksBeforeOverwriting)
{
    QFileDialog dialog;
    QTemporaryDir dir;
    SaveDialog::prepare(dialog, SaveDialog::gameFile(), QStringLiteral("alice-bob.sgf"), dir.path());
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("Smart Game File (*.sgf)")});
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("sgf"));
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    // Canonical paths are compared because a temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
}

TEST(SaveDialog, APageIsOfferedAsHtmlOrAnyFileAndAsksBeforeOverwriting)
{
    QFileDialog dialog;
    QTemporaryDir dir;
    SaveDialog::prepare(dialog, SaveDialog::pageFile(), QStringLiteral("alice-bob.htm"), dir.path());
    EXPECT_EQ(dialog.nameFilters(),
              (QStringList{QStringLiteral("HTML Files (*.htm *.html)"), QStringLiteral("All Files (*)")}));
    EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("HTML Files (*.htm *.html)"));
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("htm"));
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
}

TEST(SaveDialog, ABoardsOwnFileOpensInItsFolder)
{
    QFileDialog dialog;
    QTemporaryDir dir;
    QTemporaryDir other;
    // The two folders differ, which shows that a folder in the offered name wins over the one
    // passed last; a bare name, as in the tests above, opens in the latter.
    SaveDialog::prepare(dialog, SaveDialog::gameFile(), dir.filePath(QStringLiteral("old.sgf")), other.path());
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
}

TEST(SaveDialog, ABareNameStartsInAnExistingFolderOfTheUser)
{
    const QString folder = SaveDialog::startFolder();
    EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_TRUE(folder.startsWith(QDir::homePath()));
}
