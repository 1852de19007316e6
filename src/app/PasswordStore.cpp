/*
 * Keeps passwords in the system keychain through asynchronous jobs and remembers what was stored
 * or forgotten during this run. Changes enter m_hashThisRun before their job starts, so a later
 * fetch sees them even if the job is pending or fails. Finished jobs report through noteAnswer,
 * which tracks whether the service can be reached.
 */
#include "app/PasswordStore.h"

#include <qt6keychain/keychain.h>

namespace kel {

namespace {

// Errors that say something about the entry rather than about the service.
bool serviceAnswered(QKeychain::Error error)
{
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound ||
           error == QKeychain::CouldNotDeleteEntry;
}

} // namespace

PasswordStore::PasswordStore(const QString& service, QObject* parent)
    : QObject(parent), m_strService(service)
{
}

// The jobs below have no parent: one still waiting for the secret service
// must outlive a store that is gone, and deletes itself once answered.

void PasswordStore::fetch(const QString& slot, QObject* receiver, Fetched done)
{
    const auto known = m_hashThisRun.constFind(slot);
    if (known != m_hashThisRun.cend()) {
        // Queued so that done runs after fetch has returned, just as with a job.
        QMetaObject::invokeMethod(
            receiver, [done = std::move(done), password = *known] { done(password); },
            Qt::QueuedConnection);
        return;
    }
    auto* job = new QKeychain::ReadPasswordJob(m_strService);
    job->setKey(slot);
    connect(job, &QKeychain::Job::finished, this,
            [this](QKeychain::Job* answered) { noteAnswer(*answered); });
    // With receiver as the context, done is not called once the receiver is destroyed.
    connect(job, &QKeychain::Job::finished, receiver,
            [done = std::move(done)](QKeychain::Job* answered) {
                const auto* read = static_cast<QKeychain::ReadPasswordJob*>(answered);
                // A missing entry and a failed read both give an empty string.
                done(read->error() == QKeychain::NoError ? read->textData() : QString());
            });
    job->start();
}

void PasswordStore::store(const QString& slot, const QString& password)
{
    if (password.isEmpty()) {
        forget(slot);
        return;
    }
    m_hashThisRun.insert(slot, password);
    auto* job = new QKeychain::WritePasswordJob(m_strService);
    job->setTextData(password);
    startWrite(job, slot);
}

void PasswordStore::forget(const QString& slot)
{
    // An empty entry is kept rather than removed, so that fetch answers from it instead of reading
    // a password whose deletion is still pending.
    m_hashThisRun.insert(slot, QString());
    startWrite(new QKeychain::DeletePasswordJob(m_strService), slot);
}

void PasswordStore::startWrite(QKeychain::Job* job, const QString& slot)
{
    job->setKey(slot);
    connect(job, &QKeychain::Job::finished, this, [this, slot](QKeychain::Job* answered) {
        // Comes before written, so its receivers already find the service state updated.
        noteAnswer(*answered);
        emit written(slot, serviceAnswered(answered->error()));
    });
    job->start();
}

void PasswordStore::noteAnswer(const QKeychain::Job& job)
{
    const Service service =
        serviceAnswered(job.error()) ? Service::Reachable : Service::Unreachable;
    if (service == m_service)
        return;
    m_service = service;
    emit serviceChanged(service);
}

} // namespace kel
