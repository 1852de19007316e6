#include "app/AccountPasswordLookup.h"

#include "app/Accounts.h"
#include "app/PasswordStore.h"

#include <QTimer>

namespace kel {

void AccountPasswordLookup::lookUpPassword(const LoginRequest& login, QObject* receiver,
                                           std::function<void(const QString&)> done)
{
    if (login.asGuest) {
        QTimer::singleShot(0, receiver, [done = std::move(done)] { done(QString()); });
        return;
    }
    const Accounts accounts(m_profile, m_store);
    const StoredLogin stored =
        login.accountName.isEmpty() ? accounts.lastLogin() : accounts.account(login.accountName);
    m_store.fetch(stored.passwordSlot, receiver, std::move(done));
}

} // namespace kel
