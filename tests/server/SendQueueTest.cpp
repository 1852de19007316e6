/*
 * Runs a SendQueue in virtual time and checks what leaves it and when. Each test builds a fresh
 * fixture whose clock starts at 0. Every write is recorded with the clock reading of that moment,
 * and advancing the clock feeds the expiries back into the queue.
 */
#include "server/SendQueue.h"
#include "server/TimerService.h"

#include "QtPrinters.h"
#include "ServerFakes.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

struct Sent
{
    qint64 at;
    QByteArray bytes;
    bool operator==(const Sent& o) const { return at == o.at && bytes == o.bytes; }
};

void PrintTo(const Sent& s, std::ostream* out)
{
    *out << s.at << ":" << s.bytes.toStdString();
}

struct Queue
{
    Queue()
    {
        timers.setExpiryHandler([this](int id) {
            if (id == timer::SendQueue)
                queue.onTimer();
        });
    }
    test::ManualTimers timers;
    QList<Sent> sent;
    // Stays last: it takes timers by reference and its callback writes to sent.
    SendQueue queue{timers, [this](const QByteArray& b) { sent.append({timers.nowMs(), b}); }};
};

TEST(SendQueue, KeepsOrderAndAtLeastThePauses)
{
    Queue q;
    q.queue.send("a");
    q.queue.pause(200);
    q.queue.send("b");
    q.queue.send("c");
    q.queue.pause(300);
    q.queue.send("d");
    q.timers.advance(10000);
    ASSERT_EQ(q.sent.size(), 4);
    EXPECT_EQ(q.sent[0], (Sent{0, "a"}));
    // A lower bound, since a pause may last longer but never shorter; "c" has no pause before it
    // and shares the reading of "b".
    EXPECT_GE(q.sent[1].at, 200);
    EXPECT_EQ(q.sent[1].bytes, "b");
    EXPECT_EQ(q.sent[2], (Sent{q.sent[1].at, "c"}));
    EXPECT_GE(q.sent[3].at - q.sent[2].at, 300);
    EXPECT_EQ(q.sent[3].bytes, "d");
    EXPECT_TRUE(q.queue.isEmpty());
}

TEST(SendQueue, EarlyExpiryDoesNotSend)
{
    Queue q;
    q.queue.send("a");
    q.queue.pause(200);
    q.queue.send("b");
    q.timers.advance(50);
    // 150 ms of the pause remain, so the timer must keep running.
    q.queue.onTimer(); // a timer that fires early
    EXPECT_EQ(q.sent.size(), 1);
    EXPECT_TRUE(q.timers.isRunning(timer::SendQueue));
    q.timers.advance(1000);
    EXPECT_EQ(q.sent.size(), 2);
    EXPECT_GE(q.sent[1].at, 200);
}

TEST(SendQueue, IsBoundedAndClears)
{
    Queue q;
    q.queue.send("first");
    q.queue.pause(100);
    // Neither "first", already gone, nor the pause takes one of the MaxWaiting places.
    for (int i = 0; i < SendQueue::MaxWaiting; ++i)
        ASSERT_TRUE(q.queue.send("x"));
    EXPECT_FALSE(q.queue.send("one too many"));
    q.queue.clear();
    EXPECT_FALSE(q.timers.isRunning(timer::SendQueue));
    q.timers.advance(1000);
    EXPECT_EQ(q.sent.size(), 1);
    // After a clear the next command leaves at once.
    q.queue.send("again");
    EXPECT_EQ(q.sent.size(), 2);
}

} // namespace
} // namespace kel
