/*
 * Tests how kel::Accounts saves, deletes and opens log-ins, using a profile in an INI file and a
 * password vault held in memory. The fixture empties the INI file before each test and reads the
 * profile's keys directly, so the tests can compare what Accounts returns with what it has stored.
 * A password slot is named after the section and key the password would have in the profile, which
 * lets a test check both places for the same account.
 */
#include "app/Accounts.h"
#include "app/PasswordVault.h"
#include "common/Profile.h"

#include <QFile>
#include <QMap>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

const QString kList = QStringLiteral("Account List");
const QString kDefault = QStringLiteral("Account Default");

// Keeps passwords in a map that the tests can inspect. Forgetting a slot that holds nothing leaves
// the map as it is, but is still noted in the list.
class FakeVault : public kel::PasswordVault
{
public:
    void store(const QString& slot, const QString& password) override { kept[slot] = password; }
    void forget(const QString& slot) override
    {
        kept.remove(slot);
        forgotten.append(slot);
    }

    QMap<QString, QString> kept;
    QStringList forgotten;
};

// The guest and start-up flags keep the defaults of LoginForm; tests that need them set them
// afterwards.
kel::LoginForm makeForm(const QString& account, const QString& host, int port, const QString& userId,
                        const QString& password = QString(), bool savePassword = false)
{
    kel::LoginForm form;
    form.account = account;
    form.host = host;
    form.port = port;
    form.userId = userId;
    form.password = password;
    form.savePassword = savePassword;
    return form;
}

class AccountsTest : public testing::Test
{
protected:
    // The profile member already exists when this runs, so the settings are emptied through a
    // second QSettings object on the same file; sync() writes that out at once.
    void SetUp() override
    {
        QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmora"),
                       QStringLiteral("Kelvara"));
        file.clear();
        file.sync();
    }

    // The default text tells a key that was never written from one that was written empty. Tests
    // rely on the difference: QString() means blanked, "<missing>" means untouched.
    QString text(const QString& section, const QString& key) const
    {
        return profile.readText(section, key, QStringLiteral("<missing>"));
    }
    // -999 marks a missing number, as it differs from the counts, ports and flags that the tests
    // expect to find stored.
    int number(const QString& section, const QString& key) const { return profile.readInt(section, key, -999); }
    // The list as the profile holds it, whatever Accounts has in memory: a count of 2 reads
    // Account1 and Account2. A missing count gives -999, so the loop does not run and the list is
    // empty.
    QStringList profileList() const
    {
        QStringList names;
        for (int k = 1; k <= number(kList, QStringLiteral("Number of Accounts")); ++k)
            names.append(text(kList, QStringLiteral("Account%1").arg(k)));
        return names;
    }
    // The whole file as bytes, for finding a text under whatever key it was stored. The temporary
    // QSettings only supplies the path; a file that cannot be opened gives an empty array.
    QByteArray profileBytes() const
    {
        QFile file(
            QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmora"), QStringLiteral("Kelvara"))
                .fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Derives each account's data from its name, so "a" gets host-a and pw-a and a mix-up between
    // accounts shows. A failing ASSERT here leaves only this helper, not the test that called it.
    void saveAll(kel::Accounts& accounts, const QStringList& names)
    {
        for (const QString& name : names) {
            kel::LoginForm form = makeForm(name, QStringLiteral("host-") + name, 7000, QStringLiteral("u"),
                                           QStringLiteral("pw-") + name, true);
            ASSERT_EQ(accounts.save(form), kel::LoginProblem::None);
        }
    }

    kel::Profile profile;
    FakeVault vault;
};

TEST_F(AccountsTest, EmptyProfileOpensAsAGuestOnTheIgsServer)
{
    kel::Accounts accounts(profile, vault);
    const kel::StoredLogin opening = accounts.opening();
    EXPECT_TRUE(accounts.names().isEmpty());
    EXPECT_EQ(opening.account, QString());
    EXPECT_EQ(opening.host, QStringLiteral("igs.joyjoy.net"));
    EXPECT_EQ(opening.port, 6969);
    EXPECT_EQ(opening.userId, QStringLiteral("guest"));
    EXPECT_EQ(opening.plainPassword, QString());
    // The slot is named even though no password is stored, and here belongs to the last log-in,
    // since no account is chosen.
    EXPECT_EQ(opening.passwordSlot, QStringLiteral("Account Default/Last Login Password"));
    EXPECT_FALSE(accounts.savePasswordChecked());
    EXPECT_FALSE(accounts.loginOnStartupChecked());
}

TEST_F(AccountsTest, SaveRefusesAtTheFirstMissingFieldAndWritesNothing)
{
    struct Row
    {
        kel::LoginForm form;
        kel::LoginProblem problem;
    };
    // Several rows lack more than one field, which fixes the order of the checks: the second has
    // no host, no port and no user, yet must report the host. The ports 70000 and -1 lie outside
    // the TCP range, which ends at 65535, and count as missing.
    const Row rows[] = {
        {makeForm(QStringLiteral("   "), QStringLiteral("h"), 1, QStringLiteral("u")),
         kel::LoginProblem::NoAccountName},
        {makeForm(QStringLiteral("a"), QString(), 0, QString()), kel::LoginProblem::NoHostname},
        {makeForm(QStringLiteral("a"), QStringLiteral("h"), 0, QString()), kel::LoginProblem::NoPort},
        {makeForm(QStringLiteral("a"), QStringLiteral("h"), 70000, QStringLiteral("u")), kel::LoginProblem::NoPort},
        {makeForm(QStringLiteral("a"), QStringLiteral("h"), -1, QStringLiteral("u")), kel::LoginProblem::NoPort},
        {makeForm(QStringLiteral("a"), QStringLiteral("h"), 6969, QString()), kel::LoginProblem::NoUserId},
    };
    kel::Accounts accounts(profile, vault);
    for (const Row& row : rows) {
        // save() may change the form it is given, so it gets a copy of the constant row.
        kel::LoginForm form = row.form;
        EXPECT_EQ(accounts.save(form), row.problem) << form.account.toStdString();
    }
    EXPECT_TRUE(accounts.names().isEmpty());
    // Still the default of the helper: a refused save does not even write a count of 0.
    EXPECT_EQ(number(kList, QStringLiteral("Number of Accounts")), -999);
    EXPECT_EQ(text(QStringLiteral("Account Name a"), QStringLiteral("Hostname")), QStringLiteral("<missing>"));
}

TEST_F(AccountsTest, SaveTrimsTheNameAndListsEachNameOnceWhateverItsCase)
{
    kel::Accounts accounts(profile, vault);
    kel::LoginForm form =
        makeForm(QStringLiteral("  Main  "), QStringLiteral("igs.joyjoy.net"), 6969, QStringLiteral("ann"));
    ASSERT_EQ(accounts.save(form), kel::LoginProblem::None);
    // The trimmed name is also written back into the caller's form.
    EXPECT_EQ(form.account, QStringLiteral("Main"));
    EXPECT_EQ(text(QStringLiteral("Account Name Main"), QStringLiteral("Hostname")), QStringLiteral("igs.joyjoy.net"));
    EXPECT_EQ(number(QStringLiteral("Account Name Main"), QStringLiteral("Port")), 6969);
    EXPECT_EQ(text(QStringLiteral("Account Name Main"), QStringLiteral("UserID")), QStringLiteral("ann"));

    // The same name in other letters: no second entry, but a section of its own.
    form = makeForm(QStringLiteral("MAIN"), QStringLiteral("other.host"), 7777, QStringLiteral("bob"));
    ASSERT_EQ(accounts.save(form), kel::LoginProblem::None);
    form = makeForm(QStringLiteral("Main"), QStringLiteral("third.host"), 8888, QStringLiteral("cy"));
    ASSERT_EQ(accounts.save(form), kel::LoginProblem::None);
    form = makeForm(QStringLiteral("Second"), QStringLiteral("h2"), 1515, QStringLiteral("dee"));
    ASSERT_EQ(accounts.save(form), kel::LoginProblem::None);

    // Four saves leave two entries. The first spelling, "Main", keeps its place, and "MAIN"
    // neither replaces it nor is added.
    EXPECT_EQ(profileList(), (QStringList{QStringLiteral("Main"), QStringLiteral("Second")}));
    EXPECT_EQ(accounts.names(), profileList());
    EXPECT_EQ(text(QStringLiteral("Account Name MAIN"), QStringLiteral("Hostname")), QStringLiteral("other.host"));
    // The third save used the first spelling again, so it replaced igs.joyjoy.net here and left
    // the section of "MAIN" alone.
    EXPECT_EQ(text(QStringLiteral("Account Name Main"), QStringLiteral("Hostname")), QStringLiteral("third.host"));

    // A new run reads the same list back.
    EXPECT_EQ(kel::Accounts(profile, vault).names(), profileList());
    const kel::StoredLogin stored = kel::Accounts(profile, vault).account(QStringLiteral("Main"));
    EXPECT_EQ(stored.host, QStringLiteral("third.host"));
    EXPECT_EQ(stored.port, 8888);
    EXPECT_EQ(stored.userId, QStringLiteral("cy"));
    EXPECT_EQ(stored.passwordSlot, QStringLiteral("Account Name Main/Password"));
}

TEST_F(AccountsTest, PasswordsGoToTheVaultAndPlainOnesLeaveTheProfile)
{
    // What an earlier version left: passwords in the clear.
    profile.writeInt(kList, QStringLiteral("Number of Accounts"), 1);
    profile.writeText(kList, QStringLiteral("Account1"), QStringLiteral("old"));
    profile.writeText(QStringLiteral("Account Name old"), QStringLiteral("Password"),
                      QStringLiteral("plain-account-pw"));
    profile.writeText(kDefault, QStringLiteral("Last Login Password"), QStringLiteral("plain-last-pw"));

    kel::Accounts accounts(profile, vault);
    kel::StoredLogin stored = accounts.account(QStringLiteral("old"));
    // A password in the clear is still handed out, so that the form can be filled with it; it is
    // the save below that moves it.
    EXPECT_EQ(stored.plainPassword, QStringLiteral("plain-account-pw"));
    EXPECT_EQ(accounts.opening().plainPassword, QStringLiteral("plain-last-pw"));

    kel::LoginForm form =
        makeForm(QStringLiteral("old"), QStringLiteral("h"), 6969, QStringLiteral("ann"), stored.plainPassword, true);
    ASSERT_EQ(accounts.save(form), kel::LoginProblem::None);
    EXPECT_EQ(vault.kept.value(QStringLiteral("Account Name old/Password")), QStringLiteral("plain-account-pw"));
    // The key is blanked, not removed: a removed key would read as "<missing>".
    EXPECT_EQ(text(QStringLiteral("Account Name old"), QStringLiteral("Password")), QString());

    // The last log-in without an account moves its password the same way.
    form = makeForm(QString(), QStringLiteral("h"), 6969, QStringLiteral("ann"), QStringLiteral("plain-last-pw"), true);
    ASSERT_TRUE(accounts.accept(form).accepted);
    EXPECT_EQ(vault.kept.value(QStringLiteral("Account Default/Last Login Password")), QStringLiteral("plain-last-pw"));
    EXPECT_EQ(text(kDefault, QStringLiteral("Last Login Password")), QString());
    // Both old passwords begin with "plain-", so one search of the file covers them, including a
    // copy under some other key.
    EXPECT_FALSE(profileBytes().contains("plain-"));

    // Saved again with "Save password" off, the password is forgotten.
    form = makeForm(QStringLiteral("old"), QStringLiteral("h"), 6969, QStringLiteral("ann"),
                    QStringLiteral("plain-account-pw"), false);
    ASSERT_EQ(accounts.save(form), kel::LoginProblem::None);
    EXPECT_FALSE(vault.kept.contains(QStringLiteral("Account Name old/Password")));
}

TEST_F(AccountsTest, DeletingTheSecondOfThreeMovesTheThirdDown)
{
    kel::Accounts accounts(profile, vault);
    saveAll(accounts, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});

    // The spaces around the name check that remove() trims it as save() does.
    kel::LoginForm form =
        makeForm(QStringLiteral(" b "), QStringLiteral("host-b"), 7000, QStringLiteral("u"), QStringLiteral("pw-b"));
    // Set so that the check at the end can show the flag being cleared.
    form.guest = true;
    ASSERT_EQ(accounts.remove(form), kel::LoginProblem::None);

    EXPECT_EQ(number(kList, QStringLiteral("Number of Accounts")), 2);
    EXPECT_EQ(text(kList, QStringLiteral("Account1")), QStringLiteral("a"));
    EXPECT_EQ(text(kList, QStringLiteral("Account2")), QStringLiteral("c"));
    // With "c" moved to Account2, the old last entry is blanked. It lies beyond the new count of
    // 2, so reading the list does not reach it.
    EXPECT_EQ(text(kList, QStringLiteral("Account3")), QString());
    EXPECT_EQ(accounts.names(), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    // The section stays; its password does not.
    EXPECT_EQ(text(QStringLiteral("Account Name b"), QStringLiteral("Hostname")), QStringLiteral("host-b"));
    EXPECT_FALSE(vault.kept.contains(QStringLiteral("Account Name b/Password")));
    EXPECT_TRUE(vault.kept.contains(QStringLiteral("Account Name a/Password")));

    // The deleted account was not the last log-in, so the whole form is emptied. Deleting the last
    // log-in's account, tested further down, treats the form's values differently.
    EXPECT_EQ(form.account, QString());
    EXPECT_EQ(form.host, QString());
    EXPECT_EQ(form.port, 0);
    EXPECT_EQ(form.userId, QString());
    EXPECT_EQ(form.password, QString());
    EXPECT_FALSE(form.guest);

    form = kel::LoginForm();
    // The emptied form names no account, which has a problem code of its own.
    EXPECT_EQ(accounts.remove(form), kel::LoginProblem::NoAccountToDelete);
}

TEST_F(AccountsTest, DeleteMatchesTheProfileExactlyButTheListInAnyCase)
{
    kel::Accounts accounts(profile, vault);
    saveAll(accounts, {QStringLiteral("Bob")});
    kel::LoginForm form = makeForm(QStringLiteral("bob"), QString(), 0, QString());
    ASSERT_EQ(accounts.remove(form), kel::LoginProblem::None);
    // "bob" matches "Bob" in the list in memory, which ignores case, and the entry goes.
    EXPECT_TRUE(accounts.names().isEmpty());
    // The profile is searched for the exact spelling, so "Bob" stays there, and so does its
    // password, since the slot name contains the account's spelling.
    EXPECT_EQ(profileList(), QStringList{QStringLiteral("Bob")});
    EXPECT_TRUE(vault.kept.contains(QStringLiteral("Account Name Bob/Password")));
}

TEST_F(AccountsTest, DeletingTheLastLoginAccountKeepsTheFormAsTheLastLogin)
{
    kel::Accounts accounts(profile, vault);
    kel::LoginForm form = makeForm(QStringLiteral("main"), QStringLiteral("wing.gr.jp"), 1515, QStringLiteral("ann"),
                                   QStringLiteral("secret"), true);
    // Accepting a form with an account name also saves that account and makes it the last log-in,
    // which the deletion below depends on.
    ASSERT_TRUE(accounts.accept(form).accepted);
    ASSERT_EQ(text(kDefault, QStringLiteral("Last Login Account")), QStringLiteral("main"));

    ASSERT_EQ(accounts.remove(form), kel::LoginProblem::None);
    // Only the link to the account is blanked. Host, port and user are copied from the form into
    // the default section, so the next start can still offer them.
    EXPECT_EQ(text(kDefault, QStringLiteral("Last Login Account")), QString());
    EXPECT_EQ(text(kDefault, QStringLiteral("Last Login Hostname")), QStringLiteral("wing.gr.jp"));
    EXPECT_EQ(number(kDefault, QStringLiteral("Last Login Port")), 1515);
    EXPECT_EQ(text(kDefault, QStringLiteral("Last Login UserID")), QStringLiteral("ann"));
    // The password moves to the default slot of the vault; its profile key is written empty.
    EXPECT_EQ(text(kDefault, QStringLiteral("Last Login Password")), QString());
    EXPECT_EQ(vault.kept.value(QStringLiteral("Account Default/Last Login Password")), QStringLiteral("secret"));

    const kel::StoredLogin opening = kel::Accounts(profile, vault).opening();
    EXPECT_EQ(opening.account, QString());
    EXPECT_EQ(opening.host, QStringLiteral("wing.gr.jp"));
}

TEST_F(AccountsTest, OkDecidesTheLogInAndWhatIsRememberedOfIt)
{
    // For the two remembered texts, "<missing>" means that nothing was written and "" that an
    // empty text was.
    struct Row
    {
        const char* what;
        kel::LoginForm form;
        bool accepted;
        kel::LoginProblem problem;
        const char* userId;      // of the request
        const char* lastAccount; // "Last Login Account" afterwards
        const char* lastHost;    // "Last Login Hostname" afterwards
    };
    // Carries a full account on purpose: the request must still use the name "guest" and no
    // password, and none of the account may be remembered.
    kel::LoginForm guest = makeForm(QStringLiteral("main"), QStringLiteral("igs.joyjoy.net"), 6969,
                                    QStringLiteral("ann"), QStringLiteral("pw"));
    guest.guest = true;
    // Accepting and saving are separate results. In "account refused" the missing host prevents
    // the save, yet the log-in goes ahead and the last account and host are written empty. A saved
    // account is remembered by name alone, so its host is not written to the default section;
    // without an account the host itself is kept there.
    const Row rows[] = {
        {"guest", guest, true, kel::LoginProblem::None, "guest", "<missing>", "<missing>"},
        {"no password", makeForm(QStringLiteral("main"), QStringLiteral("h"), 1, QStringLiteral("ann")), false,
         kel::LoginProblem::NoPassword, "", "<missing>", "<missing>"},
        {"saved account",
         makeForm(QStringLiteral(" main "), QStringLiteral("h"), 1, QStringLiteral("ann"), QStringLiteral("pw")), true,
         kel::LoginProblem::None, "ann", "main", "<missing>"},
        {"account refused",
         makeForm(QStringLiteral("main"), QString(), 6969, QStringLiteral("ann"), QStringLiteral("pw")), true,
         kel::LoginProblem::NoHostname, "ann", "", ""},
        {"no account",
         makeForm(QString(), QStringLiteral("nngs.computer-go.org"), 9696, QStringLiteral("bob"), QStringLiteral("pw")),
         true, kel::LoginProblem::None, "bob", "", "nngs.computer-go.org"},
    };
    for (const Row& row : rows) {
        // Called by hand because the framework runs it once per test, not per row. It empties the
        // profile only; the vault keeps what earlier rows stored.
        SetUp();
        kel::LoginForm form = row.form;
        // Turned on for each row while saving the password stays off, so the two stored flags
        // below must come out as 1 and 0 and cannot be swapped unnoticed.
        form.loginOnStartup = true;
        const kel::LoginOutcome outcome = kel::Accounts(profile, vault).accept(form);
        SCOPED_TRACE(row.what);
        EXPECT_EQ(outcome.accepted, row.accepted);
        EXPECT_EQ(outcome.problem, row.problem);
        EXPECT_EQ(text(kDefault, QStringLiteral("Last Login Account")), QLatin1String(row.lastAccount));
        EXPECT_EQ(text(kDefault, QStringLiteral("Last Login Hostname")), QLatin1String(row.lastHost));
        // OK and its refusal both keep the check boxes.
        EXPECT_EQ(number(kDefault, QStringLiteral("Login on Startup")), 1);
        EXPECT_EQ(number(kDefault, QStringLiteral("Save Password")), 0);
        // A refused form has no request worth comparing.
        if (!row.accepted)
            continue;
        EXPECT_EQ(outcome.request.userId, QLatin1String(row.userId));
        // Compared with the form as accept() left it, while the guest flag and password come from
        // the untouched row.
        EXPECT_EQ(outcome.request.host, form.host);
        EXPECT_EQ(outcome.request.port, form.port);
        EXPECT_EQ(outcome.request.asGuest, row.form.guest);
        EXPECT_EQ(outcome.request.password, row.form.guest ? QString() : row.form.password);
        // The request names an account only when that account was saved: " main " arrives as
        // "main", but the row with the refused account gives an empty name.
        EXPECT_EQ(outcome.request.accountName,
                  QLatin1String(row.lastAccount) == QLatin1String("main") ? QStringLiteral("main") : QString());
    }
}

TEST_F(AccountsTest, ADamagedAccountCountIsReadSafely)
{
    // Only one entry exists, whatever the count claims.
    profile.writeText(kList, QStringLiteral("Account1"), QStringLiteral("first"));
    // A negative count must give an empty list. With two billion, the list must hold just the
    // entry that is there, not blank names up to the count.
    for (const int count : {-5, 2000000000}) {
        profile.writeInt(kList, QStringLiteral("Number of Accounts"), count);
        const kel::Accounts accounts(profile, vault);
        EXPECT_EQ(accounts.names(), count < 0 ? QStringList() : QStringList{QStringLiteral("first")});
    }
}

} // namespace
