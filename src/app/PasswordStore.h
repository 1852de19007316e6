#pragma once

#include "app/PasswordVault.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace QKeychain {
class Job;
}

namespace kel {

// Saved passwords in the desktop's secret service (through QtKeychain), never
// in a file. Every password stored in this run is also kept in memory, so it
// serves this run even when the secret service cannot be reached or has not
// answered yet. All calls return at once; the service answers later.
class PasswordStore : public QObject, public PasswordVault
{
    Q_OBJECT

public:
    enum class Service { Unknown, Reachable, Unreachable };

    // `service` names this program's entries in the secret service.
    explicit PasswordStore(const QString& service, QObject* parent = nullptr);

    using Fetched = std::function<void(const QString& password)>;
    // Calls `done` later (never from within this call) with the slot's
    // password, "" when there is none or it cannot be read, unless
    // `receiver` is gone by then.
    void fetch(const QString& slot, QObject* receiver, Fetched done);
    void store(const QString& slot, const QString& password) override;
    void forget(const QString& slot) override;

    // What the last answer of the secret service showed.
    Service service() const { return m_service; }

signals:
    void serviceChanged(kel::PasswordStore::Service service);
    // A store or forget has been answered; `kept` is false when the secret
    // service failed, so that the change lasts for this run only.
    void written(const QString& slot, bool kept);

private:
    void noteAnswer(const QKeychain::Job& job);
    void startWrite(QKeychain::Job* job, const QString& slot);

    QString m_strService;
    QHash<QString, QString> m_hashThisRun; // slot -> password, "" once forgotten
    Service m_service = Service::Unknown;
};

} // namespace kel
