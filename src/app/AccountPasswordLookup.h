#pragma once

#include "server/Reconnector.h"

namespace kel {

class PasswordStore;
class Profile;

// The password of a log-in as the log-in dialog keeps it: in the secret
// store's slot of the saved account, or of the last log-in without one,
// when the account or last log-in is that of the same user id and server
// ("" otherwise).
class AccountPasswordLookup : public PasswordLookup
{
public:
    AccountPasswordLookup(Profile& profile, PasswordStore& store)
        : m_profile(profile), m_store(store)
    {
    }

    void lookUpPassword(const LoginRequest& login, QObject* receiver,
                        std::function<void(const QString&)> done) override;

private:
    Profile& m_profile;
    PasswordStore& m_store;
};

} // namespace kel
