#pragma once

#include <QString>

namespace kel {

// The per-user settings store: named sections of named integer and text
// values, kept by QSettings (INI format, user scope, "Velmora"/"Kelvara").
// A missing value is never an error: every read names its default. Every
// write goes through to the file at once.
class Profile
{
public:
    virtual ~Profile() = default;

    virtual int readInt(const QString& section, const QString& key, int defaultValue) const;
    virtual QString readText(const QString& section, const QString& key,
                             const QString& defaultValue) const;
    virtual void writeInt(const QString& section, const QString& key, int value);
    virtual void writeText(const QString& section, const QString& key, const QString& value);
    // Removes one value; reads of it return their defaults again.
    virtual void remove(const QString& section, const QString& key);
};

} // namespace kel
