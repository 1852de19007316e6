#pragma once

#include "board/BoardHost.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kel::test {

// A document and board-tab view that record what a board asks of them.
struct FakeBoardHost : BoardHost
{
    QString user = QStringLiteral("alice");
    QString kind = QStringLiteral("IGS");
    int mode = 0;
    bool sound = true;
    bool current = true;
    AlarmSettings alarm;
    QString opponent;
    QList<QPair<QString, int>> sent; // command, pause after it
    int movesPause = 650;
    int currentGame = 0;
    QStringList terminal;
    QStringList questions;
    bool answer = true;

    QString userId() const override { return user; }
    QString serverKind() const override { return kind; }
    int gameMode() const override { return mode; }
    bool stoneSound() const override { return sound; }
    AlarmSettings alarmSettings() const override { return alarm; }
    void setOpponent(const QString& name) override { opponent = name; }
    void sendCommand(const QString& text, int pauseMs) override { sent.append({text, pauseMs}); }
    void setCurrentGame(int gameNumber) override { currentGame = gameNumber; }
    void appendToTerminal(const QString& text) override { terminal.append(text); }
    bool askYesNo(const QString& question) override
    {
        questions.append(question);
        return answer;
    }
    int nextMovesRequestPause() override
    {
        const int pause = movesPause;
        movesPause += 150;
        return pause;
    }
    bool isCurrentBoard(const BoardModel&) const override { return current; }
};

} // namespace kel::test
