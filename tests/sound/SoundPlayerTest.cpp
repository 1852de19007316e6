// The sound player: which wave file a role plays, the built-in sounds, and
// playing that never waits.
#include "sound/QtSoundPlayer.h"

#include <QAudioDevice>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace kel;

namespace {

const Sound kAllSounds[] = {Sound::IncomingMove, Sound::StonePlaced, Sound::Bell,
                            Sound::Error,        Sound::Refused,     Sound::Alarm};

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF");
}

} // namespace

TEST(SoundPlayer, EachRoleHasItsFile)
{
    EXPECT_EQ(QtSoundPlayer::fileName(Sound::IncomingMove), QStringLiteral("stone1.wav"));
    EXPECT_EQ(QtSoundPlayer::fileName(Sound::StonePlaced), QStringLiteral("stone2.wav"));
    EXPECT_EQ(QtSoundPlayer::fileName(Sound::Bell), QStringLiteral("warning1.wav"));
    EXPECT_EQ(QtSoundPlayer::fileName(Sound::Error), QStringLiteral("warning2.wav"));
    EXPECT_EQ(QtSoundPlayer::fileName(Sound::Refused), QStringLiteral("warning3.wav"));
    EXPECT_EQ(QtSoundPlayer::fileName(Sound::Alarm), QStringLiteral("warning4.wav"));
}

TEST(SoundPlayer, AFileBesideTheProgramOrInTheDataFolderComesFirst)
{
    QTemporaryDir program;
    QTemporaryDir data;
    touch(QDir(data.path()).filePath(QStringLiteral("stone1.wav")));
    touch(QDir(program.path()).filePath(QStringLiteral("warning4.wav")));
    touch(QDir(data.path()).filePath(QStringLiteral("warning4.wav")));
    const QtSoundPlayer player({program.path(), data.path()});

    EXPECT_EQ(player.sourceOf(Sound::IncomingMove),
              QUrl::fromLocalFile(QDir(data.path()).filePath(QStringLiteral("stone1.wav"))));
    EXPECT_EQ(player.sourceOf(Sound::Alarm),
              QUrl::fromLocalFile(QDir(program.path()).filePath(QStringLiteral("warning4.wav"))));
    EXPECT_EQ(player.sourceOf(Sound::Bell), QtSoundPlayer::builtInSound(Sound::Bell));
    // A folder of that name is no sound file.
    QDir(program.path()).mkdir(QStringLiteral("warning1.wav"));
    EXPECT_EQ(player.sourceOf(Sound::Bell), QtSoundPlayer::builtInSound(Sound::Bell));
}

TEST(SoundPlayer, BuiltInSoundsAreSmallPcmWaves)
{
    for (const Sound sound : kAllSounds) {
        const QUrl url = QtSoundPlayer::builtInSound(sound);
        ASSERT_EQ(url.scheme(), QStringLiteral("qrc"));
        QFile file(QLatin1Char(':') + url.path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << url.toString().toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_LT(bytes.size(), 8 * 1024);
        ASSERT_GT(bytes.size(), 44);
        EXPECT_EQ(bytes.left(4), QByteArray("RIFF"));
        EXPECT_EQ(bytes.mid(8, 8), QByteArray("WAVEfmt "));
        QDataStream header(bytes.mid(20, 16));
        header.setByteOrder(QDataStream::LittleEndian);
        quint16 format = 0;
        quint16 channels = 0;
        header >> format >> channels;
        EXPECT_EQ(format, 1) << "PCM";
        EXPECT_EQ(channels, 1);
    }
}

// Playing hands the sound over and returns. Without a sound device nothing
// is set up at all. With one, each role has one sound effect (the second
// round plays over the first), and when play() returns it still has its
// sound ahead of it: the call did not wait for the end.
TEST(SoundPlayer, PlayingNeverWaits)
{
    QTemporaryDir empty;
    QtSoundPlayer player({empty.path()});
    for (int round = 0; round < 2; ++round)
        for (const Sound sound : kAllSounds)
            player.play(sound);

    const QList<QSoundEffect*> effects = player.findChildren<QSoundEffect*>();
    if (QMediaDevices::audioOutputs().isEmpty()) {
        EXPECT_TRUE(effects.isEmpty());
        return;
    }
    ASSERT_EQ(effects.size(), qsizetype(std::size(kAllSounds)));
    for (const Sound sound : kAllSounds) {
        const auto effect = std::find_if(effects.begin(), effects.end(), [&](const QSoundEffect* e) {
            return e->source() == QtSoundPlayer::builtInSound(sound);
        });
        ASSERT_NE(effect, effects.end()) << QtSoundPlayer::fileName(sound).toStdString();
        EXPECT_EQ((*effect)->loopsRemaining(), 1) << QtSoundPlayer::fileName(sound).toStdString();
    }
}
