/*
 * These tests run a PasswordStore against a real secret service and check what survives from one
 * store object to the next, when answers arrive, and who receives them. Writes and fetches finish
 * later, so each test waits with waitWritten() or fetchNow() before it relies on a result. A
 * second store with the same service name plays the next run of the program. The last test goes
 * one level up: Accounts fills the store from log-in forms, and AccountPasswordLookup decides
 * which log-in gets a password back.
 */
#include "LoginTestSupport.h"
#include "app/AccountPasswordLookup.h"
#include "app/Accounts.h"
#include "common/Profile.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

using kel::PasswordStore;
using kel::test::fetchNow;
using kel::test::keychainService;
using kel::test::waitWritten;

class PasswordStoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp() also keeps the test body from running, so no test touches a store
        // without the service.
        if (!kel::test::haveTestSecretService())
            GTEST_SKIP() << "needs the secret service of scripts/with-test-services.sh";
    }
};

TEST_F(PasswordStoreTest, StoredPasswordsReachTheNextRunAndForgottenOnesDoNot)
{
    const QString kept = QStringLiteral("Account Name ann/Password");
    const QString dropped = QStringLiteral("Account Default/Last Login Password");
    {
        PasswordStore store(keychainService());
        // The umlauts check that text outside ASCII survives the way to the service and back.
        store.store(kept, QStringLiteral("pässwörd 1"));
        ASSERT_EQ(waitWritten(store), true);
        store.store(dropped, QStringLiteral("soon gone"));
        store.forget(dropped);
        // The 2 matches the two requests just made, the storing and the forgetting. They are
        // issued without a wait between them, so their order has to hold for the slot to end up
        // empty.
        ASSERT_EQ(waitWritten(store, 2), true);
        EXPECT_EQ(store.service(), PasswordStore::Service::Reachable);
    }
    // The first store is already destroyed here, so the answers cannot come from its memory.
    PasswordStore nextRun(keychainService());
    EXPECT_EQ(fetchNow(nextRun, kept), QStringLiteral("pässwörd 1"));
    EXPECT_EQ(fetchNow(nextRun, dropped), QString());
    EXPECT_EQ(fetchNow(nextRun, QStringLiteral("Account Name nobody/Password")), QString());
    // A forgotten and an unknown slot both answer with an empty string. This line shows that those
    // were answers of a working service.
    EXPECT_EQ(nextRun.service(), PasswordStore::Service::Reachable);

    // Another program's entries are its own.
    PasswordStore other(keychainService() + QStringLiteral("-other"));
    EXPECT_EQ(fetchNow(other, kept), QString());
}

TEST_F(PasswordStoreTest, AnswersComeLaterAndOnlyToReceiversThatStillExist)
{
    PasswordStore store(keychainService());
    const QString slot = QStringLiteral("Account Name bob/Password");
    store.store(slot, QStringLiteral("b0b"));

    // From this run's memory, but still not from within the call.
    bool answered = false;
    QObject receiver;
    store.fetch(slot, &receiver, [&answered](const QString& password) {
        answered = true;
        EXPECT_EQ(password, QStringLiteral("b0b"));
    });
    // Has to stand before anything that processes events, since the answer may arrive from then
    // on.
    EXPECT_FALSE(answered);
    ASSERT_EQ(waitWritten(store), true);
    EXPECT_TRUE(QTest::qWaitFor([&answered] { return answered; }, 10000));

    // A receiver that is gone hears nothing, from memory or from the service.
    PasswordStore fresh(keychainService());
    bool heard = false;
    // One store still has the password in memory and the other has to ask the service, so both
    // ways to an answer are covered. The receiver is destroyed before events can be processed.
    for (PasswordStore* asked : {&store, &fresh}) {
        auto gone = std::make_unique<QObject>();
        asked->fetch(slot, gone.get(), [&heard](const QString&) { heard = true; });
        gone.reset();
    }
    // This later fetch gives a stray answer time to arrive before heard is checked, and proves
    // that there was a password to deliver.
    EXPECT_EQ(fetchNow(fresh, slot), QStringLiteral("b0b"));
    EXPECT_FALSE(heard);
}

// The reconnecting's password lookup: the kept password of the saved
// account, or of the last log-in, and only for the same user on the same
// server.
TEST_F(PasswordStoreTest, TheLookupGivesAKeptPasswordOnlyToItsOwnLogIn)
{
    kel::test::clearProfile();
    kel::Profile profile;
    PasswordStore store(keychainService());
    kel::Accounts accounts(profile, store);
    kel::LoginForm last{
        QString(), QStringLiteral("igs.example"), 6969, QStringLiteral("ann"), QStringLiteral("annpw"), false, true,
        false};
    ASSERT_TRUE(accounts.accept(last).accepted);
    kel::LoginForm club{QStringLiteral("club"),
                        QStringLiteral("igs.example"),
                        6969,
                        QStringLiteral("cleo"),
                        QStringLiteral("cleopw"),
                        false,
                        true,
                        false};
    // This form names an account, while the first one had an empty name. The first row below still
    // expects "annpw", so accepting a named account must not replace the last log-in.
    ASSERT_TRUE(accounts.accept(club).accepted);
    ASSERT_EQ(waitWritten(store, 2), true);

    // The refused rows stay close to an accepted one. With "club", cleo gets "cleopw" but dora
    // gets nothing; ann on igs.example gets "annpw", but not as a guest or on nngs.example.
    const struct
    {
        const char* name;
        kel::LoginRequest login;
        QString password;
    } rows[] = {
        {"the last log-in's user",
         {QStringLiteral("igs.example"), 6969, QStringLiteral("ann"), {}, {}, false},
         QStringLiteral("annpw")},
        {"another user without an account",
         {QStringLiteral("igs.example"), 6969, QStringLiteral("bob"), {}, {}, false},
         QString()},
        {"the last log-in's user on another server",
         {QStringLiteral("nngs.example"), 9696, QStringLiteral("ann"), {}, {}, false},
         QString()},
        {"the account's user",
         {QStringLiteral("igs.example"), 6969, QStringLiteral("cleo"), {}, QStringLiteral("club"), false},
         QStringLiteral("cleopw")},
        {"another user of the account's name",
         {QStringLiteral("igs.example"), 6969, QStringLiteral("dora"), {}, QStringLiteral("club"), false},
         QString()},
        {"a guest", {QStringLiteral("igs.example"), 6969, QStringLiteral("ann"), {}, {}, true}, QString()},
    };
    kel::AccountPasswordLookup lookup(profile, store);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Tells "not answered yet" from "answered with no password", as the refused rows must be
        // answered too.
        std::optional<QString> answer;
        QObject receiver;
        lookup.lookUpPassword(row.login, &receiver, [&answer](const QString& password) { answer = password; });
        ASSERT_TRUE(QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000));
        EXPECT_EQ(answer->toStdString(), row.password.toStdString());
    }
}

} // namespace
