#include "app/Accounts.h"

#include "app/PasswordVault.h"
#include "app/Profile.h"
#include "app/ServerSettings.h"

#include <algorithm>

namespace kel {

namespace {

const QString kList = QStringLiteral("Account List");
const QString kDefault = QStringLiteral("Account Default");
const QString kCount = QStringLiteral("Number of Accounts");
const QString kLastAccount = QStringLiteral("Last Login Account");
const QString kLastHostname = QStringLiteral("Last Login Hostname");
const QString kLastPort = QStringLiteral("Last Login Port");
const QString kLastUserId = QStringLiteral("Last Login UserID");
const QString kLastPassword = QStringLiteral("Last Login Password");
const QString kSavePassword = QStringLiteral("Save Password");
const QString kLoginOnStartup = QStringLiteral("Login on Startup");
const QString kHostname = QStringLiteral("Hostname");
const QString kPort = QStringLiteral("Port");
const QString kUserId = QStringLiteral("UserID");
const QString kPassword = QStringLiteral("Password");
const QString kLastLogin = QStringLiteral("Last Login");

// A damaged count must not make the list read for ever.
constexpr int kMaxAccounts = 1000;

QString accountKey(int number)
{
    return QStringLiteral("Account") + QString::number(number);
}

QString accountSection(const QString& name)
{
    return QStringLiteral("Account Name ") + name;
}

bool listed(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

} // namespace

Accounts::Accounts(Profile& profile, PasswordVault& vault)
    : m_profile(profile), m_vault(vault)
{
    const int count = profileCount();
    for (int number = 1; number <= count; ++number) {
        const QString name = profileEntry(number);
        if (!name.isEmpty())
            m_lstNames.append(name);
    }
}

int Accounts::profileCount() const
{
    return std::clamp(m_profile.readInt(kList, kCount, 0), 0, kMaxAccounts);
}

QString Accounts::profileEntry(int number) const
{
    return m_profile.readText(kList, accountKey(number), QString());
}

StoredLogin Accounts::opening() const
{
    const QString name = m_profile.readText(kDefault, kLastAccount, QString());
    return name.isEmpty() ? lastLogin() : account(name);
}

StoredLogin Accounts::account(const QString& name) const
{
    const QString section = accountSection(name);
    StoredLogin stored;
    stored.account = name;
    stored.host = m_profile.readText(section, kHostname, QString());
    stored.port = m_profile.readInt(section, kPort, 0);
    stored.userId = m_profile.readText(section, kUserId, QString());
    stored.plainPassword = m_profile.readText(section, kPassword, QString());
    stored.passwordSlot = PasswordVault::slot(section, kPassword);
    stored.lastLogin = m_profile.readText(section, kLastLogin, QString());
    return stored;
}

StoredLogin Accounts::lastLogin() const
{
    // By default a guest on the IGS server of the known-server settings.
    const ServerEntry igs = serverEntry(m_profile, QStringLiteral("IGS"));
    StoredLogin stored;
    stored.host = m_profile.readText(kDefault, kLastHostname, igs.server.host);
    stored.port = m_profile.readInt(kDefault, kLastPort, igs.port);
    stored.userId = m_profile.readText(kDefault, kLastUserId, QStringLiteral("guest"));
    stored.plainPassword = m_profile.readText(kDefault, kLastPassword, QString());
    stored.passwordSlot = PasswordVault::slot(kDefault, kLastPassword);
    return stored;
}

bool Accounts::savePasswordChecked() const
{
    return m_profile.readInt(kDefault, kSavePassword, 0) != 0;
}

bool Accounts::loginOnStartupChecked() const
{
    return m_profile.readInt(kDefault, kLoginOnStartup, 0) != 0;
}

void Accounts::keepPassword(const QString& section, const QString& key, const LoginForm& form)
{
    // Whatever stood there in the clear goes; the password itself only to the vault.
    m_profile.writeText(section, key, QString());
    const QString slot = PasswordVault::slot(section, key);
    if (form.savePassword && !form.password.isEmpty())
        m_vault.store(slot, form.password);
    else
        m_vault.forget(slot);
}

void Accounts::keepLastLogin(const LoginForm& form)
{
    m_profile.writeText(kDefault, kLastHostname, form.host);
    m_profile.writeInt(kDefault, kLastPort, form.port);
    m_profile.writeText(kDefault, kLastUserId, form.userId);
    keepPassword(kDefault, kLastPassword, form);
}

LoginProblem Accounts::save(LoginForm& form)
{
    form.account = form.account.trimmed();
    if (form.account.isEmpty())
        return LoginProblem::NoAccountName;
    if (form.host.isEmpty())
        return LoginProblem::NoHostname;
    if (!isValidPort(form.port))
        return LoginProblem::NoPort;
    if (form.userId.isEmpty())
        return LoginProblem::NoUserId;

    if (!listed(m_lstNames, form.account)) {
        m_lstNames.append(form.account);
        const int number = profileCount() + 1;
        m_profile.writeInt(kList, kCount, number);
        m_profile.writeText(kList, accountKey(number), form.account);
    }
    const QString section = accountSection(form.account);
    m_profile.writeText(section, kHostname, form.host);
    m_profile.writeInt(section, kPort, form.port);
    m_profile.writeText(section, kUserId, form.userId);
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
        for (int later = number + 1; later <= count; ++later)
            m_profile.writeText(kList, accountKey(later - 1), profileEntry(later));
        m_profile.writeText(kList, accountKey(count), QString());
        m_profile.writeInt(kList, kCount, count - 1);
        // A deleted account keeps its section, but not its password.
        keepPassword(accountSection(name), kPassword, LoginForm());
        break;
    }

    if (m_profile.readText(kDefault, kLastAccount, QString()) == name) {
        m_profile.writeText(kDefault, kLastAccount, QString());
        keepLastLogin(form);
    }

    const auto shown = std::find_if(m_lstNames.begin(), m_lstNames.end(), [&](const QString& entry) {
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
        const LoginProblem saved = form.account.isEmpty() ? LoginProblem::NoAccountName : save(form);
        if (saved == LoginProblem::None) {
            m_profile.writeText(kDefault, kLastAccount, form.account);
            outcome.request.accountName = form.account;
        } else {
            // The next opening shows these data rather than an older account.
            m_profile.writeText(kDefault, kLastAccount, QString());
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
    m_profile.writeInt(kDefault, kSavePassword, form.savePassword ? 1 : 0);
    m_profile.writeInt(kDefault, kLoginOnStartup, form.loginOnStartup ? 1 : 0);
}

} // namespace kel
