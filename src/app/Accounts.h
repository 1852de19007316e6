#pragma once

#include "server/LoginRequest.h"

#include <QString>
#include <QStringList>

namespace kel {

class PasswordVault;
class Profile;

// The log-in dialog's fields as plain values.
struct LoginForm
{
    QString account;
    QString host;
    int port = 0; // 0 means none
    QString userId;
    QString password;
    bool guest = false;
    bool savePassword = false;
    bool loginOnStartup = false;
};

// Connection data kept in the profile: of one saved account, or of the last
// log-in made without one.
struct StoredLogin
{
    QString account; // the saved account's name, "" for the last log-in data
    QString host;
    int port = 0;
    QString userId;
    QString plainPassword; // a password earlier versions left in the clear, else ""
    QString passwordSlot;  // where the protected password is kept
    QString lastLogin;
};

// Why a button of the dialog refused, or what it has to tell.
enum class LoginProblem {
    None,
    NoAccountName,
    NoHostname,
    NoPort,
    NoUserId,
    NoAccountToDelete,
    NoPassword,
};

struct LoginOutcome
{
    bool accepted = false;                     // the dialog closes with OK
    LoginProblem problem = LoginProblem::None; // to be shown before it closes
    LoginRequest request;                      // when accepted
};

// The saved accounts and the last log-in, read from and written to the
// profile sections "Account List", "Account Default" and "Account Name "
// followed by the account's name. Passwords never go to the profile: they
// go to the vault, and a plain password found there is replaced by "" when
// its account or log-in is saved again. Every operation writes at once.
class Accounts
{
public:
    Accounts(Profile& profile, PasswordVault& vault);

    // The names the account list shows, in the order they were saved. Names
    // added or removed by the operations below change it; the profile's own
    // list changes only as the operations say.
    const QStringList& names() const { return m_lstNames; }

    // What the dialog opens with: the last account used, or else the last
    // log-in data (by default a guest on the IGS server).
    StoredLogin opening() const;
    StoredLogin account(const QString& name) const;
    StoredLogin lastLogin() const;
    bool savePasswordChecked() const;
    bool loginOnStartupChecked() const;

    // Save: the account name is trimmed in the form; the first missing field
    // refuses. A name not yet listed (letter case aside) is appended.
    LoginProblem save(LoginForm& form);
    // Delete: takes the name out of the list and forgets its password; the
    // rest of its section stays. Clears the form.
    LoginProblem remove(LoginForm& form);
    // OK: a guest log-in, or a saved account, or the typed data as the last
    // log-in. An empty password refuses with NoPassword and Cancel.
    LoginOutcome accept(LoginForm& form);
    // Writes the two check boxes that OK and Cancel keep.
    void keepChecks(const LoginForm& form);

    static bool isValidPort(int port) { return port > 0 && port <= 65535; }

private:
    int profileCount() const;
    QString profileEntry(int number) const;
    StoredLogin readAccount(const QString& name) const;
    void keepPassword(const QString& section, const QString& key, const LoginForm& form);
    void keepLastLogin(const LoginForm& form);

    Profile& m_profile;
    PasswordVault& m_vault;
    QStringList m_lstNames;
};

} // namespace kel
