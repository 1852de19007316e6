/*
 * Works the log-in dialog through its own controls, found by object name and driven with simulated
 * clicks and keys, and checks what it leaves in the profile, the password store, the session and
 * the log-in request. The fixture holds a profile, store and session that outlive the dialogs made
 * over them, so a test can see what is still there after a dialog closes. Tests call open() before
 * working the controls of a dialog they made themselves, because a saved password arrives later
 * and the buttons wait for it. Messages the dialog would show are collected in a list and
 * compared.
 */
#include "LoginTestSupport.h"

#include "common/Profile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using kel::test::RecordingLoginDlg;

// Profile section with the last log-in and the check box states; the account list and each account
// have sections of their own.
const QString kDefault = QStringLiteral("Account Default");

class LoginDlgTest : public testing::Test
{
protected:
    void SetUp() override { kel::test::clearProfile(); }

    // findChild() matches type and name together, so Widget must be the control's class or a base
    // of it. A missing name is reported with EXPECT, since ASSERT cannot be used in a function
    // that returns a value; the null still goes back to the caller.
    template <typename Widget>
    static Widget* control(const CLoginDlg& dialog, const char* name)
    {
        auto* found = dialog.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QLineEdit* edit(const CLoginDlg& dialog, const char* name) { return control<QLineEdit>(dialog, name); }
    static QComboBox* accountName(const CLoginDlg& dialog) { return control<QComboBox>(dialog, "accountName"); }
    static void click(const CLoginDlg& dialog, const char* name)
    {
        QTest::mouseClick(control<QAbstractButton>(dialog, name), Qt::LeftButton);
    }
    static void type(QLineEdit* field, const QString& text)
    {
        // keyClicks() adds to what is there, so the field is emptied first. With an empty text
        // nothing is typed and the field stays empty. Unlike setText(), typed keys have to pass
        // the field's validator.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    // Shows the dialog and waits until a saved password, if any, has arrived.
    static void open(CLoginDlg& dialog)
    {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Save becoming enabled marks the end of the lookup. A failed ASSERT leaves only this
        // helper, so the test would go on after a timeout.
        ASSERT_TRUE(QTest::qWaitFor([&] { return control<QPushButton>(dialog, "save")->isEnabled(); }, 10000));
    }
    static void fill(const CLoginDlg& dialog, const QString& account, const QString& host, const QString& port,
                     const QString& userId, const QString& password)
    {
        type(accountName(dialog)->lineEdit(), account);
        type(edit(dialog, "hostname"), host);
        type(edit(dialog, "port"), port);
        type(edit(dialog, "userId"), userId);
        type(edit(dialog, "password"), password);
    }
    QString text(const QString& section, const QString& key) const
    {
        // The default tells a key that was never written from one that holds an empty text; the OK
        // and Cancel rows rely on that difference.
        return profile.readText(section, key, QStringLiteral("<missing>"));
    }

    kel::Profile profile;
    kel::PasswordStore store{kel::test::keychainService()};
    // The session is built over the store, so it has to be declared after it.
    kel::LoginSession session{store};
};

TEST_F(LoginDlgTest, OpensWithTheLastLogInAndTheFieldLimits)
{
    RecordingLoginDlg dialog(profile, session);
    open(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kelvara Login Dialog"));
    EXPECT_EQ(accountName(dialog)->count(), 0);
    EXPECT_EQ(accountName(dialog)->currentText(), QString());
    // The profile is empty here, so host, port and user can only be the program's defaults.
    EXPECT_EQ(edit(dialog, "hostname")->text(), QStringLiteral("igs.joyjoy.net"));
    EXPECT_EQ(edit(dialog, "port")->text(), QStringLiteral("6969"));
    EXPECT_EQ(edit(dialog, "userId")->text(), QStringLiteral("guest"));
    EXPECT_EQ(edit(dialog, "password")->text(), QString());
    EXPECT_EQ(edit(dialog, "password")->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(edit(dialog, "lastLogin")->isReadOnly());
    for (const char* box : {"guest", "savePassword", "loginOnStartup"})
        EXPECT_FALSE(control<QCheckBox>(dialog, box)->isChecked()) << box;

    const std::pair<QLineEdit*, int> limits[] = {
        {accountName(dialog)->lineEdit(), 60}, {edit(dialog, "hostname"), 40},   {edit(dialog, "userId"), 10},
        {edit(dialog, "password"), 20},        {edit(dialog, "lastLogin"), 100},
    };
    for (const auto& [field, limit] : limits) {
        // Five characters too many go in, for example 65 into the account name, of which 60 must
        // remain. setText() will do here because a line edit's maximum length also cuts text set
        // by code.
        field->setText(QString(limit + 5, QLatin1Char('x')));
        EXPECT_EQ(field->text().size(), limit) << field->objectName().toStdString();
    }
    // Typed by key because setText() would bypass a validator. The letter, the hyphen and the
    // blank are turned away, which leaves 6969.
    type(edit(dialog, "port"), QStringLiteral("6a9-69 "));
    EXPECT_EQ(edit(dialog, "port")->text(), QStringLiteral("6969"));
}

TEST_F(LoginDlgTest, SaveChooseAndDeleteAccountsThroughTheButtons)
{
    RecordingLoginDlg dialog(profile, session);
    open(dialog);

    // Three refusals in a row: Save without a name, Delete without an account, and Save with a
    // name but port 0.
    click(dialog, "save");
    click(dialog, "delete");
    type(edit(dialog, "port"), QStringLiteral("0"));
    type(accountName(dialog)->lineEdit(), QStringLiteral("x"));
    click(dialog, "save");
    EXPECT_EQ(dialog.messages, (QStringList{QStringLiteral("Please Specify Account Name!"),
                                            QStringLiteral("Please Select the Account Name You'd Like to Delete!"),
                                            QStringLiteral("Port Number Required!")}));
    dialog.messages.clear();

    // The blanks around the name are cut off when saving: both the list entry and the section
    // "Account Name zed" carry the bare name.
    fill(dialog, QStringLiteral("  zed  "), QStringLiteral("wing.gr.jp"), QStringLiteral("1515"), QStringLiteral("zed"),
         QStringLiteral("zpw"));
    click(dialog, "save");
    // Leaving the name field of the account just saved keeps what was typed,
    // though its password was not saved.
    emit accountName(dialog)->lineEdit()->editingFinished();
    EXPECT_EQ(edit(dialog, "password")->text(), QStringLiteral("zpw"));
    // With zed, beta and Alpha the order of saving is the reverse of the sorted one, so the two
    // cannot be mistaken for each other below.
    fill(dialog, QStringLiteral("beta"), QStringLiteral("nngs.computer-go.org"), QStringLiteral("9696"),
         QStringLiteral("bee"), QStringLiteral("bpw"));
    click(dialog, "save");
    fill(dialog, QStringLiteral("Alpha"), QStringLiteral("igs.joyjoy.net"), QStringLiteral("6969"),
         QStringLiteral("al"), QStringLiteral("apw"));
    click(dialog, "save");
    EXPECT_TRUE(dialog.messages.isEmpty());
    EXPECT_EQ(accountName(dialog)->currentText(), QStringLiteral("Alpha"));

    // The list is sorted; the profile keeps the order of saving.
    QStringList shown;
    for (int i = 0; i < accountName(dialog)->count(); ++i)
        shown.append(accountName(dialog)->itemText(i));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("zed")}));
    EXPECT_EQ(text(QStringLiteral("Account List"), QStringLiteral("Account1")), QStringLiteral("zed"));
    EXPECT_EQ(text(QStringLiteral("Account Name zed"), QStringLiteral("Hostname")), QStringLiteral("wing.gr.jp"));

    // Choosing an entry loads it.
    click(dialog, "new");
    EXPECT_EQ(edit(dialog, "port")->text(), QStringLiteral("0"));
    EXPECT_EQ(edit(dialog, "hostname")->text(), QString());
    // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so the
    // test emits it itself. Index 1 of Alpha, beta, zed is beta.
    accountName(dialog)->setCurrentIndex(1);
    emit accountName(dialog)->activated(1);
    EXPECT_EQ(edit(dialog, "hostname")->text(), QStringLiteral("nngs.computer-go.org"));
    EXPECT_EQ(edit(dialog, "port")->text(), QStringLiteral("9696"));
    EXPECT_EQ(edit(dialog, "userId")->text(), QStringLiteral("bee"));

    click(dialog, "delete");
    EXPECT_EQ(accountName(dialog)->count(), 2);
    EXPECT_EQ(accountName(dialog)->currentText(), QString());
    EXPECT_EQ(edit(dialog, "hostname")->text(), QString());
    EXPECT_EQ(edit(dialog, "port")->text(), QStringLiteral("0"));
    // Deleting leaves no gap in the numbering: Account2 was beta, and Alpha has moved up from
    // third place.
    EXPECT_EQ(text(QStringLiteral("Account List"), QStringLiteral("Account2")), QStringLiteral("Alpha"));

    // Clear empties the connection data but leaves the account's name.
    accountName(dialog)->setCurrentIndex(0);
    // With beta gone the list is Alpha, zed, so index 0 is Alpha.
    emit accountName(dialog)->activated(0);
    click(dialog, "clear");
    EXPECT_EQ(accountName(dialog)->currentText(), QStringLiteral("Alpha"));
    EXPECT_EQ(edit(dialog, "hostname")->text(), QString());
    EXPECT_EQ(edit(dialog, "port")->text(), QStringLiteral("0"));
    EXPECT_EQ(edit(dialog, "userId")->text(), QString());
    EXPECT_EQ(edit(dialog, "password")->text(), QString());
    EXPECT_TRUE(dialog.messages.isEmpty());
}

TEST_F(LoginDlgTest, GuestPutsTheTypedUserAsideAndLogsInWithoutPassword)
{
    RecordingLoginDlg dialog(profile, session);
    open(dialog);
    fill(dialog, QString(), QStringLiteral("igs.joyjoy.net"), QStringLiteral("6969"), QStringLiteral("ann"),
         QStringLiteral("pw"));

    // Ticking guest puts "ann" and "pw" aside and locks the password field; unticking it brings
    // both back.
    click(dialog, "guest");
    EXPECT_EQ(edit(dialog, "userId")->text(), QStringLiteral("guest"));
    EXPECT_EQ(edit(dialog, "password")->text(), QString());
    EXPECT_FALSE(edit(dialog, "password")->isEnabled());
    // Clear in guest mode must leave the guest user in place, and it must not touch what was put
    // aside, as the next click on guest shows.
    click(dialog, "clear");
    EXPECT_EQ(edit(dialog, "userId")->text(), QStringLiteral("guest"));
    click(dialog, "guest");
    EXPECT_EQ(edit(dialog, "userId")->text(), QStringLiteral("ann"));
    EXPECT_EQ(edit(dialog, "password")->text(), QStringLiteral("pw"));
    EXPECT_TRUE(edit(dialog, "password")->isEnabled());

    // Clear has emptied the connection data, so host and port are typed again before logging in.
    type(edit(dialog, "hostname"), QStringLiteral("igs.joyjoy.net"));
    type(edit(dialog, "port"), QStringLiteral("6969"));
    click(dialog, "guest");
    click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.messages.isEmpty());
    const kel::LoginRequest& request = dialog.request();
    EXPECT_EQ(request.host, QStringLiteral("igs.joyjoy.net"));
    EXPECT_EQ(request.port, 6969);
    EXPECT_EQ(request.userId, QStringLiteral("guest"));
    // OK goes through with no password because guest is ticked; for a named user it is refused.
    EXPECT_EQ(request.password, QString());
    EXPECT_TRUE(request.asGuest);

    // What was put aside outlives the dialog.
    EXPECT_EQ(session.asideUserId, QStringLiteral("ann"));
}

TEST_F(LoginDlgTest, OkAndCancelKeepTheCheckBoxesAndOkNeedsAPassword)
{
    struct Row
    {
        const char* what;
        const char* account;
        const char* host;
        const char* password;
        const char* button;
        QDialog::DialogCode result;
        // Null when the dialog should show no message.
        const char* message;
        const char* lastHost; // "Last Login Hostname" afterwards
    };
    // The first two rows differ in how far they get. Without a password the dialog is rejected and
    // the last host is never written. Without a host, a named account only brings up a message:
    // the log-in still goes ahead and the empty host is stored as the last one. The third row
    // names no account, so a typed log-in passes without any message.
    const Row rows[] = {
        {"no password", "main", "h", "", "ok", QDialog::Rejected, "Password is required.", "<missing>"},
        {"account without host", "main", "", "pw", "ok", QDialog::Accepted, "Hostname Required!", ""},
        {"typed log-in", "", "wing.gr.jp", "pw", "ok", QDialog::Accepted, nullptr, "wing.gr.jp"},
        {"cancel", "main", "h", "pw", "cancel", QDialog::Rejected, nullptr, "<missing>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // SetUp() runs once for the whole test, so each row clears the profile itself; otherwise
        // the check box and last host of the row before would carry over.
        kel::test::clearProfile();
        RecordingLoginDlg dialog(profile, session);
        open(dialog);
        fill(dialog, QLatin1String(row.account), QLatin1String(row.host), QStringLiteral("1515"), QStringLiteral("ann"),
             QLatin1String(row.password));
        click(dialog, "loginOnStartup");
        click(dialog, row.button);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), row.result);
        EXPECT_EQ(dialog.messages, row.message ? QStringList{QLatin1String(row.message)} : QStringList());
        EXPECT_EQ(text(kDefault, QStringLiteral("Last Login Hostname")), QLatin1String(row.lastHost));
        // The box starts unticked, so one click makes it 1, while the untouched Save Password
        // stays 0. The default of -1 would show if either had not been written, which matters for
        // Cancel and the refused OK.
        EXPECT_EQ(profile.readInt(kDefault, QStringLiteral("Login on Startup"), -1), 1);
        EXPECT_EQ(profile.readInt(kDefault, QStringLiteral("Save Password"), -1), 0);
        if (row.result == QDialog::Accepted) {
            EXPECT_EQ(dialog.request().host, QLatin1String(row.host));
            EXPECT_EQ(dialog.request().port, 1515);
            EXPECT_EQ(dialog.request().password, QLatin1String(row.password));
        }
    }
}

TEST_F(LoginDlgTest, SavedPasswordComesBackFromTheKeychainInTheNextRun)
{
    if (!kel::test::haveTestSecretService())
        GTEST_SKIP() << "needs the secret service of scripts/with-test-services.sh";
    {
        RecordingLoginDlg dialog(profile, session);
        open(dialog);
        fill(dialog, QStringLiteral("main"), QStringLiteral("igs.joyjoy.net"), QStringLiteral("6969"),
             QStringLiteral("ann"), QStringLiteral("kept-secret"));
        click(dialog, "savePassword");
        click(dialog, "ok");
        // The new store below can find the password only once this write has ended, so the test
        // waits for it.
        ASSERT_EQ(kel::test::waitWritten(store), true);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // The raw bytes are searched, so the password would be found under whatever key it had been
    // written.
    EXPECT_FALSE(kel::test::profileBytes().contains("kept-secret"));

    // A new run of the program: nothing in memory, the keychain answers.
    kel::PasswordStore nextStore(kel::test::keychainService());
    kel::LoginSession nextRun(nextStore);
    RecordingLoginDlg dialog(profile, nextRun);
    // The lookup has not been answered yet, so OK is still disabled; open() then waits for the
    // answer.
    EXPECT_FALSE(control<QPushButton>(dialog, "ok")->isEnabled());
    open(dialog);
    EXPECT_EQ(accountName(dialog)->currentText(), QStringLiteral("main"));
    EXPECT_EQ(edit(dialog, "password")->text(), QStringLiteral("kept-secret"));
    EXPECT_TRUE(control<QPushButton>(dialog, "ok")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(dialog, "savePassword")->isChecked());
    EXPECT_FALSE(control<QLabel>(dialog, "serviceNote")->isVisible());
}

TEST_F(LoginDlgTest, PlainPasswordsAreMovedToTheKeychainWhenSavedAgain)
{
    if (!kel::test::haveTestSecretService())
        GTEST_SKIP() << "needs the secret service of scripts/with-test-services.sh";
    // These entries build a profile with the password in plain text: one account, named as the
    // last log-in, with Save Password on.
    profile.writeInt(QStringLiteral("Account List"), QStringLiteral("Number of Accounts"), 1);
    profile.writeText(QStringLiteral("Account List"), QStringLiteral("Account1"), QStringLiteral("old"));
    profile.writeText(QStringLiteral("Account Name old"), QStringLiteral("Hostname"), QStringLiteral("igs.joyjoy.net"));
    profile.writeInt(QStringLiteral("Account Name old"), QStringLiteral("Port"), 6969);
    profile.writeText(QStringLiteral("Account Name old"), QStringLiteral("UserID"), QStringLiteral("ann"));
    profile.writeText(QStringLiteral("Account Name old"), QStringLiteral("Password"), QStringLiteral("plain-account"));
    profile.writeText(kDefault, QStringLiteral("Last Login Account"), QStringLiteral("old"));
    profile.writeInt(kDefault, QStringLiteral("Save Password"), 1);

    RecordingLoginDlg dialog(profile, session);
    open(dialog);
    EXPECT_EQ(edit(dialog, "password")->text(), QStringLiteral("plain-account"));
    click(dialog, "save");
    ASSERT_EQ(kel::test::waitWritten(store), true);
    // An empty text, not "<missing>": the key stays in the profile and only its value is gone.
    EXPECT_EQ(text(QStringLiteral("Account Name old"), QStringLiteral("Password")), QString());
    EXPECT_FALSE(kel::test::profileBytes().contains("plain-account"));

    // A fresh store is asked, so the answer cannot come from the memory of the first. The
    // password's key there is the profile section and key joined by a slash.
    kel::PasswordStore nextRun(kel::test::keychainService());
    EXPECT_EQ(kel::test::fetchNow(nextRun, QStringLiteral("Account Name old/Password")),
              QStringLiteral("plain-account"));
}

TEST_F(LoginDlgTest, RequesterRunsTheDialogForTheConnectCommand)
{
    kel::LoginDialogRequester requester(profile, session, nullptr);
    // requestLogin() blocks until the dialog closes, so the clicks are arranged beforehand and run
    // from the dialog's event loop. The lambda needs no capture because control() and click() are
    // static.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CLoginDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return control<QPushButton>(*dialog, "ok")->isEnabled(); }, 10000));
        click(*dialog, "guest");
        click(*dialog, "ok");
    });
    const std::optional<kel::LoginRequest> request = requester.requestLogin();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->host, QStringLiteral("igs.joyjoy.net"));
    EXPECT_EQ(request->port, 6969);
    EXPECT_TRUE(request->asGuest);

    // Closing the window without logging in must give an empty optional, not a request with the
    // fields as they stood.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(requester.requestLogin().has_value());
}

TEST_F(LoginDlgTest, EveryControlLiesInsideTheWindow)
{
    RecordingLoginDlg dialog(profile, session);
    open(dialog);
    const QRect inside = dialog.rect();
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        // Unnamed widgets, such as the inner parts of Qt's own controls, are left out, and so are
        // hidden ones and those that are windows themselves, like a combo box's popup.
        if (widget->isVisible() && !widget->objectName().isEmpty() && !widget->isWindow()) {
            // findChildren() goes down through nested widgets, so each position is mapped to the
            // dialog and not taken from the widget's own parent.
            const QRect shown(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(inside.contains(shown)) << widget->objectName().toStdString();
        }
    }
    // Kept for a look by eye when asked for.
    const QString folder = qEnvironmentVariable("KELVARA_SCREENSHOT_DIR");
    // An unset variable reads as an empty text, and then no picture is written.
    if (!folder.isEmpty()) {
        EXPECT_TRUE(dialog.grab().save(QDir(folder).filePath(QStringLiteral("login-dialog.png"))));
    }
}

} // namespace
