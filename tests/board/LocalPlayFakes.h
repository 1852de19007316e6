#pragma once

#include "board/BoardModel.h"
#include "board/MoveRecord.h"
#include "board/PauseService.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <utility>

namespace kel::test {

// Pauses that end only when the test says so, in the order they began.
struct ManualPauses : PauseService
{
    std::deque<std::pair<int, std::function<void()>>> pending;
    QList<int> started;

    void after(int ms, std::function<void()> done) override
    {
        started.append(ms);
        pending.emplace_back(ms, std::move(done));
    }
    bool isPausing() const { return !pending.empty(); }
    int nextMs() const { return pending.empty() ? -1 : pending.front().first; }
    // Ends the oldest pause; false when none runs.
    bool endOne()
    {
        if (pending.empty())
            return false;
        auto done = std::move(pending.front().second);
        pending.pop_front();
        done();
        return true;
    }
    // Ends pauses until none runs (an engine turn to its end); at most `limit`.
    int endAll(int limit = 1000)
    {
        int ended = 0;
        while (ended < limit && endOne())
            ++ended;
        return ended;
    }
};

// Colour of the standing stone at (x, y) at the latest position: 1, -1 or 0.
inline int stoneAt(const BoardModel& board, int x, int y)
{
    return board.record().shownPosition()[x][y];
}

// Writes stones (and passes, colour kPass) into a record as they are, past
// the rules, and makes them the whole record: a position to test from.
inline void writePosition(BoardModel& board, std::initializer_list<MoveEntry> entries)
{
    MoveRecord& record = board.record();
    int i = record.moveCount();
    for (const MoveEntry& e : entries)
        *record.entryForWrite(i++) = e;
    record.setMoveCount(i);
    record.setShownMove(i);
    record.setLastMove(i);
}

} // namespace kel::test
