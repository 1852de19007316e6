/*
 * Stands in for both the document and the session windows, so that a view can be tested with one
 * object. Each request is written as a line of text to a shared list and has no other effect,
 * while the connection record is real data that a test can set up beforehand and inspect
 * afterwards.
 */
#pragma once

#include "commands/CommandHost.h"
#include "common/ConnectionRecord.h"
#include "common/WindowRequests.h"

#include <QString>
#include <QStringList>

namespace kel::test {

// Records, in one list, everything the views ask of the document and of the
// session windows, so that tests can check both what happened and its order.
class FakeCommandHost : public CommandHost, public WindowRequests
{
public:
    // Starts out connected, so a test of the unconnected case has to clear the flag itself.
    FakeCommandHost()
    {
        m_record.m_strServerKind = QStringLiteral("IGS");
        m_record.m_strUserId = QStringLiteral("ann");
        m_record.m_bConnected = true;
    }

    const ConnectionRecord& record() const override { return m_record; }
    // Gives access to the same object as the const overload, so a change made here is seen by
    // later readers.
    ConnectionRecord& record() override { return m_record; }
    void SendCommand(const QString& text, bool echo) override
    {
        calls << QStringLiteral("send \"%1\" %2").arg(text, echo ? "echo" : "silent");
    }
    void AppendToTerminal(const QString& text) override { calls << QStringLiteral("terminal \"%1\"").arg(text); }
    void ToBoardChat(int game, QStringView text) override
    {
        // The text goes in last, so a percent sign and digit inside it stay as they are.
        calls << QStringLiteral("board %1 \"%2\"").arg(game).arg(text);
    }
    void showListTab(int listIndex) override { calls << QStringLiteral("tab %1").arg(listIndex); }

    void openChat(const ChatOpening& opening) override
    {
        // The last placeholder brings its own leading blank, so the line has no trailing blank
        // when the message is not selected.
        calls << QStringLiteral("chat %1 \"%2\" %3 \"%4\"%5")
                     .arg(opening.verb, opening.target, opening.showTarget ? "shown" : "hidden", opening.message,
                          opening.selectMessage ? " selected" : "");
    }
    void showMatchRequest(const QString& terms, int kind) override
    {
        calls << QStringLiteral("match \"%1\" %2").arg(terms).arg(kind);
    }
    void showNotify(const QString& name) override { calls << QStringLiteral("notify \"%1\"").arg(name); }
    void clearReceivedMessages() override { calls << QStringLiteral("clear messages"); }

    ConnectionRecord m_record;
    QStringList calls;
};

} // namespace kel::test
