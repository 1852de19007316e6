#pragma once

#include "common/ChatOpening.h"
#include "common/ConnectionRecord.h"
#include "common/DocumentView.h"
#include "support/FakeServerLink.h"

#include <QString>
#include <QStringList>

namespace kel::test {

// The link of the command line and the terminal, connected to IGS as "ann",
// with one recording view registered with it: what is sent, and what the
// views are asked to show and open, go to one list, so that tests can check
// both what happened and its order.
class CommandLineLink : public FakeServerLink
{
public:
    CommandLineLink()
    {
        record().m_strServerKind = QStringLiteral("IGS");
        record().m_strUserId = QStringLiteral("ann");
        record().m_bConnected = true;
        onSend = [this](const QString& text, bool echo) {
            calls << QStringLiteral("send \"%1\" %2").arg(text, echo ? "echo" : "silent");
        };
        views().addView(m_view);
    }

    QStringList calls;

private:
    class RecordingView : public DocumentView
    {
    public:
        explicit RecordingView(QStringList& calls) : m_calls(calls) {}

        void AppendToTerminal(QStringView text) override { m_calls << QStringLiteral("terminal \"%1\"").arg(text); }
        void ToBoardChat(int game, QStringView text) override
        {
            m_calls << QStringLiteral("board %1 \"%2\"").arg(game).arg(text);
        }
        void showListTab(ListKind list) override { m_calls << QStringLiteral("tab %1").arg(int(list)); }
        void openChat(const ChatOpening& opening) override
        {
            m_calls << QStringLiteral("chat %1 \"%2\" %3 \"%4\"%5")
                           .arg(opening.verb, opening.target, opening.showTarget ? "shown" : "hidden", opening.message,
                                opening.selectMessage ? " selected" : "");
        }
        bool showMatchRequest(const QString& terms, MatchRequestKind kind) override
        {
            m_calls << QStringLiteral("match \"%1\" %2").arg(terms).arg(int(kind));
            return true;
        }
        void showNotify(const QString& name) override { m_calls << QStringLiteral("notify \"%1\"").arg(name); }
        void clearReceivedMessages() override { m_calls << QStringLiteral("clear messages"); }

    private:
        QStringList& m_calls;
    };

    RecordingView m_view{calls};
};

} // namespace kel::test
