#pragma once

#include <QString>

namespace kel {

// Where saved passwords go instead of the profile. A slot names one password
// by the profile section and key that would otherwise hold it.
class PasswordVault
{
public:
    virtual ~PasswordVault() = default;

    // Keeps the password of the slot; an empty password forgets it.
    virtual void store(const QString& slot, const QString& password) = 0;
    virtual void forget(const QString& slot) = 0;

    static QString slot(const QString& section, const QString& key)
    {
        return section + QLatin1Char('/') + key;
    }
};

} // namespace kel
