#pragma once

#include "board/MoveRecord.h"
#include "board/MoveRecordListener.h"
#include "common/SoundPlayer.h"

#include <QList>

#include <gtest/gtest.h>

#include <initializer_list>

namespace kel::test {

struct RecordingSound : SoundPlayer
{
    void play(Sound sound) override { played.append(sound); }
    QList<Sound> played;
};

struct RecordingListener : MoveRecordListener
{
    void pointsChanged(const QList<BoardPoint>& points) override { changed += points; }
    void prisonersChanged() override { ++prisonerUpdates; }
    void stonePlaced() override { ++placed; }
    QList<BoardPoint> changed;
    int prisonerUpdates = 0;
    int placed = 0;
};

// Plays moves given as point texts ("D4", "Q16", ...) in order; false (and
// a test failure naming the move) when one is refused.
inline bool play(MoveRecord& record, std::initializer_list<const char*> moves)
{
    for (const char* text : moves) {
        const BoardPoint p = pointFromText(QString::fromLatin1(text), record.boardSize());
        if (record.placeStone(p.x, p.y, false) != 1) {
            ADD_FAILURE() << "move refused: " << text;
            return false;
        }
    }
    return true;
}

} // namespace kel::test
