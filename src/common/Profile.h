#pragma once

#include "common/ProfileKeys.h"

#include <QString>

#include <memory>

class QSettings;

namespace kel {

// The per-user settings store: named sections of named integer and text
// values, kept by QSettings (INI format, user scope, "Velmora"/"Kelvara").
// A missing value is never an error: every read names its default. Every
// write goes through to the file at once. One store is kept open for the
// profile's life: opening QSettings anew for each value cost about a tenth of
// a millisecond, and start-up reads some fifty values. Changes made through
// other QSettings objects of this process show at once; changes another
// running copy of the program writes show after refresh().
class Profile
{
public:
    Profile();
    virtual ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    virtual int readInt(const QString& section, const QString& key, int defaultValue) const;
    virtual QString readText(const QString& section, const QString& key,
                             const QString& defaultValue) const;
    virtual void writeInt(const QString& section, const QString& key, int value);
    virtual void writeText(const QString& section, const QString& key, const QString& value);
    // Removes one value; reads of it return their defaults again.
    virtual void remove(const QString& section, const QString& key);
    // Reads the file again if it changed since it was last read.
    void refresh();

    // The same operations by the names of ProfileKeys.h, with their defaults.
    int read(const QString& section, const settings::IntKey& key) const
    {
        return readInt(section, QLatin1String(key.name), key.defaultValue);
    }
    QString read(const QString& section, const settings::TextKey& key) const
    {
        return readText(section, QLatin1String(key.name), QLatin1String(key.defaultValue));
    }
    void write(const QString& section, const settings::IntKey& key, int value)
    {
        writeInt(section, QLatin1String(key.name), value);
    }
    void write(const QString& section, const settings::TextKey& key, const QString& value)
    {
        writeText(section, QLatin1String(key.name), value);
    }
    template <typename Key>
    auto read(const settings::Setting<Key>& setting) const
    {
        return read(QLatin1String(setting.section), setting.key);
    }
    template <typename Key, typename Value>
    void write(const settings::Setting<Key>& setting, const Value& value)
    {
        write(QLatin1String(setting.section), setting.key, value);
    }

private:
    // Opened on first use, so profiles that keep their values elsewhere
    // never touch the file.
    QSettings& store() const;

    mutable std::unique_ptr<QSettings> m_pStore;
};

} // namespace kel
