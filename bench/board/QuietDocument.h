/*
 * Answers the board's document interface with constants and empty bodies, so code under test runs
 * without a connection, a terminal or a dialog.
 */
#pragma once

#include "board/BoardHost.h"

// A document that asks nothing and keeps nothing, for timing the boards alone.
struct QuietDocument : kel::BoardDocument
{
    // Left writable because serverKind() reads it at every call, so a new value counts from the
    // next call on.
    QString kind = QStringLiteral("IGS");

    QString userId() const override { return QStringLiteral("watcher"); }
    QString serverKind() const override { return kind; }
    int gameMode() const override { return 0; }
    bool stoneSound() const override { return false; }
    kel::AlarmSettings alarmSettings() const override { return {}; }
    void setOpponent(const QString&) override {}
    void sendCommand(const QString&, int) override {}
    void setCurrentGame(int) override {}
    void appendToTerminal(const QString&) override {}
    bool askYesNo(const QString&) override { return true; }
};
