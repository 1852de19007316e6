#pragma once

// Fakes of what the command catalogue talks to. The link, its one view and
// the dialogs write one event log, so a test sees what was sent (echoed or
// not), shown and opened, in order.

#include "commands/CommandCatalogue.h"
#include "common/ConnectionRecord.h"
#include "common/DocumentView.h"
#include "server/ServerFakes.h"
#include "server/TimerService.h"
#include "support/FakeServerLink.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace kel::test {

// The terminal, the list tabs and the session windows, as one view of the
// link: what the catalogue shows and opens.
class FakeCatalogueView : public DocumentView
{
public:
    explicit FakeCatalogueView(EventLog& log) : m_log(log) {}

    void AppendToTerminal(QStringView text) override { m_log << QStringLiteral("term:") + text.toString(); }
    void showListTab(ListKind list) override { m_log << QStringLiteral("tab:%1").arg(int(list)); }

    void openChat(const ChatOpening& o) override
    {
        m_log << QStringLiteral("openChat:%1:%2:%3").arg(o.verb, o.target, o.showTarget ? "shown" : "hidden");
    }
    bool showMatchRequest(const QString& terms, MatchRequestKind kind) override
    {
        m_log << QStringLiteral("match:%1:%2").arg(terms).arg(int(kind));
        return true;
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

// The catalogue over the fakes, connected to IGS as "ann". The link sends
// as the document does (trimmed, dropped while not connected) and logs the
// pauses, the timers with the auto-command interval and the disconnect
// question, which closes the connection when disconnectAnswer.
struct CatalogueFixture
{
    EventLog log;
    FakeServerLink link;
    FakeCatalogueView view{log};
    FakePrompter prompter;
    FakeCatalogueDialogs dialogs{log};
    bool disconnectAnswer = true;
    bool playing = false;
    CommandCatalogue catalogue{link, prompter, dialogs};

    CatalogueFixture()
    {
        record().m_strUserId = QStringLiteral("ann");
        record().m_strServerKind = QStringLiteral("IGS");
        record().m_bConnected = true;
        logTraffic(link, log, Sending::AsTheDocument);
        link.onTimer = [this](int id, bool armed) {
            if (armed)
                log << QStringLiteral("arm:%1:%2")
                           .arg(id)
                           .arg(id == timer::AutoCommand ? record().m_nAutoCommandInterval : 0);
            else
                log << QStringLiteral("stop:%1").arg(id);
        };
        link.onDisconnect = [this] {
            log << QStringLiteral("Disconnect?");
            if (disconnectAnswer)
                record().m_bConnected = false;
        };
        link.views().addView(view);
        catalogue.setPlayingQuery([this] { return playing; });
    }
    ConnectionRecord& record() { return link.record(); }
    void onServer(const char* kind) { record().m_strServerKind = QLatin1String(kind); }
};

} // namespace kel::test
