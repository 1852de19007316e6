#pragma once

#include "board/BoardHost.h"
#include "common/DocumentView.h"
#include "common/Prompter.h"

#include "support/FakeServerLink.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kel::test {

// The server link and the boards around a board, recording what the board
// asks of them: the commands it sends, the terminal text, the questions.
// A registry under test takes `serverLink` and this as its prompter.
struct FakeBoardHost : BoardHost, Prompter, DocumentView
{
    mutable FakeServerLink serverLink;
    bool current = true;
    int movesPause = 650;
    QStringList terminal;
    QStringList questions;
    bool answer = true;

    FakeBoardHost()
    {
        ConnectionRecord& r = serverLink.record();
        r.m_strUserId = QStringLiteral("alice");
        r.m_strServerKind = QStringLiteral("IGS");
        serverLink.views().addView(*this);
    }

    ConnectionRecord& record() { return serverLink.record(); }
    void setAlarm(const AlarmSettings& alarm)
    {
        ConnectionRecord& r = serverLink.record();
        r.m_bAutoAlert = alarm.autoAlert;
        r.m_nAutoAlertTime = alarm.autoAlertTime;
        r.m_bAlertSound = alarm.alertSound;
        r.m_nAlertSoundTime = alarm.alertSoundTime;
    }

    // The commands sent without echo, and the echoed ones: command, pause after it.
    QList<QPair<QString, int>> silent() const { return sentWithEcho(false); }
    QList<QPair<QString, int>> echoed() const { return sentWithEcho(true); }

    ServerLink& link() const override { return serverLink; }
    int nextMovesRequestPause() override
    {
        const int pause = movesPause;
        movesPause += 150;
        return pause;
    }
    bool isCurrentBoard(const BoardModel&) const override { return current; }

    void inform(const QString& text) override { questions.append(text); }
    bool askYesNo(const QString& question) override
    {
        questions.append(question);
        return answer;
    }
    bool askOkCancel(const QString& question) override { return askYesNo(question); }

    void AppendToTerminal(QStringView text) override { terminal.append(text.toString()); }

private:
    QList<QPair<QString, int>> sentWithEcho(bool echo) const
    {
        QList<QPair<QString, int>> commands;
        for (const FakeServerLink::Sent& sent : serverLink.sent)
            if (sent.echo == echo)
                commands.append({sent.text, sent.pauseAfterMs});
        return commands;
    }
};

} // namespace kel::test
