// The log-in dialog and the password store where no secret service can be
// reached: the whole process talks to a D-Bus address that does not exist.
#include "LoginTestSupport.h"

#include "common/Profile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Set before main, ahead of anything that could open the session bus.
const bool kNoSessionBus = qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kelvara-bus");

using kel::PasswordStore;
using kel::test::fetchNow;
using kel::test::keychainService;
using kel::test::waitWritten;

TEST(LoginOffline, PasswordsAreKeptForThisRunOnly)
{
    ASSERT_TRUE(kNoSessionBus);
    PasswordStore store(keychainService());
    const QString slot = QStringLiteral("Account Name ann/Password");
    store.store(slot, QStringLiteral("run-only"));
    EXPECT_EQ(waitWritten(store), false);
    EXPECT_EQ(store.service(), PasswordStore::Service::Unreachable);
    EXPECT_EQ(fetchNow(store, slot), QStringLiteral("run-only"));

    // A forgotten password is gone from this run as well.
    store.forget(slot);
    EXPECT_EQ(waitWritten(store), false);
    EXPECT_EQ(fetchNow(store, slot), QString());

    PasswordStore nextRun(keychainService());
    EXPECT_EQ(fetchNow(nextRun, QStringLiteral("Account Name other/Password")), QString());
    EXPECT_EQ(nextRun.service(), PasswordStore::Service::Unreachable);
}

TEST(LoginOffline, TheDialogSaysSoAndWritesNoPassword)
{
    ASSERT_TRUE(kNoSessionBus);
    kel::test::clearProfile();
    kel::Profile profile;
    PasswordStore store(keychainService());
    kel::LoginSession session(store);
    {
        kel::test::RecordingLoginDlg dialog(profile, session);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* note = dialog.findChild<QLabel*>(QStringLiteral("serviceNote"));
        ASSERT_NE(note, nullptr);
        // The opening's read of the last log-in's password already fails.
        EXPECT_TRUE(QTest::qWaitFor([note] { return note->isVisible(); }, 10000));

        dialog.findChild<QComboBox*>(QStringLiteral("accountName"))->setEditText(QStringLiteral("main"));
        dialog.findChild<QLineEdit*>(QStringLiteral("userId"))->setText(QStringLiteral("ann"));
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("password")), QStringLiteral("only-in-memory"));
        QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("savePassword")), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        EXPECT_EQ(waitWritten(store), false);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.request().password, QStringLiteral("only-in-memory"));
    }
    EXPECT_FALSE(kel::test::profileBytes().contains("only-in-memory"));
    EXPECT_FALSE(kel::test::profileBytes().isEmpty());

    // Shown again in the same run, the dialog still has the password.
    kel::test::RecordingLoginDlg again(profile, session);
    auto* password = again.findChild<QLineEdit*>(QStringLiteral("password"));
    EXPECT_TRUE(QTest::qWaitFor([password] { return !password->text().isEmpty(); }, 10000));
    EXPECT_EQ(password->text(), QStringLiteral("only-in-memory"));
    EXPECT_FALSE(again.findChild<QLabel*>(QStringLiteral("serviceNote"))->isHidden());
}

} // namespace
