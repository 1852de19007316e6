/*
 * Keeps login accounts in the profile as a numbered list of names plus one section per account,
 * while passwords go to the vault. The constructor reads the names into m_lstNames, and save and
 * remove then change that list together with the profile. A filled-in form goes through accept,
 * which stores it as an account or, failing that, as the last login in the default section. At the
 * next start opening picks the one of the two that the stored account name points to.
 */
#include "app/Accounts.h"

#include "app/PasswordVault.h"
#include "common/Profile.h"
#include "server/ServerSettings.h"

#include <algorithm>

namespace kel {

namespace keys = settings::accounts;

namespace {

const QString kList = QLatin1String(keys::ListSection);
const QString kDefault = QLatin1String(keys::DefaultSection);
const QString kPassword = QLatin1String(keys::Password.name);
const QString kLastPassword = QLatin1String(keys::LastLoginPassword.key.name);

// A damaged count must not make the list read for ever.
constexpr int kMaxAccounts = 1000;

bool listed(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

} // namespace

Accounts::Accounts(Profile& profile, PasswordVault& vault) : m_profile(profile), m_vault(vault)
{
    // Empty entries are skipped, so the list can be shorter than the stored count and a position
    // in it is not an entry number; save and remove therefore number by profileCount.
    const int count = profileCount();
    for (int number = 1; number <= count; ++number) {
        const QString name = profileEntry(number);
        if (!name.isEmpty())
            m_lstNames.append(name);
    }
}

int Accounts::profileCount() const
{
    // A stored -5 reads as 0 and 5000 as 1000.
    return std::clamp(m_profile.read(keys::NumberOfAccounts), 0, kMaxAccounts);
}

QString Accounts::profileEntry(int number) const
{
    return m_profile.readText(kList, keys::accountKey(number), QString());
}

StoredLogin Accounts::opening() const
{
    // accept and remove empty this name when the login data stand in the default section instead
    // of an account's.
    const QString name = m_profile.read(keys::LastLoginAccount);
    return name.isEmpty() ? lastLogin() : account(name);
}

StoredLogin Accounts::account(const QString& name) const
{
    const QString section = keys::accountSection(name);
    StoredLogin stored;
    stored.account = name;
    stored.host = m_profile.read(section, keys::Hostname);
    stored.port = m_profile.read(section, keys::Port);
    stored.userId = m_profile.read(section, keys::UserId);
    // The vault is not read here; the result carries what the profile holds in the clear and the
    // slot under which the vault keeps the password.
    stored.plainPassword = m_profile.read(section, keys::Password);
    stored.passwordSlot = PasswordVault::slot(section, kPassword);
    stored.lastLogin = m_profile.read(section, keys::LastLogin);
    return stored;
}

StoredLogin Accounts::lastLogin() const
{
    // By default a guest on the IGS server of the known-server settings.
    const ServerEntry igs = serverEntry(m_profile, QStringLiteral("IGS"));
    StoredLogin stored;
    stored.host = m_profile.readText(kDefault, QLatin1String(keys::LastLoginHostname.key.name),
                                     igs.server.host);
    stored.port =
        m_profile.readInt(kDefault, QLatin1String(keys::LastLoginPort.key.name), igs.port);
    stored.userId = m_profile.read(keys::LastLoginUserId);
    stored.plainPassword = m_profile.read(keys::LastLoginPassword);
    stored.passwordSlot = PasswordVault::slot(kDefault, kLastPassword);
    return stored;
}

bool Accounts::savePasswordChecked() const
{
    return m_profile.read(keys::SavePassword) != 0;
}

bool Accounts::loginOnStartupChecked() const
{
    return m_profile.read(keys::LoginOnStartup) != 0;
}

void Accounts::keepPassword(const QString& section, const QString& key, const LoginForm& form)
{
    // Whatever stood there in the clear goes; the password itself only to the vault.
    m_profile.writeText(section, key, QString());
    const QString slot = PasswordVault::slot(section, key);
    // An unticked box or an empty password also erases one stored earlier, which is how remove
    // gets rid of it with an empty form.
    if (form.savePassword && !form.password.isEmpty())
        m_vault.store(slot, form.password);
    else
        m_vault.forget(slot);
}

void Accounts::keepLastLogin(const LoginForm& form)
{
    m_profile.write(keys::LastLoginHostname, form.host);
    m_profile.write(keys::LastLoginPort, form.port);
    m_profile.write(keys::LastLoginUserId, form.userId);
    keepPassword(kDefault, kLastPassword, form);
}

LoginProblem Accounts::save(LoginForm& form)
{
    form.account = form.account.trimmed();
    // The checks run before the first write, so a refused form leaves the profile and the list as
    // they were.
    if (form.account.isEmpty())
        return LoginProblem::NoAccountName;
    if (form.host.isEmpty())
        return LoginProblem::NoHostname;
    if (!isValidPort(form.port))
        return LoginProblem::NoPort;
    if (form.userId.isEmpty())
        return LoginProblem::NoUserId;

    // A listed account is updated in its section alone. With 3 stored entries a new one gets
    // number 4, which becomes the count as well.
    if (!listed(m_lstNames, form.account)) {
        m_lstNames.append(form.account);
        const int number = profileCount() + 1;
        m_profile.write(keys::NumberOfAccounts, number);
        m_profile.writeText(kList, keys::accountKey(number), form.account);
    }
    const QString section = keys::accountSection(form.account);
    m_profile.write(section, keys::Hostname, form.host);
    m_profile.write(section, keys::Port, form.port);
    m_profile.write(section, keys::UserId, form.userId);
    keepPassword(section, kPassword, form);
    return LoginProblem::None;
}

LoginProblem Accounts::remove(LoginForm& form)
{
    form.account = form.account.trimmed();
    const QString name = form.account;
    if (name.isEmpty())
        return LoginProblem::NoAccountToDelete;

    const int count = profileCount();
    for (int number = 1; number <= count; ++number) {
        if (profileEntry(number) != name)
            continue;
        // Closes the gap in rising order, so an entry is copied before it is overwritten: deleting
        // 2 of 4 moves 3 to 2 and 4 to 3, then empties 4 and stores a count of 3.
        for (int later = number + 1; later <= count; ++later)
            m_profile.writeText(kList, keys::accountKey(later - 1), profileEntry(later));
        m_profile.writeText(kList, keys::accountKey(count), QString());
        m_profile.write(keys::NumberOfAccounts, count - 1);
        // A deleted account keeps its section, but not its password.
        keepPassword(keys::accountSection(name), kPassword, LoginForm());
        break;
    }

    // opening must not look up the deleted account, so its name is cleared and the form's data
    // become the last login. This has to precede the clearing of the form below.
    if (m_profile.read(keys::LastLoginAccount) == name) {
        m_profile.write(keys::LastLoginAccount, QString());
        keepLastLogin(form);
    }

    const auto shown =
        std::find_if(m_lstNames.begin(), m_lstNames.end(), [&](const QString& entry) {
            return entry.compare(name, Qt::CaseInsensitive) == 0;
        });
    if (shown != m_lstNames.end())
        m_lstNames.erase(shown);

    form.account.clear();
    form.host.clear();
    form.port = 0;
    form.userId.clear();
    form.password.clear();
    form.guest = false;
    return LoginProblem::None;
}

// A guest login stores no account or last login; a missing password is the one refusal. Other
// forms are accepted even when save turns them down, and a named one then carries the problem
// along with the request.
LoginOutcome Accounts::accept(LoginForm& form)
{
    form.account = form.account.trimmed();
    LoginOutcome outcome;
    if (form.guest) {
        form.userId = QStringLiteral("guest");
        form.password.clear();
    } else if (form.password.isEmpty()) {
        keepChecks(form);
        outcome.problem = LoginProblem::NoPassword;
        return outcome;
    } else {
        const LoginProblem saved =
            form.account.isEmpty() ? LoginProblem::NoAccountName : save(form);
        if (saved == LoginProblem::None) {
            // Written after save has succeeded, so opening does not point to an account whose
            // section was never filled.
            m_profile.write(keys::LastLoginAccount, form.account);
            outcome.request.accountName = form.account;
        } else {
            // The next opening shows these data rather than an older account.
            m_profile.write(keys::LastLoginAccount, QString());
            keepLastLogin(form);
            if (!form.account.isEmpty())
                outcome.problem = saved;
        }
    }
    keepChecks(form);
    outcome.accepted = true;
    outcome.request.host = form.host;
    outcome.request.port = form.port;
    outcome.request.userId = form.userId;
    outcome.request.password = form.password;
    outcome.request.asGuest = form.guest;
    return outcome;
}

void Accounts::keepChecks(const LoginForm& form)
{
    m_profile.write(keys::SavePassword, form.savePassword ? 1 : 0);
    m_profile.write(keys::LoginOnStartup, form.loginOnStartup ? 1 : 0);
}

} // namespace kel
