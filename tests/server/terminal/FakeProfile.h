/*
 * Keeps settings in one hash under "section/key", so a test can plant values before use and read
 * back what was stored. A default is returned only when the key is absent: a stored empty text or
 * an odd number comes back as it is.
 */
#pragma once

#include "common/Profile.h"

#include <QHash>
#include <QVariant>

namespace kel::test {

// A profile in memory.
class FakeProfile : public Profile
{
public:
    int readInt(const QString& section, const QString& key, int defaultValue) const override
    {
        return values.value(section + u'/' + key, defaultValue).toInt();
    }
    QString readText(const QString& section, const QString& key, const QString& defaultValue) const override
    {
        return values.value(section + u'/' + key, defaultValue).toString();
    }
    void writeInt(const QString& section, const QString& key, int value) override
    {
        values.insert(section + u'/' + key, value);
        ++writes;
    }
    void writeText(const QString& section, const QString& key, const QString& value) override
    {
        values.insert(section + u'/' + key, value);
        ++writes;
    }
    // Removing a value does not add to the write count.
    void remove(const QString& section, const QString& key) override { values.remove(section + u'/' + key); }

    // Public so that tests can insert values directly, which leaves the write count alone.
    QHash<QString, QVariant> values;
    int writes = 0; // values written so far
};

} // namespace kel::test
