/*
 * Reads and writes settings as "section/key" entries in an INI-backed QSettings that store() opens
 * on first use. Each write or removal is followed by a sync.
 */
#include "common/Profile.h"

#include <QSettings>

namespace kel {

namespace {

QString path(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

Profile::Profile() = default;

Profile::~Profile() = default;

// Const so that reads can open the store too; the pointer is mutable for that reason.
QSettings& Profile::store() const
{
    if (!m_pStore) {
        m_pStore =
            std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                        QStringLiteral("Velmora"), QStringLiteral("Kelvara"));
    }
    return *m_pStore;
}

// Nothing to do before first use, since opening the store reads the file.
void Profile::refresh()
{
    if (m_pStore)
        m_pStore->sync();
}

// The default also covers a value that is present but not a number: "abc" gives the default, "19"
// gives 19.
int Profile::readInt(const QString& section, const QString& key, int defaultValue) const
{
    bool ok = false;
    const int value = store().value(path(section, key)).toInt(&ok);
    return ok ? value : defaultValue;
}

QString Profile::readText(const QString& section, const QString& key,
                          const QString& defaultValue) const
{
    const QVariant value = store().value(path(section, key));
    // Only a missing key yields the default; a stored empty text is returned as it is.
    return value.isValid() ? value.toString() : defaultValue;
}

void Profile::writeInt(const QString& section, const QString& key, int value)
{
    store().setValue(path(section, key), value);
    store().sync();
}

void Profile::writeText(const QString& section, const QString& key, const QString& value)
{
    store().setValue(path(section, key), value);
    store().sync();
}

void Profile::remove(const QString& section, const QString& key)
{
    store().remove(path(section, key));
    store().sync();
}

} // namespace kel
