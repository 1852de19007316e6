#pragma once

#include <QByteArray>

#include <deque>
#include <functional>

namespace kel {

class TimerService;

// Sends commands in order, keeping the pauses asked for between them without
// ever sleeping: a command that may not leave yet waits in the queue until
// the send-queue timer expires. The queue holds at most MaxWaiting commands.
class SendQueue
{
public:
    static constexpr int MaxWaiting = 1000;

    SendQueue(TimerService& timers, std::function<void(const QByteArray&)> write);

    // False when the queue is full and the bytes were dropped.
    bool send(const QByteArray& bytes);
    // The next command leaves at least `ms` after the commands before it.
    void pause(int ms);
    // Expiry of the send-queue timer.
    void onTimer();
    void clear();

    bool isEmpty() const { return m_items.empty(); }

private:
    struct Item
    {
        QByteArray bytes;
        int pauseMs = 0; // a pause, when bytes is empty
    };

    void drain();

    TimerService& m_timers;
    std::function<void(const QByteArray&)> m_write;
    std::deque<Item> m_items;
    qint64 m_nNotBeforeMs = 0;
    bool m_bDraining = false;
};

} // namespace kel
