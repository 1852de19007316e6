// The whole program saving a scratch board: Save As through the real file
// dialog, then Save over the same file without asking.
#include "app/KelApp.h"

#include "FrameFixture.h"
#include "app/MainFrame.h"
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "commands/CommandTable.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using kel::Command;

namespace {

// A file that can't be opened gives the same empty result as an empty one, so the checks on the
// ending fail in both cases.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Types `name` into the file dialog once it opens and accepts it.
void answerFileDialog(const QString& name, bool& answered)
{
    // Has to be called before the dialog opens, because the modal dialog holds up its caller and
    // only its own event loop can run this timer. Until a file dialog is the active modal window,
    // the function arms itself again every 10 ms. `answered` is held by reference and must outlive
    // the last try.
    QTimer::singleShot(10, [name, &answered] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            answerFileDialog(name, answered);
            return;
        }
        const QString folder = qEnvironmentVariable("KELVARA_SCREENSHOTS");
        if (!folder.isEmpty())
            dialog->grab().save(QDir(folder).filePath(QStringLiteral("save-as-dialog.png")));
        dialog->selectFile(name);
        // Called by name because accept() is protected in QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
        answered = true;
    });
}

} // namespace

TEST(SaveCommands, SaveAsThroughTheDialogThenSaveWithoutIt)
{
    kel::test::clearProfile();
    CKelApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("kelvara")}));
    kel::CommandTable& commands = app.frame().commands();
    QAction* save = commands.action(Command::Save);
    QAction* saveAs = commands.action(Command::SaveAs);

    // The free board in front has nothing to save.
    commands.updateStates();
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(saveAs->isEnabled());

    kel::BoardModel& board = app.boards().board(app.boards().currentIndex());
    board.becomeScratch();
    board.placeStone(3, 3, true);
    board.placeStone(15, 15, true);
    // The states of the actions are brought up to date by this call, so it comes after each change
    // to the board and before the checks.
    commands.updateStates();
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(saveAs->isEnabled());

    QTemporaryDir dir;
    bool answered = false;
    answerFileDialog(dir.filePath(QStringLiteral("scratch")), answered);
    saveAs->trigger();
    ASSERT_TRUE(answered);
    const QString path = dir.filePath(QStringLiteral("scratch.sgf")); // the type's extension added
    // SGF letters count from a = 0, column first: 3, 3 is dd and 15, 15 is pp.
    EXPECT_TRUE(contents(path).endsWith(";B[dd];W[pp]\n) \n")) << contents(path).constData();
    EXPECT_EQ(app.frame().windowTitle(), kel::BoardModel::productName() + QStringLiteral(" (") + path + u')');
    commands.updateStates();
    EXPECT_FALSE(save->isEnabled());

    board.placeStone(16, 3, true);
    commands.updateStates();
    // Triggering a disabled action does nothing, so the check of the file below would fail for the
    // wrong reason.
    ASSERT_TRUE(save->isEnabled());
    // No answer is armed this time: a dialog opening here would block the test.
    save->trigger();
    EXPECT_TRUE(contents(path).endsWith(";B[dd];W[pp];B[qd]\n) \n"));
    commands.updateStates();
    EXPECT_FALSE(save->isEnabled());
}
