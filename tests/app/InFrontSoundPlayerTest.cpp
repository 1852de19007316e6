/*
 * Checks which sounds a wrapping player passes on to the player it is given. A recorder takes the
 * place of the real output, so each test plays a sound into the wrapper and compares the list of
 * what came through.
 */
#include "app/InFrontSoundPlayer.h"

#include <QGuiApplication>
#include <QList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using kel::InFrontSoundPlayer;
using kel::Sound;

namespace {

class RecordingSound : public kel::SoundPlayer
{
public:
    void play(Sound sound) override { played.append(sound); }

    QList<Sound> played;
};

TEST(InFrontSoundPlayer, AnIncomingMoveIsHeardOnlyWhileTheProgramIsInFront)
{
    const struct
    {
        Sound sound;
        bool inFront;
        bool heard;
    } rows[] = {
        // clang-format off
        {Sound::IncomingMove, true, true},
        {Sound::IncomingMove, false, false},
        {Sound::StonePlaced, false, true},
        {Sound::Refused, false, true},
        {Sound::Bell, false, true},
        {Sound::Alarm, false, true},
        // clang-format on
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.sound) << (row.inFront ? " in front" : " behind"));
        // Recorder and player are made anew for each row, so a sound passed on in one row cannot
        // count in the next.
        RecordingSound sound;
        InFrontSoundPlayer player(sound, [&] { return row.inFront; });
        player.play(row.sound);
        // Only IncomingMove with inFront false expects an empty list. The other five rows expect
        // exactly one entry, so a sound passed on twice fails too.
        EXPECT_EQ(sound.played, row.heard ? QList<Sound>{row.sound} : QList<Sound>{});
    }
}

// Without a query of its own the player asks the application, which is in
// front once one of its windows is active.
TEST(InFrontSoundPlayer, AsksTheApplicationByDefault)
{
    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
    RecordingSound sound;
    InFrontSoundPlayer player(sound);
    player.play(Sound::IncomingMove);
    EXPECT_EQ(sound.played, QList<Sound>{Sound::IncomingMove});
}

} // namespace
