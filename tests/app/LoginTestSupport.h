#pragma once

#include "app/LoginDlg.h"
#include "app/PasswordStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTest>

#include <optional>

namespace kel::test {

// Keychain entries of one test process, apart from every other process.
inline QString keychainService()
{
    return QStringLiteral("Kelvara-Test-%1").arg(QCoreApplication::applicationPid());
}

// True inside scripts/with-test-services.sh, whose secret service the
// keychain cases need; outside it they must not reach the user's own one.
inline bool haveTestSecretService()
{
    return !qEnvironmentVariableIsEmpty("KELVARA_TEST_SERVICES");
}

inline QSettings profileFile()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmora"), QStringLiteral("Kelvara"));
}

inline void clearProfile()
{
    QSettings file = profileFile();
    file.clear();
    file.sync();
}

// The profile as it lies on disk, to look for texts that must never be there.
inline QByteArray profileBytes()
{
    QFile file(profileFile().fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The store's answer for a slot, or nothing when none came within the bound.
inline std::optional<QString> fetchNow(PasswordStore& store, const QString& slot)
{
    std::optional<QString> answer;
    QObject receiver;
    store.fetch(slot, &receiver, [&answer](const QString& password) { answer = password; });
    return QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000) ? answer : std::nullopt;
}

// Waits for the answer to a store or forget; nothing when none came.
inline std::optional<bool> waitWritten(PasswordStore& store, int count = 1)
{
    std::optional<bool> allKept;
    int answers = 0;
    QObject receiver;
    QObject::connect(&store, &PasswordStore::written, &receiver, [&](const QString&, bool kept) {
        allKept = allKept.value_or(true) && kept;
        ++answers;
    });
    return QTest::qWaitFor([&] { return answers >= count; }, 10000) ? allKept : std::nullopt;
}

// The dialog with its message boxes recorded instead of shown.
class RecordingLoginDlg : public CLoginDlg
{
public:
    using CLoginDlg::CLoginDlg;

    QStringList messages;

protected:
    void showMessage(const QString& text) override { messages.append(text); }
};

} // namespace kel::test
