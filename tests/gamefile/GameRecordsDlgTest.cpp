// The settings dialog of the kept games: what it shows, what OK gives, the
// folder it makes or refuses, and the folder it opens.
#include "gamefile/GameRecordsDlg.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kel {
namespace {

// Drives the settings dialog through its widgets, never running its event loop: a case fills the
// fields, calls accept or clicks the button, then reads the result and settings. The dialog's two
// ways out, a message to the user and the opening of a folder, are replaced by callbacks that
// append to lists, so nothing pops up and the cases can count what happened. Widgets are found by
// object name, so renaming one in the dialog breaks these cases.
struct Dialog
{
    explicit Dialog(const GameRecordSettings& current) : dialog(current)
    {
        // The callbacks hold this, so a Dialog must stay where it was built and not be copied or
        // moved.
        dialog.setMessage([this](const QString& text) { messages << text; });
        dialog.setFolderOpener([this](const QString& folder) { opened << folder; });
    }
    QCheckBox* check(const char* name) const { return dialog.findChild<QCheckBox*>(QLatin1String(name)); }
    QLineEdit* folder() const { return dialog.findChild<QLineEdit*>(QStringLiteral("folder")); }
    QPushButton* openFolder() const { return dialog.findChild<QPushButton*>(QStringLiteral("openFolder")); }

    GameRecordsDlg dialog;
    QStringList messages;
    QStringList opened;
};

TEST(GameRecordsDlg, ShowsTheSettingsAndOkGivesTheChangedOnesWithTheFolderMade)
{
    QTemporaryDir temp;
    Dialog d({true, false, QString()});
    EXPECT_EQ(d.dialog.windowTitle(), QStringLiteral("Game Records"));
    EXPECT_TRUE(d.check("keepOwnGames")->isChecked());
    EXPECT_FALSE(d.check("keepObservedGames")->isChecked());
    EXPECT_TRUE(d.folder()->text().isEmpty());
    // An empty field stands for the default folder, which is shown only as a hint and not stored
    // as a choice.
    EXPECT_EQ(d.folder()->placeholderText(), QDir::toNativeSeparators(GameArchive::defaultFolder()));

    d.check("keepOwnGames")->setChecked(false);
    d.check("keepObservedGames")->setChecked(true);
    // Neither kept nor games exists yet, so OK has to make both levels.
    const QString chosen = temp.filePath(QStringLiteral("kept/games"));
    // The blanks around the path must be gone from the settings and from the folder made.
    d.folder()->setText(QStringLiteral("  ") + chosen + QStringLiteral(" "));
    d.dialog.accept();

    EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
    const GameRecordSettings settings = d.dialog.settings();
    EXPECT_FALSE(settings.keepOwnGames);
    EXPECT_TRUE(settings.keepObservedGames);
    EXPECT_EQ(settings.folder, chosen);
    EXPECT_TRUE(QDir(chosen).exists());
    EXPECT_TRUE(d.messages.isEmpty());
}

TEST(GameRecordsDlg, AFolderThatCannotBeMadeIsRefusedAndTheDialogStays)
{
    QTemporaryDir temp;
    // A plain file stands where the parent folder would be, so making the folder fails whatever
    // the user's rights.
    QFile plain(temp.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    Dialog d({true, false, QString()});
    d.folder()->setText(temp.filePath(QStringLiteral("plain/games")));
    d.dialog.accept();
    EXPECT_NE(d.dialog.result(), QDialog::Accepted);
    ASSERT_EQ(d.messages.size(), 1);
    EXPECT_TRUE(d.messages.first().contains(QDir::toNativeSeparators(temp.filePath(QStringLiteral("plain/games")))));
    EXPECT_TRUE(d.dialog.settings().folder.isEmpty()); // unchanged

    d.openFolder()->click();
    // The button tries the same folder, fails again with a second message, and must not reach the
    // opener.
    EXPECT_EQ(d.messages.size(), 2);
    EXPECT_TRUE(d.opened.isEmpty());
}

TEST(GameRecordsDlg, OpenFolderShowsTheFolderOfTheFieldMakingItFirst)
{
    Dialog d({true, false, QString()});
    d.openFolder()->click();
    // With the field empty, the button falls back to the default folder.
    EXPECT_EQ(d.opened, QStringList{GameArchive::defaultFolder()});
    EXPECT_TRUE(QDir(GameArchive::defaultFolder()).exists());

    QTemporaryDir temp;
    const QString chosen = temp.filePath(QStringLiteral("new"));
    d.folder()->setText(chosen);
    d.openFolder()->click();
    EXPECT_EQ(d.opened.last(), chosen);
    // Made by the button alone, without OK.
    EXPECT_TRUE(QDir(chosen).exists());
    EXPECT_NE(d.dialog.result(), QDialog::Accepted); // the dialog stays open
}

} // namespace
} // namespace kel
