// The main window and the log-in dialog with the Korean translation
// installed, as a Korean desktop shows them. The pictures korean-main-window.png
// and korean-login.png are left in the build folder for a person to look at.
#include "FrameFixture.h"

#include "app/LoginDlg.h"
#include "app/PasswordStore.h"

#include "app/InterfaceLanguage.h"
#include "common/ListKind.h"
#include "lists/ServerLines.h"
#include "support/TestOutput.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

using kel::test::outputFile;

// No secret service: the dialog learns at once that passwords stay for this
// run, and shows its note about it.
const bool kNoSessionBus = qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kelvara-bus");

bool hasHangul(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; });
}

// Names that are the same in every language.
bool isName(const QString& text)
{
    return text == QLatin1String("&English") || text == QLatin1String("Kelvara");
}

class KoreanScreens : public testing::Test
{
protected:
    static void SetUpTestSuite() { s_bInstalled = kel::installInterfaceLanguage(kel::InterfaceLanguage::Korean); }
    void SetUp() override { ASSERT_TRUE(s_bInstalled) << "the program's Korean translation did not load"; }

    static bool s_bInstalled;
};
bool KoreanScreens::s_bInstalled = false;

void expectKoreanMenu(const QMenu& menu)
{
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        EXPECT_TRUE(hasHangul(action->text()) || isName(action->text())) << action->text().toStdString();
        if (action->menu())
            expectKoreanMenu(*action->menu());
    }
}

TEST_F(KoreanScreens, TheMainWindowShowsEveryMenuEntryAndToolTipInKorean)
{
    kel::test::FrameFixture fixture;
    CMainFrame& frame = *fixture.frame;
    frame.commands().updateStates();
    for (const QAction* top : frame.menuBar()->actions()) {
        EXPECT_TRUE(hasHangul(top->text())) << top->text().toStdString();
        expectKoreanMenu(*top->menu());
    }
    for (const QToolBar* bar : frame.toolBars()) {
        EXPECT_TRUE(hasHangul(bar->windowTitle())) << bar->windowTitle().toStdString();
        for (const QAction* button : bar->actions())
            EXPECT_TRUE(button->isSeparator() || hasHangul(button->toolTip())) << button->toolTip().toStdString();
    }
    // Hangul needs a font that has it; fonts-nanum gives fontconfig one to fall back on.
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty());

    // The games list of an IGS session, under its Korean column titles.
    frame.showLists();
    fixture.doc.record().m_strServerKind = QStringLiteral("IGS");
    const QStringList session = kel::test::transcriptLines(QStringLiteral("igs/session-lists.txt"));
    for (const QString& line : kel::test::linesWithCode(session, 7))
        fixture.doc.views().ToListViews(kel::ListKind::Games, line);
    fixture.doc.views().showListTab(kel::ListKind::Games);

    frame.ActivateFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.resize(1024, 768);
    QTest::qWait(100);
    EXPECT_TRUE(frame.grab().save(outputFile("korean-main-window.png")));
}

TEST_F(KoreanScreens, TheLoginDialogAndQtsOwnButtonsAreKorean)
{
    ASSERT_TRUE(kNoSessionBus);
    kel::test::clearProfile();
    kel::Profile profile;
    kel::PasswordStore store(QStringLiteral("Kelvara-Korean-Test"));
    kel::LoginSession session(store);
    CLoginDlg dialog(profile, session);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* note = dialog.findChild<QLabel*>(QStringLiteral("serviceNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([note] { return note->isVisible(); }, 10000));

    EXPECT_TRUE(hasHangul(dialog.windowTitle())) << dialog.windowTitle().toStdString();
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && label->isVisible()) {
            EXPECT_TRUE(hasHangul(label->text())) << label->text().toStdString();
        }
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        EXPECT_TRUE(hasHangul(button->text())) << button->text().toStdString();
    EXPECT_TRUE(dialog.grab().save(outputFile("korean-login.png")));

    // Qt's standard buttons come from Qt's own Korean texts.
    const QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_TRUE(hasHangul(box.button(QDialogButtonBox::Yes)->text()))
        << box.button(QDialogButtonBox::Yes)->text().toStdString();
}

} // namespace
