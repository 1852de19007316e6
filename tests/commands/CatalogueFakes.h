#pragma once

// Fakes of what the command catalogue talks to. Host, views, windows and
// dialogs write one event log, so a test sees what was sent (echoed or not),
// shown and opened, in order.

#include "commands/CatalogueHost.h"
#include "commands/CatalogueWindows.h"
#include "commands/CommandCatalogue.h"
#include "common/ConnectionRecord.h"
#include "server/ServerFakes.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace kel::test {

class FakeCatalogueHost : public CatalogueHost
{
public:
    explicit FakeCatalogueHost(EventLog& log) : m_log(log)
    {
        m_record.m_strUserId = QStringLiteral("ann");
        m_record.m_strServerKind = QStringLiteral("IGS");
        m_record.m_bConnected = true;
    }

    ConnectionRecord& record() override { return m_record; }
    // As the document's: trimmed, dropped while not connected.
    void SendCommand(const QString& text, bool echo) override
    {
        if (m_record.m_bConnected && !text.trimmed().isEmpty())
            m_log << (echo ? QStringLiteral("echo:") : QStringLiteral("send:")) + text.trimmed();
    }
    void pauseSending(int ms) override { m_log << QStringLiteral("pause:%1").arg(ms); }
    void ArmConnectionTimer(int id) override
    {
        m_log
            << QStringLiteral("arm:%1:%2").arg(id).arg(id == timer::AutoCommand ? m_record.m_nAutoCommandInterval : 0);
    }
    void StopConnectionTimer(int id) override { m_log << QStringLiteral("stop:%1").arg(id); }
    void OnDisconnect() override
    {
        m_log << QStringLiteral("Disconnect?");
        if (disconnectAnswer)
            m_record.m_bConnected = false;
    }

    bool disconnectAnswer = true;

private:
    EventLog& m_log;
    ConnectionRecord m_record;
};

class FakeCatalogueWindows : public CatalogueWindows
{
public:
    explicit FakeCatalogueWindows(EventLog& log) : m_log(log) {}

    void openChat(const ChatOpening& o) override
    {
        m_log << QStringLiteral("openChat:%1:%2:%3").arg(o.verb, o.target, o.showTarget ? "shown" : "hidden");
    }
    void showMatchRequest(const QString& terms, int kind) override
    {
        m_log << QStringLiteral("match:%1:%2").arg(terms).arg(kind);
    }
    void showNotify(const QString& name) override { m_log << QStringLiteral("notify:") + name; }
    void clearReceivedMessages() override { m_log << QStringLiteral("clearMessages"); }
    bool statisticsPlayerEmpty() const override { return statsEmpty; }
    void showStatistics() override { m_log << QStringLiteral("showStats"); }
    void showNotifyList() override { m_log << QStringLiteral("showNotify"); }
    void showMatchRecord() override { m_log << QStringLiteral("showMatchRecord"); }
    void showMessages() override { m_log << QStringLiteral("showMessages"); }
    void changeChannel() override { m_log << QStringLiteral("channelDialog"); }

    bool statsEmpty = true;

private:
    EventLog& m_log;
};

// Dialogs that answer as told; an argument dialog with no answer left is
// cancelled.
class FakeCatalogueDialogs : public CatalogueDialogs
{
public:
    explicit FakeCatalogueDialogs(EventLog& log) : m_log(log) {}

    std::optional<QString> askArgument(const QString& caption, const QString&) override
    {
        m_log << QStringLiteral("ask:") + caption;
        if (arguments.isEmpty())
            return std::nullopt;
        return arguments.takeFirst();
    }
    std::optional<MatchDefaults> askDefaults(const MatchDefaults& current) override
    {
        shownDefaults = current;
        return defaults;
    }
    std::optional<AutoCommandForm> askAutoCommand(const AutoCommandForm& current) override
    {
        shownAutoCommand = current;
        return autoCommand;
    }
    std::optional<QString> askInfo(const QString& current) override
    {
        m_log << QStringLiteral("infoDialog:") + current;
        return info;
    }
    std::optional<QString> askLanguage(const QString& current) override
    {
        m_log << QStringLiteral("languageDialog:") + current;
        return language;
    }
    std::optional<AlarmSettings> askAutoAlert(const AlarmSettings&) override { return alarm; }

    QList<QString> arguments;
    std::optional<MatchDefaults> defaults;
    MatchDefaults shownDefaults;
    std::optional<AutoCommandForm> autoCommand;
    AutoCommandForm shownAutoCommand;
    std::optional<QString> info;
    std::optional<QString> language;
    std::optional<AlarmSettings> alarm;

private:
    EventLog& m_log;
};

// The catalogue over the fakes.
struct CatalogueFixture
{
    EventLog log;
    FakeCatalogueHost host{log};
    RecordingViews views{log};
    FakePrompter prompter;
    FakeCatalogueDialogs dialogs{log};
    FakeCatalogueWindows windows{log};
    bool playing = false;
    CommandCatalogue catalogue{host, views, prompter, dialogs};

    CatalogueFixture()
    {
        catalogue.setWindows(&windows);
        catalogue.setPlayingQuery([this] { return playing; });
    }
    ConnectionRecord& record() { return host.record(); }
    void onServer(const char* kind) { record().m_strServerKind = QLatin1String(kind); }
};

} // namespace kel::test
