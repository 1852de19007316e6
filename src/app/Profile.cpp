/*
 * Reads and writes single settings through a QSettings object opened afresh for each call, so no
 * state is held between calls. Each write or removal syncs before it returns, so the change is
 * handed to the file at once.
 */
#include "app/Profile.h"

#include <QSettings>

namespace kel {

namespace {

QSettings openStore()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope,
                     QStringLiteral("Velmora"), QStringLiteral("Kelvara"));
}

QString path(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

int Profile::readInt(const QString& section, const QString& key, int defaultValue) const
{
    // toInt fails both for a missing value and for text such as "abc", so either gives the
    // default, while a stored 0 is kept.
    bool ok = false;
    const int value = openStore().value(path(section, key)).toInt(&ok);
    return ok ? value : defaultValue;
}

QString Profile::readText(const QString& section, const QString& key,
                          const QString& defaultValue) const
{
    const QVariant value = openStore().value(path(section, key));
    // Only a missing key gives the default.
    return value.isValid() ? value.toString() : defaultValue;
}

void Profile::writeInt(const QString& section, const QString& key, int value)
{
    QSettings store = openStore();
    store.setValue(path(section, key), value);
    store.sync();
}

void Profile::writeText(const QString& section, const QString& key, const QString& value)
{
    QSettings store = openStore();
    store.setValue(path(section, key), value);
    store.sync();
}

void Profile::remove(const QString& section, const QString& key)
{
    QSettings store = openStore();
    store.remove(path(section, key));
    store.sync();
}

} // namespace kel
