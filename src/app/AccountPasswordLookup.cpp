#include "app/AccountPasswordLookup.h"

#include "app/Accounts.h"
#include "app/PasswordStore.h"

#include <QTimer>

namespace kel {

void AccountPasswordLookup::lookUpPassword(const LoginRequest& login, QObject* receiver,
                                           std::function<void(const QString&)> done)
{
    const Accounts accounts(m_profile, m_store);
    const StoredLogin stored =
        login.accountName.isEmpty() ? accounts.lastLogin() : accounts.account(login.accountName);
    // The slot may hold the password of another log-in by now (the last
    // log-in data are rewritten by every log-in): only the same user on the
    // same server takes it.
    const bool sameAccount =
        stored.userId == login.userId && stored.host.compare(login.host, Qt::CaseInsensitive) == 0;
    if (login.asGuest || !sameAccount) {
        QTimer::singleShot(0, receiver, [done = std::move(done)] { done(QString()); });
        return;
    }
    m_store.fetch(stored.passwordSlot, receiver, std::move(done));
}

} // namespace kel
